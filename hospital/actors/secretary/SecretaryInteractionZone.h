#pragma once
// The floor marker in front of a secretary's desk: standing on it for ACTIVATE_DURATION fills the
// marker and opens the secretary's window; stepping off before that empties it again. A blocked
// marker (the tutorial's) shows its lock and ignores the player.
#include "platform/core/Handle.h"
#include "platform/scene/TransformRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenCase.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace Tarvel {

class SecretaryBehaviour;

class SecretaryInteractionZone : public engine::Component {
public:
    static constexpr float ACTIVATE_DURATION = 0.8f;

    engine::Ref<engine::GameObject> lockObject;   // editor: shown while blocked
    engine::TransformRef fillTransform;        // editor: grows from 0 to 1 while the player stands

    void Initialise(SecretaryBehaviour* secretary);
    void SetBlockState(bool blocked);
    bool IsBlocked() const { return isBlocked; }
    SecretaryBehaviour* Secretary() const;
    // The fill's scale, 0 (empty) to 1 (the window opens).
    float FillAmount() const;
    bool IsFilling() const { return !activateTweenCase.isCompleted(); }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnDisable() override;

private:
    void ResetFill();

    bool isBlocked = false;
    engine::Ref<engine::Component> secretaryBehaviour;
    engine::TweenCase activateTweenCase;
    engine::Ref<engine::GameObject> player;
    int playerColliders = 0;  // a body with several colliders is inside once
};

}  // namespace Tarvel
