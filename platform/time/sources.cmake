list(APPEND PLATFORM_SOURCES
  time/Routine.cpp
  time/RoutineScheduler.cpp
)
