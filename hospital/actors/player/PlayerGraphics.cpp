/*
 * Links the player's model to its owner: Initialise stores the owner, finds an animator if none
 * was set, and hands the model to the animation handler below it.
 */
#include "hospital/actors/player/PlayerGraphics.h"

#include "hospital/actors/player/PlayerAnimationHandler.h"
#include "hospital/actors/player/PlayerBehavior.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tarvel {

PlayerBehavior* PlayerGraphics::Player() const {
    return player.Get();
}
engine::Transform* PlayerGraphics::StorageTransform() const {
    return storageTransform;
}
engine::Animator* PlayerGraphics::Animator() const {
    return animator.Get();
}

void PlayerGraphics::Initialise(PlayerBehavior* owner) {
    player = owner;
    if (!animator) {
        animator = GetComponentInChildren<engine::Animator>(true);
    }
    // The owner is already stored here, so the handler can call Player() at once.
    if (auto* handler = GetComponentInChildren<PlayerAnimationHandler>(true)) {
        handler->Initialise(this);
    }
}

}  // namespace Tarvel
