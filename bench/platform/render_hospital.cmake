# The real hospital scene's frames: the benchmark builds the game's content, so it links it.
list(APPEND PLATFORM_BENCH_SOURCES platform/RenderHospitalBench.cpp)
cmake_language(DEFER CALL target_link_libraries platform_bench PRIVATE content)
