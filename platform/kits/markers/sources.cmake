list(APPEND PLATFORM_SOURCES kits/markers/WaypointMarkerHud.cpp)
