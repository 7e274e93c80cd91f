# Sources of city/rides, relative to city/.
list(APPEND CITY_SOURCES
  rides/CrossRide.cpp
  rides/GondolaSway.cpp
  rides/LiftCycle.cpp
  rides/RideAnimator.cpp
  rides/RideAutoscooter.cpp
  rides/RideCondor.cpp
  rides/RideDampfkarussell.cpp
  rides/RideFlyaway.cpp
  rides/RideFlyingCircus.cpp
  rides/RideFreefall.cpp
  rides/RideFrisbee.cpp
  rides/RideOctopus.cpp
  rides/RideRiesenrad.cpp
  rides/RideSchiffschaukel.cpp
  rides/RideTakeoff.cpp
  rides/RideTopscan.cpp
  rides/RideTopspin.cpp
  rides/RideWildeMaus.cpp
)
