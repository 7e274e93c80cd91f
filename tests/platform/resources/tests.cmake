list(APPEND PLATFORM_TEST_SOURCES
  platform/resources/ResourcesTest.cpp
)
