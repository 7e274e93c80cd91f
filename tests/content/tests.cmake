list(APPEND GAME_TEST_SOURCES
  content/GameControlsTest.cpp
  content/KitsLabTest.cpp
)
