#pragma once
// The Bullet world behind the physics components, one per engine world. Each physics step it
// pushes moved transforms in, simulates, writes dynamic bodies back, then delivers the trigger
// and collision events collected during the step (never from inside Bullet).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/System.h"

namespace engine {

class Collider;
class Rigidbody;
class CharacterController;
struct RaycastHit;
enum class QueryTriggerInteraction;

class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Instance();

    void OnPhysicsStep(float dt) override;

    // Components register themselves when enabled.
    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* b);
    void Remove(Rigidbody* b);
    // A collider that wakes keeps a record in reserve for itself, and gives it up when it goes, so
    // that enabling colliders (pooled copies coming back) never makes a record.
    void ReserveRecord();
    void ReleaseRecord();

    // Brings every object in line with its transform and shape fields.
    void Sync();
    void MatrixChanged();

    bool Raycast(const Vector3& origin, const Vector3& dir, float maxDistance, int mask, bool hitTriggers,
                 RaycastHit* hit, std::vector<RaycastHit>* all);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& dir, float maxDistance, int mask,
                    bool hitTriggers, RaycastHit& hit);
    std::vector<Collider*> OverlapSphere(const Vector3& pos, float radius, int mask, bool hitTriggers);
    int MoveController(CharacterController* cc, const Vector3& motion, bool& grounded);
    void ColliderBounds(const Collider* c, Vector3& min, Vector3& max);
    Vector3 ClosestPoint(const Collider* c, const Vector3& p);

    // Body state for the Rigidbody accessors.
    Vector3 Velocity(const Rigidbody* b) const;
    void SetVelocity(Rigidbody* b, const Vector3& v);
    Vector3 AngularVelocity(const Rigidbody* b) const;
    void SetAngularVelocity(Rigidbody* b, const Vector3& w);
    void ApplyForce(Rigidbody* b, const Vector3& f, const Vector3* at, bool torque, int mode);

    // Counts for tests and the overlay.
    std::size_t TouchingPairCount() const;
    // A digest of every body's pose and velocity, for determinism checks.
    std::uint64_t StateHash() const;

    struct Impl;
    // What platform/physics/BulletAccess.h hands to the room's own feature files.
    struct BulletAccess;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
