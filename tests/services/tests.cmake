list(APPEND GAME_TEST_SOURCES
  services/AdsTest.cpp
  services/AdCallersTest.cpp
  services/CatAdTest.cpp
  services/ConsentSceneTest.cpp
  services/ConsentTest.cpp
  services/ErrorListenerTest.cpp
  services/GraphicSettingsTest.cpp
  services/RateTest.cpp
  services/SceneChangeTest.cpp
  services/ServicesSceneTest.cpp
)
