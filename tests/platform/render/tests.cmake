list(APPEND PLATFORM_TEST_SOURCES
  platform/render/CameraTest.cpp
  platform/render/MaterialTest.cpp
  platform/render/RenderCollectorTest.cpp
  platform/render/StaticGeometryTest.cpp
)
