# Sources of platform/kits, relative to platform/.
list(APPEND PLATFORM_SOURCES
  kits/CameraBlend.cpp
  kits/CameraBrain.cpp
  kits/VirtualCamera.cpp
)
# The kits with a room each.
foreach(kit orbit flight helicopter aircraft markers typewriter vehicles)
  include(${CMAKE_CURRENT_LIST_DIR}/${kit}/sources.cmake)
endforeach()
