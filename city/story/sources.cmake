# Sources of city/story, relative to city/: the story's counter, messages, missions and their
# countdown, the set pieces, transport and ride seats.
list(APPEND CITY_SOURCES
  story/BuScript.cpp
  story/CatCall.cpp
  story/DianchoWalk.cpp
  story/GirlNavmesh.cpp
  story/GirlSaveSystem.cpp
  story/Helicopter.cpp
  story/KaruselScript.cpp
  story/MetroScript.cpp
  story/MetroTicket.cpp
  story/Mission2.cpp
  story/MissionSystem.cpp
  story/Pizza.cpp
  story/Samalot.cpp
  story/StoryBodies.cpp
  story/StoryCounter.cpp
  story/StoryState.cpp
  story/Swimming.cpp
  story/TextScript.cpp
  story/TextTimer.cpp
  story/Timeing.cpp
)
