list(APPEND PLATFORM_TEST_SOURCES
  platform/sdk/AdSdkTest.cpp
  platform/sdk/AdSdkViewTest.cpp
  platform/sdk/AnalyticsSdkTest.cpp
  platform/sdk/ReviewServiceTest.cpp
)
