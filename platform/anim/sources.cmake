# Sources of platform/anim, relative to platform/.
list(APPEND PLATFORM_SOURCES
  anim/AnimationCurve.cpp
)
