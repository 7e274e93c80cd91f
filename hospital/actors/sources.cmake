# Sources of hospital/actors, relative to hospital/.
list(APPEND HOSPITAL_SOURCES
  actors/BaseUpgrade.cpp
  actors/CameraController.cpp
  actors/CurrenciesUIController.cpp
  actors/DoAnchoredPositionTween.cpp
  actors/DoFadeTween.cpp
  actors/DoRotateTween.cpp
  actors/DoScaleTween.cpp
  actors/FloatingJoystick.cpp
  actors/FloatingTextBehaviour.cpp
  actors/FloatingTextController.cpp
  actors/FloatingTextHitBehaviour.cpp
  actors/FloatingTextUpgradesBehaviour.cpp
  actors/Joystick.cpp
  actors/RateUsController.cpp
  actors/UIGame.cpp
  actors/UIGameOver.cpp
  actors/UIRateUs.cpp
  actors/NurseBehaviour.cpp
  actors/NurseStateMachineController.cpp
  actors/UpgradesController.cpp
  actors/VisitorAnimatorCallbackHandler.cpp
  actors/VisitorBehaviour.cpp
  actors/VisitorStateMachineController.cpp
  actors/WaitingIndicatorBehaviour.cpp
)
