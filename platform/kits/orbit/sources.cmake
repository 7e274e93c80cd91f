list(APPEND PLATFORM_SOURCES kits/orbit/OrbitCamera.cpp)
