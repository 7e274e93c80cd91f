# Sources of platform/app, relative to platform/.
list(APPEND PLATFORM_SOURCES
  app/Application.cpp
)
