# Sources of platform/anim, relative to platform/.
list(APPEND PLATFORM_SOURCES
  anim/AnimationCurve.cpp
  anim/AnimationSystem.cpp
  anim/Animation.cpp
  anim/Animator.cpp
  anim/AnimatorController.cpp
  anim/PlayableDirector.cpp
  anim/ProceduralRig.cpp
)
