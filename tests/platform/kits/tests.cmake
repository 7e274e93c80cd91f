list(APPEND PLATFORM_TEST_SOURCES
  platform/kits/CameraBrainTest.cpp
  platform/kits/AircraftTest.cpp
  platform/kits/HelicopterTest.cpp
  platform/kits/OrbitCameraTest.cpp
  platform/kits/TypewriterTextTest.cpp
  platform/kits/WaypointMarkerHudTest.cpp
  platform/kits/CarControllerTest.cpp
  platform/kits/GameControlTest.cpp
  platform/kits/PopulationTest.cpp
  platform/kits/TrafficTest.cpp
  platform/kits/VehicleEntryTest.cpp
)
