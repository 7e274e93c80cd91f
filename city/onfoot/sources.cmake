# Sources of city/onfoot, relative to city/: walking, the camera helpers and the scene's buttons.
list(APPEND CITY_SOURCES
  onfoot/Acselometr.cpp
  onfoot/But.cpp
  onfoot/CamAnjatox.cpp
  onfoot/CamFollower.cpp
  onfoot/CameraRotete.cpp
  onfoot/CameraScript1.cpp
  onfoot/LookAtCamera.cpp
  onfoot/OnFootState.cpp
  onfoot/PlayerMove.cpp
  onfoot/RotateCam.cpp
  onfoot/Sliders.cpp
  onfoot/ThirdPersonCharacter.cpp
  onfoot/ThirdPersonUserControl.cpp
  onfoot/TouchRotate.cpp
  onfoot/TouchScale.cpp
)
