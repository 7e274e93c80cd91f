list(APPEND PLATFORM_TEST_SOURCES
  platform/audio/AudioTest.cpp
  platform/audio/AudioVolumesTest.cpp
)
