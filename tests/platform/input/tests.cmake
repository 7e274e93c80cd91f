list(APPEND PLATFORM_TEST_SOURCES
  platform/input/InputTest.cpp
  platform/input/ScenarioTest.cpp
  platform/input/StateRegistryTest.cpp
)
