list(APPEND PLATFORM_TEST_SOURCES
  platform/core/MathTest.cpp
  platform/core/RandomTest.cpp
  platform/core/EventTest.cpp
  platform/core/RegexTest.cpp
  platform/core/ScratchListsTest.cpp
)
