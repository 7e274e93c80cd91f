list(APPEND SERVICES_BENCH_SOURCES
  services/ServicesBench.cpp
)
