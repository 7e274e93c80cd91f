list(APPEND PLATFORM_TEST_SOURCES
  platform/ui/ControlsPageTest.cpp
  platform/ui/UITest.cpp
  platform/ui/SpriteBankTest.cpp
)
