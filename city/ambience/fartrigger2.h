#pragma once
// Wakes a figure's animator while the player is near (inside this trigger), and stills it again
// when the player leaves.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class fartrigger2 : public engine::Component {
public:
    engine::Ref<engine::GameObject> girl;
    engine::Ref<engine::Animator> ann;
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
