#pragma once
// The player's visible model: where its carried stack starts, its animator, and a link back to the
// player that its step events (through PlayerAnimationHandler) report to.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Tarvel {

class PlayerBehavior;

class PlayerGraphics : public engine::Component {
public:
    engine::Transform* storageTransform =
        nullptr;                             // editor: the bottom of the carried stack (part of the model)
    engine::Ref<engine::Animator> animator;  // editor; found on the model when unset

    void Initialise(PlayerBehavior* player);
    PlayerBehavior* Player() const;
    engine::Transform* StorageTransform() const;
    engine::Animator* Animator() const;

private:
    engine::Ref<PlayerBehavior> player;
};

}  // namespace Tarvel
