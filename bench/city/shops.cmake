list(APPEND CITY_BENCH_SOURCES
  city/ShopsBench.cpp
)
