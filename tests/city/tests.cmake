list(APPEND GAME_TEST_SOURCES
  city/WardrobeTest.cpp
  city/rides/RidesTest.cpp
)
