list(APPEND CITY_BENCH_SOURCES
  city/FlowBench.cpp
)
