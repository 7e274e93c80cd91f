/*
 * Turns trigger contacts into events: a collider for which PlayerComponentOf finds a
 * PlayerBehavior runs the enter or leave listeners, and others are ignored.
 */
#include "hospital/actors/player/PlayerTrigger.h"

#include "hospital/actors/player/PlayerBehavior.h"
#include "hospital/core/carrier/PlayerColliders.h"

namespace Tarvel {

void PlayerTrigger::OnTriggerEnter(engine::Collider* other) {
    if (PlayerComponentOf<PlayerBehavior>(other)) {
        onPlayerEnter.Invoke();
    }
}

void PlayerTrigger::OnTriggerExit(engine::Collider* other) {
    if (PlayerComponentOf<PlayerBehavior>(other)) {
        onPlayerLeave.Invoke();
    }
}

}  // namespace Tarvel
