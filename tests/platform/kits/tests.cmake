list(APPEND PLATFORM_TEST_SOURCES
  platform/kits/CameraBrainTest.cpp
)
