# Sources of platform/sdk, relative to platform/.
list(APPEND PLATFORM_SOURCES
  sdk/AdSdk.cpp
  sdk/AnalyticsSdk.cpp
  sdk/AdSdkView.cpp
  sdk/BannerView.cpp
  sdk/ReviewDialogView.cpp
  sdk/ReviewService.cpp
  sdk/SettingPairs.cpp
  sdk/TrackingAuthorization.cpp
)
