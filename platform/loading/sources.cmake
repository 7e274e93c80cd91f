# Sources of platform/loading, relative to platform/.
list(APPEND PLATFORM_SOURCES
  loading/AudioController.cpp
  loading/GameLoading.cpp
  loading/Initialiser.cpp
  loading/LoadingScreen.cpp
)
