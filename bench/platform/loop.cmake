list(APPEND PLATFORM_BENCH_SOURCES platform/LoopBench.cpp)
