# Sources of platform/particles, relative to platform/.
list(APPEND PLATFORM_SOURCES
  particles/ParticleSystem.cpp
)
