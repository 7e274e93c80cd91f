# Sources of platform/core, relative to platform/.
list(APPEND PLATFORM_SOURCES
  core/Handle.cpp
  core/Excerpt.cpp
  core/Log.cpp
  core/Math.cpp
  core/Random.cpp
  core/Redact.cpp
  core/Regex.cpp
  core/UtcTime.cpp
  core/Utf8.cpp
)
