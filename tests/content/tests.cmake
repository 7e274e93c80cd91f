list(APPEND GAME_TEST_SOURCES
  content/KitsLabTest.cpp
)
