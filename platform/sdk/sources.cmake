# Sources of platform/sdk, relative to platform/.
list(APPEND PLATFORM_SOURCES
  sdk/AdSdk.cpp
  sdk/AdSdkView.cpp
  sdk/BannerView.cpp
  sdk/TrackingAuthorization.cpp
)
