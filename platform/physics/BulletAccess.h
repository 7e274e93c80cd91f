#pragma once
// For the physics room's own .cpp files only: the Bullet objects behind the engine's components,
// so that a feature in its own file (the raycast vehicle) can work on the world's bodies without
// Bullet showing in a public header.
class btDiscreteDynamicsWorld;
class btRigidBody;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;
class Collider;

namespace bullet {

btDiscreteDynamicsWorld& WorldOf(PhysicsWorld& world);
// The body's Bullet body; null until the physics world has built it (or while it is disabled).
btRigidBody* BodyOf(const Rigidbody& body);
// The engine's collider behind a Bullet object; null for objects that are not the engine's.
Collider* ColliderOf(const btCollisionObject* object);
// True when a ray from `body` should pass through the object: the body itself, colliders moving
// with it, triggers, and colliders whose layer ignores `layer`.
bool PassesThrough(const btCollisionObject* object, const btRigidBody* body, int layer);

}  // namespace bullet
}  // namespace engine
