# Sources of hospital/core, relative to hospital/.
list(APPEND HOSPITAL_SOURCES
  core/Animal.cpp
  core/AudioController.cpp
  core/AnimalStorageCase.cpp
  core/CurrenciesController.cpp
  core/CurrenciesHelper.cpp
  core/Currency.cpp
  core/CurrencyButtonBehaviour.cpp
  core/CurrencyCloud.cpp
  core/DispenserBuilding.cpp
  core/InteractableZoneBehaviour.cpp
  core/InteractableZoneWithTriggerBehaviour.cpp
  core/Item.cpp
  core/ItemController.cpp
  core/ItemIndicatorBehaviour.cpp
  core/ItemStorageCase.cpp
  core/LevelsDatabase.cpp
  core/MoneyStackBehaviour.cpp
  core/Pool.cpp
  core/PoolManager.cpp
  core/Sickness.cpp
  core/SicknessType.cpp
  core/UIController.cpp
  core/UpgradeType.cpp
)
