list(APPEND CITY_BENCH_SOURCES
  city/VehicleBench.cpp
)
