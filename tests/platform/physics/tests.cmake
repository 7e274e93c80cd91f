list(APPEND PLATFORM_TEST_SOURCES
  platform/physics/PhysicsTest.cpp
  platform/physics/TriggerTest.cpp
)
