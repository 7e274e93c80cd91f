list(APPEND HOSPITAL_BENCH_SOURCES
  hospital/PoolBench.cpp
)
