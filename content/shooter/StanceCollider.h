#pragma once
// Keeps a character's capsule on its pose, so the crosshair and bullets meet the body that shows:
// standing, crouched, lying prone (the capsule then lies along the body) or kneeling. The shape
// follows the pose's change over about a third of a second of game time.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class CapsuleCollider;
}  // namespace engine

namespace content::shooter {

class StanceCollider : public engine::Component {
public:
    bool hostage = false;  // the hostage's stances (kneeling, standing) instead of an enemy's
    engine::Ref<engine::Animator> anim;

    void Start() override;
    void Update() override;

private:
    void Fit(bool snap);
    engine::Ref<engine::CapsuleCollider> capsule;
    float low = 0.0f;    // crouched or kneeling, 0..1
    float flat = 0.0f;   // prone, 0..1
};

}  // namespace content::shooter
