list(APPEND PLATFORM_TEST_SOURCES
  platform/backends/GLRendererTest.cpp
  platform/backends/LookBookRunTest.cpp
  platform/backends/SdlBackendTest.cpp
  platform/backends/SdlKeysTest.cpp
)
