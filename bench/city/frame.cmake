list(APPEND CITY_BENCH_SOURCES
  city/CityBench.cpp
)
