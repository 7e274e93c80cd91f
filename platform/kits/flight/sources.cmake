list(APPEND PLATFORM_SOURCES kits/flight/TouchSticks.cpp)
