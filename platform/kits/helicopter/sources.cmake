list(APPEND PLATFORM_SOURCES
  kits/helicopter/HelicopterControl.cpp
  kits/helicopter/HelicopterRotor.cpp
)
