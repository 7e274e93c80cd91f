list(APPEND CITY_BENCH_SOURCES
  city/StoryBench.cpp
)
