list(APPEND PLATFORM_BENCH_SOURCES platform/PrefsBench.cpp)
