list(APPEND PLATFORM_TEST_SOURCES
  platform/sdk/AdSdkTest.cpp
)
