list(APPEND PLATFORM_BENCH_SOURCES platform/RenderBench.cpp)
