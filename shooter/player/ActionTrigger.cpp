/*
 * Starts an action segment when a collider whose object has a PlayerController enters, and works
 * out the number of bullets for it. The player told is the one the GameManager holds, so without a
 * manager nothing starts.
 */
#include "shooter/player/ActionTrigger.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "shooter/flow/GameManager.h"
#include "shooter/player/PlayerController.h"

int ActionTrigger::Bullets() const {
    if (allowBullet > kMaxBullets) {
        // The counter shows at most kMaxBullets: more would be shots the player cannot see.
        static bool told = false;
        if (!told) {
            told = true;
            engine::Log::Warning("[Shooter]: an action trigger gives " + std::to_string(allowBullet) +
                                 " bullets; a segment holds at most " + std::to_string(kMaxBullets));
        }
        return kMaxBullets;
    }
    // An allowBullet of 25 has already returned 20 above; -3 gives 0 and 5 stays 5.
    return allowBullet < 0 ? 0 : allowBullet;
}

void ActionTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->GetComponent<PlayerController>()) {
        return;
    }
    GameManager* game = GameManager::Instance.Get();
    if (PlayerController* player = game ? game->Player() : nullptr) {
        player->MotionAction(this);
    }
}
