list(APPEND GAME_TEST_SOURCES
  city/FairgroundContentTest.cpp
  city/ShopsContentTest.cpp
  city/WardrobeTest.cpp
  city/flow/DeviceTierTest.cpp
  city/flow/EntranceTest.cpp
  city/flow/FlowContractTest.cpp
  city/flow/FlowPiecesTest.cpp
  city/flow/HubsTest.cpp
  city/flow/MenuTest.cpp
  city/flow/VersionGateTest.cpp
  city/clothes/ClothesTest.cpp
  city/garage/CityPanelsTest.cpp
  city/garage/GarageTest.cpp
  city/rides/RidesTest.cpp
  city/story/MessagesTest.cpp
  city/story/MetroTest.cpp
  city/story/MissionsTest.cpp
  city/story/SetPiecesTest.cpp
  city/story/StoryTableTest.cpp
  city/utilities/BreakablesTest.cpp
  city/utilities/InspectionCamerasTest.cpp
  city/utilities/SceneUtilitiesTest.cpp
  city/vehicles/DrivingContentTest.cpp
  city/vehicles/DrivingTest.cpp
  city/vehicles/StreetReactionsTest.cpp
  city/vehicles/VehicleContentTest.cpp
  city/vehicles/VehicleLabTest.cpp
)
list(APPEND GAME_TEST_SOURCES
  city/world/CityContentTest.cpp
  city/world/CityLayoutTest.cpp
)
list(APPEND GAME_TEST_SOURCES
  city/ambience/AmbienceComponentsTest.cpp
  city/ambience/DayCycleTest.cpp
  city/ambience/StreamingZoneTest.cpp
)
