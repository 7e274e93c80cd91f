#pragma once
// Scene queries and world settings. Queries see the current transforms of every enabled
// collider. Trigger volumes are skipped unless the query (or queriesHitTriggers) asks for them.
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

struct Physics {
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << LayerMask::IgnoreRaycast;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
    static inline bool queriesHitTriggers = false;

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Colliders already touching the sphere at its start are not reported, as with rays.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, in a repeatable order.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    // The collision matrix: pairs of layers that neither collide nor trigger.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static void ResetCollisionMatrix();
    // Pushes moved transforms into the world now (queries and steps do it themselves).
    static void SyncTransforms();
};

}  // namespace engine
