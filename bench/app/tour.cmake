list(APPEND APP_BENCH_SOURCES
  app/TourBench.cpp
)
