list(APPEND PLATFORM_TEST_SOURCES
  platform/save/StringHashTest.cpp
  platform/save/NrbfTest.cpp
)
