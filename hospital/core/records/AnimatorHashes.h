#pragma once
// The animator parameters the hospital's people and animals are driven by every frame, hashed once
// for all of them: the player, nurses, visitors and cats set the same names on their controllers.
#include "platform/anim/Animator.h"

namespace Tarvel {

struct AnimatorHashes {
    static constexpr int kRun = engine::Animator::StringToHash("Run");                  // bool, or trigger
    static constexpr int kIdle = engine::Animator::StringToHash("Idle");                // trigger
    static constexpr int kPick = engine::Animator::StringToHash("Pick");                // trigger
    static constexpr int kMovementSpeed = engine::Animator::StringToHash("Movement Speed");  // float
    static constexpr int kMovementMultiplier = engine::Animator::StringToHash("Movement Multiplier");  // float
};

}  // namespace Tarvel
