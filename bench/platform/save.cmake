list(APPEND PLATFORM_BENCH_SOURCES platform/SaveBench.cpp)
