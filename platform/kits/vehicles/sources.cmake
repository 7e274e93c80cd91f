# Sources of platform/kits/vehicles, relative to platform/.
list(APPEND PLATFORM_SOURCES
  kits/vehicles/AIVehicle.cpp
  kits/vehicles/CarController.cpp
  kits/vehicles/CarRig.cpp
  kits/vehicles/FlashingLights.cpp
  kits/vehicles/GameControl.cpp
  kits/vehicles/OnScreenButton.cpp
  kits/vehicles/OnScreenControls.cpp
  kits/vehicles/OnScreenJoystick.cpp
  kits/vehicles/Pedestrian.cpp
  kits/vehicles/PopulationController.cpp
  kits/vehicles/RoadGraph.cpp
  kits/vehicles/RoadNetwork.cpp
  kits/vehicles/SelfDestruct.cpp
  kits/vehicles/VehicleEntry.cpp
)
