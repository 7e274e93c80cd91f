# Sources of platform/save, relative to platform/.
list(APPEND PLATFORM_SOURCES
  save/GlobalSave.cpp
  save/Nrbf.cpp
  save/NrbfReader.cpp
  save/NrbfWriter.cpp
  save/SaveController.cpp
  save/SaveFileReport.cpp
  save/SaveNames.cpp
  save/SaveJson.cpp
  save/SaveWriter.cpp
  save/StringHash.cpp
)
