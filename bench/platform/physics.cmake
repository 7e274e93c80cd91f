list(APPEND PLATFORM_BENCH_SOURCES platform/PhysicsBench.cpp)
