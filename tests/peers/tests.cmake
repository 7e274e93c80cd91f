# Tests against real outside programs. The save file peer is a C# program run by Mono; the
# mail and web servers are Python programs (aiosmtpd, http.server).
add_executable(peer_tests peers/save/SaveFilePeerTest.cpp peers/city/ProgressFilePeerTest.cpp
               peers/services/ConnectivityPeerTest.cpp peers/services/ErrorReportPeerTest.cpp)
sorvik_test_target(peer_tests)
target_link_libraries(peer_tests PRIVATE services city_core platform nlohmann_json::nlohmann_json GTest::gtest
                      GTest::gtest_main)
target_compile_definitions(peer_tests PRIVATE SORVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(peer_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
