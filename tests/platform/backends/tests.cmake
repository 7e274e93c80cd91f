list(APPEND PLATFORM_TEST_SOURCES
  platform/backends/LookBookRunTest.cpp
  platform/backends/SdlBackendTest.cpp
)
