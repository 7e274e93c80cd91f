# Sources of platform/tween, relative to platform/.
list(APPEND PLATFORM_SOURCES
  tween/Ease.cpp
  tween/Tween.cpp
)
