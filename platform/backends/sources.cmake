# Sources of platform/backends, relative to platform/.
list(APPEND BACKEND_SOURCES
  backends/GLRenderer.cpp
  backends/NullBackend.cpp
  backends/PngFile.cpp
  backends/SdlBackend.cpp
  backends/SdlKeys.cpp
  backends/UIPainter.cpp
)
