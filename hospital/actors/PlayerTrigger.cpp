/*
 * Filters trigger contacts: a collider runs the enter or leave listeners just when
 * PlayerComponentOf finds a PlayerBehavior for it, and other bodies pass without effect.
 */
#include "hospital/actors/PlayerTrigger.h"

#include "hospital/actors/PlayerBehavior.h"
#include "hospital/core/PlayerColliders.h"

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
