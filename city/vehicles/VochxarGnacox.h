#pragma once
// A sheep's walking: it grazes until the player (on foot or in a car) comes within
// EnemyDistanceRun, then runs to the point mirrored away from the player, bleating.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animation;
class AudioSource;
class NavMeshAgent;
}  // namespace engine

class VochxarGnacox : public engine::Component {
public:
    // Editor.
    engine::Transform* Player = nullptr;  // found by the tag "dambul" when empty
    float EnemyDistanceRun = 4.0f;
    engine::Animation* anim = nullptr;  // clips "run" and "idle"
    engine::AudioSource* Audio = nullptr;

    // Code.
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::GameObject> exnik;

    bool Fleeing() const { return fleeing; }

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> player;
    bool fleeing = false;
};
