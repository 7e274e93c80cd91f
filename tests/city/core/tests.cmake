list(APPEND GAME_TEST_SOURCES
  city/core/GlobalEventTest.cpp
  city/core/SaveSystemTest.cpp
  city/core/WalletTest.cpp
)
