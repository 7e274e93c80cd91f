# Sources of platform/core, relative to platform/.
list(APPEND PLATFORM_SOURCES
  core/Handle.cpp
  core/Log.cpp
  core/Math.cpp
  core/Random.cpp
)
