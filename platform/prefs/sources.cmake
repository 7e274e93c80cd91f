# Sources of platform/prefs, relative to platform/.
list(APPEND PLATFORM_SOURCES
  prefs/PlayerPrefs.cpp
)
