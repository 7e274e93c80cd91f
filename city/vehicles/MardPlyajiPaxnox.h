#pragma once
// A person on the beach: stays on the ground (its height held), and when the player or a car
// comes into its trigger it reacts (animator bool "Helnel") and turns to look; when they leave,
// it stops looking.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class MardPlyajiPaxnox : public engine::Component {
public:
    // Editor.
    engine::Animator* anim = nullptr;

    // Code.
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::GameObject> Player;
    engine::Transform* dambul = nullptr;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
