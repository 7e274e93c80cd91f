list(APPEND PLATFORM_BENCH_SOURCES platform/TweenBench.cpp platform/AnimBench.cpp)
