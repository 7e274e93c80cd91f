list(APPEND PLATFORM_TEST_SOURCES
  platform/input/InputBindingsTest.cpp
  platform/input/InputTest.cpp
  platform/input/ScenarioTest.cpp
  platform/input/StateRegistryTest.cpp
)
