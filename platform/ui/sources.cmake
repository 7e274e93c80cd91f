# Sources of platform/ui, relative to platform/.
list(APPEND PLATFORM_SOURCES
  ui/Canvas.cpp
  ui/ControlsPage.cpp
  ui/EventSystem.cpp
  ui/Graphic.cpp
  ui/RectTransform.cpp
  ui/Selectable.cpp
  ui/SpriteBank.cpp
  ui/UIBuilder.cpp
  ui/UISystem.cpp
)
