# Sources of hospital/actors, relative to hospital/.
list(APPEND HOSPITAL_SOURCES
  actors/BaseUpgrade.cpp
  actors/UpgradesController.cpp
)
