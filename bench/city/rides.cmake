list(APPEND CITY_BENCH_SOURCES
  city/RidesBench.cpp
)
