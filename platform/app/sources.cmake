# Sources of platform/app, relative to platform/.
list(APPEND PLATFORM_SOURCES
  app/Application.cpp
  app/AppSettings.cpp
  app/AssetFolder.cpp
  app/DataFolderLock.cpp
  app/SystemInfo.cpp
  app/SystemLanguage.cpp
  app/Trace.cpp
)
set_source_files_properties(app/Application.cpp PROPERTIES COMPILE_DEFINITIONS SORVIK_VERSION="${PROJECT_VERSION}")
