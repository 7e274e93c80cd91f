list(APPEND GAME_TEST_SOURCES
  city/FairgroundContentTest.cpp
  city/WardrobeTest.cpp
  city/flow/DeviceTierTest.cpp
  city/flow/EntranceTest.cpp
  city/flow/FlowContractTest.cpp
  city/flow/FlowPiecesTest.cpp
  city/flow/HubsTest.cpp
  city/flow/MenuTest.cpp
  city/flow/VersionGateTest.cpp
  city/rides/RidesTest.cpp
  city/utilities/BreakablesTest.cpp
  city/utilities/InspectionCamerasTest.cpp
  city/utilities/SceneUtilitiesTest.cpp
  city/vehicles/VehicleContentTest.cpp
  city/vehicles/VehicleLabTest.cpp
)
