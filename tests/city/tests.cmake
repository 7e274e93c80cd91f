list(APPEND GAME_TEST_SOURCES
  city/FairgroundContentTest.cpp
  city/WardrobeTest.cpp
  city/rides/RidesTest.cpp
  city/utilities/BreakablesTest.cpp
  city/utilities/InspectionCamerasTest.cpp
  city/utilities/SceneUtilitiesTest.cpp
  city/vehicles/VehicleContentTest.cpp
  city/vehicles/VehicleLabTest.cpp
)
