# Sources of hospital/start, relative to hospital/.
list(APPEND HOSPITAL_SOURCES
  start/GameController.cpp
  start/Level.cpp
  start/LevelController.cpp
  start/LevelSave.cpp
)
