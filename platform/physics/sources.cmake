# Sources of platform/physics, relative to platform/.
list(APPEND PLATFORM_SOURCES
  physics/CharacterController.cpp
  physics/Collider.cpp
  physics/LayerMask.cpp
  physics/PhysicsWorld.cpp
  physics/Rigidbody.cpp
)
