#pragma once
// Put down in the waiting area: wanders to a new spot on arrival or after 5 to 9 s, and stands
// facing a player who comes near (unless a sickness holds it in place).
#include <limits>
#include "hospital/actors/animals/AnimalStateBehaviour.h"

#include "platform/tween/TweenCase.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace Tarvel {

class AnimalWaitingStateBehaviour : public AnimalStateBehaviour {
public:
    using AnimalStateBehaviour::AnimalStateBehaviour;

    void OnStateRegistered() override;
    void OnStateActivated() override;
    void Tick() override;
    void OnBodyEntered(engine::Collider* other) override;
    void OnBodyLeft(engine::Collider* other) override;

    // Wander step: walk at the default speed to a random spot of the walking area.
    void StartMovementAndRecalculate();
    float LastPathGeneratedTime() const { return lastPathGeneratedTime; }

private:
    engine::TweenCase rotationTweenCase;
    engine::NavMeshAgent* navMeshAgent = nullptr;
    engine::Transform* transform = nullptr;
    float lastPathGeneratedTime = std::numeric_limits<float>::lowest();
};

}  // namespace Tarvel
