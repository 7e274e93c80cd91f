# Tests that run the game's executable as a player or a script would.
add_executable(app_tests
    app/AutoplayRunTest.cpp
    app/CarersRunTest.cpp
    app/CommandLineRunTest.cpp
    app/DataFolderRunTest.cpp
    app/FlowRunTest.cpp
    app/HeadlessRunTest.cpp
    app/HospitalRunTest.cpp
    app/PlayerRunTest.cpp
    app/ScriptRunTest.cpp
    app/SettingsWatchRunTest.cpp
    app/ShooterRunTest.cpp
    app/ShopsRunTest.cpp
    app/StoryRunTest.cpp
    app/TraceRunTest.cpp
    app/TutorialRunTest.cpp
    app/VehicleLabRunTest.cpp
    app/DrivingLabRunTest.cpp
    app/InstallRunTest.cpp
    app/TourRunTest.cpp
)
sorvik_test_target(app_tests)
target_link_libraries(app_tests PRIVATE GTest::gtest GTest::gtest_main nlohmann_json::nlohmann_json)
target_include_directories(app_tests PRIVATE ${PROJECT_SOURCE_DIR})  # tests/app/GameRunFixture.h
target_compile_definitions(app_tests PRIVATE SORVIK_BINARY="$<TARGET_FILE:sorvik>" SORVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(app_tests sorvik)
gtest_discover_tests(app_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)

# Ten simulated minutes of the hospital soak (scripts/soak runs eight hours on its own).
add_test(NAME hospital_soak_short COMMAND ${PROJECT_SOURCE_DIR}/scripts/soak --minutes 10 --binary $<TARGET_FILE:sorvik>)
set_tests_properties(hospital_soak_short PROPERTIES TIMEOUT 300)

# Ten kills of an autoplay run at random moments, each followed by a save check and a restart
# (scripts/killtest runs a hundred on its own).
add_test(NAME hospital_kill_short COMMAND ${PROJECT_SOURCE_DIR}/scripts/killtest --kills 10 --seed 7 --binary $<TARGET_FILE:sorvik>)
set_tests_properties(hospital_kill_short PROPERTIES TIMEOUT 300)
