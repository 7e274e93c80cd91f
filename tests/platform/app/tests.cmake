list(APPEND PLATFORM_TEST_SOURCES
  platform/app/ApplicationTest.cpp
  platform/app/AppSettingsTest.cpp
  platform/app/AssetFolderTest.cpp
  platform/app/TraceTest.cpp
)
