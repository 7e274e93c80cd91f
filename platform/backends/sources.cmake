# Sources of platform/backends, relative to platform/.
list(APPEND BACKEND_SOURCES
  backends/NullBackend.cpp
)
