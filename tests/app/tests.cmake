# Tests that run the game's executable as a player or a script would.
add_executable(app_tests app/HeadlessRunTest.cpp app/HospitalRunTest.cpp app/PlayerRunTest.cpp app/ScriptRunTest.cpp app/TraceRunTest.cpp)
sorvik_warnings(app_tests)
target_link_libraries(app_tests PRIVATE GTest::gtest GTest::gtest_main nlohmann_json::nlohmann_json)
target_compile_definitions(app_tests PRIVATE SORVIK_BINARY="$<TARGET_FILE:sorvik>")
add_dependencies(app_tests sorvik)
gtest_discover_tests(app_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
