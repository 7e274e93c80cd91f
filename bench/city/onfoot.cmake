list(APPEND CITY_BENCH_SOURCES
  city/OnFootBench.cpp
)
