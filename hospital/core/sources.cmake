# Sources of hospital/core, relative to hospital/.
list(APPEND HOSPITAL_SOURCES
  core/Animal.cpp
  core/CurrenciesController.cpp
  core/CurrenciesHelper.cpp
  core/Currency.cpp
  core/Item.cpp
  core/LevelsDatabase.cpp
  core/Pool.cpp
  core/PoolManager.cpp
  core/Sickness.cpp
  core/SicknessType.cpp
  core/UpgradeType.cpp
)
