list(APPEND PLATFORM_TEST_SOURCES
  platform/tween/EaseTest.cpp
  platform/tween/TweenTest.cpp
)
