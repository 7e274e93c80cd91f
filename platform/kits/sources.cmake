# Sources of platform/kits, relative to platform/.
list(APPEND PLATFORM_SOURCES
  kits/CameraBlend.cpp
  kits/CameraBrain.cpp
  kits/VirtualCamera.cpp
)
