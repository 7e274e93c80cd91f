list(APPEND PLATFORM_SOURCES
  kits/flight/FlightBody.cpp
  kits/flight/FlightControls.cpp
  kits/flight/TouchSticks.cpp
)
