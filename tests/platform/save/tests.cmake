list(APPEND PLATFORM_TEST_SOURCES
  platform/save/StringHashTest.cpp
  platform/save/NrbfTest.cpp
  platform/save/SaveControllerTest.cpp
  platform/save/SaveFileDamageTest.cpp
  platform/save/SaveToolTest.cpp
  platform/save/SaveNamesTest.cpp
)
