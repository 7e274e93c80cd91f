list(APPEND PLATFORM_SOURCES
  kits/flight/FlightBody.cpp
  kits/flight/TouchSticks.cpp
)
