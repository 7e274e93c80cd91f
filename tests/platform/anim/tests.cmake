list(APPEND PLATFORM_TEST_SOURCES
  platform/anim/AnimatorTest.cpp
  platform/anim/PlayersTest.cpp
  platform/anim/ProceduralRigTest.cpp
)
