list(APPEND PLATFORM_SOURCES
  kits/aircraft/AircraftAudio.cpp
  kits/aircraft/AircraftController.cpp
  kits/aircraft/AircraftLandingGear.cpp
  kits/aircraft/AircraftSurfaceAnimator.cpp
  kits/aircraft/AircraftUserControl.cpp
)
