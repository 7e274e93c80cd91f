list(APPEND PLATFORM_BENCH_SOURCES platform/KitsBench.cpp)
