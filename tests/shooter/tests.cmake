list(APPEND GAME_TEST_SOURCES
  shooter/EnemiesTest.cpp
  shooter/LevelFlowTest.cpp
  shooter/PlayerTest.cpp
  shooter/ShooterContentTest.cpp
  shooter/ShooterMenuTest.cpp
)
