list(APPEND GAME_TEST_SOURCES
  services/AdsTest.cpp
  services/AdCallersTest.cpp
  services/CatAdTest.cpp
  services/ConsentSceneTest.cpp
  services/ConsentTest.cpp
)
