# Sources of city/intro, relative to city/: the story intro's chains of steps.
list(APPEND CITY_SOURCES
  intro/GameStart.cpp
  intro/GameStart1.cpp
  intro/IntroState.cpp
  intro/NavjiSlider.cpp
)
