# The hospital's tests: one executable for hospital/ and the hospital settings of content/.
add_executable(hospital_tests
  hospital/AnimalBehaviourTest.cpp
  hospital/AutoplayGatherTest.cpp
  hospital/AutoplayTest.cpp
  hospital/CameraControllerTest.cpp
  hospital/CurrenciesControllerTest.cpp
  hospital/CurrenciesHelperTest.cpp
  hospital/CurrencyWidgetsTest.cpp
  hospital/DispenserTest.cpp
  hospital/DoorBehaviourTest.cpp
  hospital/DoTweenTest.cpp
  hospital/FloatingTextTest.cpp
  hospital/HospitalSettingsTest.cpp
  hospital/InteractableZoneTest.cpp
  hospital/ItemControllerTest.cpp
  hospital/JoystickTest.cpp
  hospital/MoneyStackTest.cpp
  hospital/NurseSpeedTest.cpp
  hospital/NurseTest.cpp
  hospital/PlayerAnimalStackTest.cpp
  hospital/PlayerBehaviorTest.cpp
  hospital/PlayerSceneTest.cpp
  hospital/GameLoadingTest.cpp
  hospital/HospitalContentTest.cpp
  hospital/LevelTest.cpp
  hospital/PoolTest.cpp
  hospital/RecordsTest.cpp
  hospital/SicknessLooksTest.cpp
  hospital/SpawnerTest.cpp
  hospital/StateMachineTest.cpp
  hospital/TableAreaTest.cpp
  hospital/TablePlayerTest.cpp
  hospital/TableZoneAdButtonTest.cpp
  hospital/TablesContentTest.cpp
  hospital/UIGameTest.cpp
  hospital/UIRateUsTest.cpp
  hospital/UpgradesControllerTest.cpp
  hospital/VisitorTest.cpp
  hospital/UpgradeUIPanelTest.cpp
  hospital/WaitingIndicatorTest.cpp
  hospital/ZoneOpeningTest.cpp
  hospital/ZoneListsTest.cpp
)
sorvik_warnings(hospital_tests)
target_link_libraries(hospital_tests PRIVATE hospital content platform GTest::gtest GTest::gmock GTest::gtest_main)
target_compile_definitions(hospital_tests PRIVATE SORVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(hospital_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
