# Sources of platform/resources, relative to platform/.
list(APPEND PLATFORM_SOURCES
  resources/Resources.cpp
)
