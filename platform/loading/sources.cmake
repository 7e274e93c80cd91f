# Sources of platform/loading, relative to platform/.
list(APPEND PLATFORM_SOURCES
  loading/GameLoading.cpp
  loading/Initialiser.cpp
  loading/LoadingScreen.cpp
)
