# Sources of city/flow, relative to city/: the scene graph, its hubs, entrances and device tiers.
list(APPEND CITY_SOURCES
  flow/AdditiveLoad.cpp
  flow/AsyncLoad.cpp
  flow/CityStart.cpp
  flow/Disable.cpp
  flow/Enabler.cpp
  flow/FirstTime.cpp
  flow/FlowState.cpp
  flow/HubLoader.cpp
  flow/Instance.cpp
  flow/LoadStarter.cpp
  flow/LoadStarter1.cpp
  flow/LoadStarter2.cpp
  flow/LoadStarter3.cpp
  flow/LoadStarter4.cpp
  flow/MenuStartSave.cpp
  flow/PlayButton.cpp
  flow/StartGame.cpp
  flow/StartNewGame.cpp
  flow/StartVideo.cpp
  flow/lvl2.cpp
)
