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
  actors/PlayerAnimationHandler.cpp
  actors/PlayerBehavior.cpp
  actors/PlayerGraphics.cpp
  actors/PlayerTrigger.cpp
  actors/RateUsController.cpp
  actors/UIGame.cpp
  actors/UIGameOver.cpp
  actors/UIRateUs.cpp
  actors/UpgradesController.cpp
  actors/WaitingIndicatorBehaviour.cpp
)
