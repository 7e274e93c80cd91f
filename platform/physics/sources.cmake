# Sources of platform/physics, relative to platform/.
list(APPEND PLATFORM_SOURCES
  physics/CharacterController.cpp
  physics/Collider.cpp
  physics/LayerMask.cpp
  physics/Physics.cpp
  physics/PhysicsWorld.cpp
  physics/PhysicsWorldAccess.cpp
  physics/PhysicsWorldBodies.cpp
  physics/PhysicsWorldContacts.cpp
  physics/PhysicsWorldEvents.cpp
  physics/PhysicsWorldHash.cpp
  physics/PhysicsWorldMover.cpp
  physics/PhysicsWorldQueries.cpp
  physics/PhysicsWorldShapes.cpp
  physics/PhysicsWorldStep.cpp
  physics/PhysicsWorldSync.cpp
  physics/RaycastVehicle.cpp
  physics/Rigidbody.cpp
)
