list(APPEND PLATFORM_TEST_SOURCES
  platform/particles/ParticleSystemTest.cpp
)
