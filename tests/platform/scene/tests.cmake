list(APPEND PLATFORM_TEST_SOURCES
  platform/scene/LifecycleTest.cpp
  platform/scene/SceneLoadTest.cpp
)
