# Sources of platform/audio, relative to platform/.
list(APPEND PLATFORM_SOURCES
  audio/AudioController.cpp
  audio/AudioMixer.cpp
  audio/AudioSource.cpp
  audio/AudioSystem.cpp
  audio/AudioVolumes.cpp
  audio/SoundBank.cpp
)
