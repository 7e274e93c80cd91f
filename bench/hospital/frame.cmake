list(APPEND HOSPITAL_BENCH_SOURCES
  hospital/HospitalBench.cpp
)
