list(APPEND PLATFORM_TEST_SOURCES
  platform/time/RoutineTest.cpp
)
