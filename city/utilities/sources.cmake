# Sources of city/utilities, relative to city/.
list(APPEND CITY_SOURCES
  utilities/AnimateDoor.cpp
  utilities/Demo_Animator_CatShort.cpp
  utilities/Destruct.cpp
  utilities/Destruct_Camera.cpp
  utilities/ExampleClass.cpp
  utilities/FreeflightCamera1.cpp
  utilities/LightAnimator.cpp
  utilities/SmoothCameraOrbit1.cpp
  utilities/TerrainLOD.cpp
  utilities/skinnedCollider.cpp
)
