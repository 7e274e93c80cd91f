list(APPEND SHOOTER_BENCH_SOURCES
  shooter/ShooterBench.cpp
)
