# Sources of city/ambience (day cycle, streaming, radio, click, map, movers), relative to city/.
list(APPEND CITY_SOURCES
  ambience/CamInstant.cpp
  ambience/ClickButton.cpp
  ambience/GlobalAudio.cpp
  ambience/LightNightTimer1.cpp
  ambience/Map.cpp
  ambience/MapMover.cpp
  ambience/RandomMusic.cpp
  ambience/RandomPosition.cpp
  ambience/RotateBehaviour1.cpp
  ambience/Rotateobject.cpp
  ambience/RotatingScript.cpp
  ambience/ShoriScript.cpp
  ambience/UpandDown.cpp
  ambience/colorChange.cpp
  ambience/fartrigger2.cpp
)
