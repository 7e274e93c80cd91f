# Sources of city/vehicles, relative to city/.
list(APPEND CITY_SOURCES
  vehicles/ArrestScene.cpp
  vehicles/AutoUdar.cpp
  vehicles/CarKyanq.cpp
  vehicles/CarSpawner.cpp
  vehicles/CarTemplateCull.cpp
  vehicles/CarsRandomColor.cpp
  vehicles/CopVsCar.cpp
  vehicles/LookAtBehaviour1.cpp
  vehicles/MardPlyajiPaxnox.cpp
  vehicles/Point.cpp
  vehicles/UdarParticl.cpp
  vehicles/Vochxar.cpp
  vehicles/VochxarGnacox.cpp
)
