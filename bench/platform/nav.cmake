list(APPEND PLATFORM_BENCH_SOURCES platform/NavBench.cpp)
