list(APPEND PLATFORM_BENCH_SOURCES platform/UIBench.cpp platform/AudioBench.cpp)
