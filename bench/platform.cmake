# Benchmark files of the engine layer, relative to bench/.
list(APPEND PLATFORM_BENCH_SOURCES
  LoopBench.cpp
)
