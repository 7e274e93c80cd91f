list(APPEND CITY_BENCH_SOURCES
  city/DrivingBench.cpp
)
