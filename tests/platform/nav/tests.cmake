list(APPEND PLATFORM_TEST_SOURCES
  platform/nav/NavMeshTest.cpp
)
