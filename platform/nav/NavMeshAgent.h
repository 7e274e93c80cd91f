#pragma once
// A walker on the navigation mesh, steered by the crowd. Tunables are read every frame.
// If its owner moves the transform directly, the agent follows it along the mesh (a jump of
// more than a few metres is taken as a warp).
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class NavMeshAgent : public Component {
public:
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;
    bool updatePosition = true;
    bool updateRotation = true;

    // False when the agent is not on a mesh yet; the request is kept until it is.
    bool SetDestination(const Vector3& target);
    Vector3 Destination() const { return destination; }
    bool IsStopped() const { return stopped; }
    void SetIsStopped(bool value) { stopped = value; }
    void ResetPath();
    // Places the agent at the nearest mesh point to p; false when there is none.
    bool Warp(const Vector3& p);

    bool PathPending() const;
    bool HasPath() const;
    // Along the path to its end; 0 without a path or once arrived.
    float RemainingDistance() const;
    Vector3 Velocity() const;
    bool IsOnNavMesh() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    int crowdIndex = -1;
    Vector3 destination{0.0f};
    bool wantsDestination = false;  // set, not yet handed to the crowd
    bool hasTarget = false;         // the crowd is steering it
    bool destinationOnMesh = false; // what the last SetDestination answered
    bool arrived = false;
    bool stopped = false;
    std::uint32_t writtenVersion = ~0u;
    bool registered = false;
};

}  // namespace engine
