#pragma once
// Dropped by its carrier: runs back into the walking area; no new pick-up timer starts during the
// first 2 s, so the animal just dropped is not taken up again at once.
#include "hospital/actors/animals/AnimalStateBehaviour.h"

#include "platform/tween/TweenCase.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace Tarvel {

class AnimalReturnToWaitingStateBehaviour : public AnimalStateBehaviour {
public:
    using AnimalStateBehaviour::AnimalStateBehaviour;

    static constexpr float PICK_UP_DELAY_AFTER_DROP = 2.0f;

    void OnStateRegistered() override;
    void OnStateActivated() override;
    void Tick() override;
    void OnBodyEntered(engine::Collider* other) override;
    void OnBodyLeft(engine::Collider* other) override;

    float StartReturnTime() const { return startReturnTime; }

private:
    float startReturnTime = 0.0f;
    engine::TweenCase rotationTweenCase;
    engine::NavMeshAgent* navMeshAgent = nullptr;
    engine::Transform* transform = nullptr;
};

}  // namespace Tarvel
