/*
 * Turns named events of the model's animator into step effects on the player. Initialise
 * subscribes and keeps the animator with its token; Stop needs that pair to unsubscribe, and must
 * run before destruction because the callback holds a raw this. The step methods do nothing once
 * the graphics or player is gone.
 */
#include "hospital/actors/player/PlayerAnimationHandler.h"

#include <string>

#include "hospital/actors/player/PlayerBehavior.h"
#include "hospital/actors/player/PlayerGraphics.h"
#include "platform/anim/Animator.h"

namespace Tarvel {

void PlayerAnimationHandler::Initialise(PlayerGraphics* owner) {
    // Runs even when the new owner has no animator, so a replaced model can't keep triggering
    // steps.
    Stop();
    graphics = owner;
    engine::Animator* animator = owner ? owner->Animator() : nullptr;
    if (!animator) {
        return;
    }
    listened = animator;
    token = animator->AnimationEventRaised().Add([this](const std::string& name) {
        if (name == kLeftStepEvent) {
            LeftFootParticle();
        } else if (name == kRightStepEvent) {
            RightFootParticle();
        }
    });
}

void PlayerAnimationHandler::Stop() {
    if (engine::Animator* animator = listened.Get(); animator && token) {
        animator->AnimationEventRaised().Remove(token);
    }
    listened = nullptr;
    token = 0;
}

void PlayerAnimationHandler::OnDestroy() {
    Stop();
}

void PlayerAnimationHandler::LeftFootParticle() {
    PlayerGraphics* g = graphics.Get();
    if (PlayerBehavior* player = g ? g->Player() : nullptr) {
        player->LeftFootParticle();
    }
}

void PlayerAnimationHandler::RightFootParticle() {
    PlayerGraphics* g = graphics.Get();
    if (PlayerBehavior* player = g ? g->Player() : nullptr) {
        player->RightFootParticle();
    }
}

}  // namespace Tarvel
