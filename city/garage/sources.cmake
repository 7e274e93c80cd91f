# Sources of city/garage, relative to city/.
list(APPEND CITY_SOURCES
  garage/AracElementner.cpp
  garage/CarDataBase.cpp
  garage/CarView.cpp
  garage/CarsSaver.cpp
  garage/Garage.cpp
  garage/GaragePanel.cpp
  garage/GamePanel.cpp
  garage/LockDialog.cpp
)
