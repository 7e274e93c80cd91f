list(APPEND PLATFORM_SOURCES
  scene/Component.cpp
  scene/GameObject.cpp
  scene/Scene.cpp
  scene/SceneManager.cpp
  scene/Template.cpp
  scene/Transform.cpp
  scene/World.cpp
)
