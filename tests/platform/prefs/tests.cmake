list(APPEND PLATFORM_TEST_SOURCES
  platform/prefs/PlayerPrefsTest.cpp
)
