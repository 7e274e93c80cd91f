/*
 * Takes a hostage from its first pose to standing, or to its death and the loss of the level.
 * Start launches the Waiting coroutine, which checks the player's distance frame by frame and then
 * raises the stand flag; TakeDamage can cut in at any point. isDead lets only the first hit count.
 */
#include "shooter/enemies/Hostage.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/app/Trace.h"
#include "platform/scene/GameObject.h"
#include "shooter/flow/GameManager.h"
#include "shooter/flow/SoundManager.h"
#include "shooter/player/PlayerController.h"

namespace {
const int kStand = engine::Animator::StringToHash("stand");
const int kDie = engine::Animator::StringToHash("die");
}  // namespace

void Hostage::Awake() {
    if (!anim) {
        anim = GetComponentInChildren<engine::Animator>();
    }
    if (engine::GameObject* cam = vcamFront.Get()) {
        cam->SetActive(false);
    }
}

void Hostage::Start() {
    if (startState == START_STATE::Stand) {
        if (engine::Animator* a = anim.Get()) {
            a->SetBool(kStand, true);
        }
    }
    StartCoroutine("Waiting", Waiting());
}

engine::Routine Hostage::Waiting() {
    for (;;) {
        GameManager* game = GameManager::Instance.Get();
        const PlayerController* player = game ? game->Player() : nullptr;
        // Only the distance along x matters: with the default of 2, a hostage at x 10 stands up
        // once the player is between 8 and 12, at any height. The player is fetched anew each
        // frame because GameManager may replace it.
        if (player && std::fabs(transform()->Position().x - player->transform()->Position().x) <= activeWhenPlayerNear) {
            break;
        }
        co_await engine::NextFrame();
    }
    if (engine::Animator* a = anim.Get()) {
        a->SetBool(kStand, true);
    }
}

void Hostage::TakeDamage(int, engine::Vector2, engine::GameObject* instigator, engine::Vector3 hitPoint) {
    if (isDead) {
        return;
    }
    // Waiting has to end first, or it could still raise the stand flag on a dead hostage.
    StopAllCoroutines();
    SoundManager::PlayRandomSfx(soundDie, soundDieVolume);
    isDead = true;
    if (engine::Animator* a = anim.Get()) {
        a->SetTrigger(kDie);
    }
    if (bloodFX) {
        engine::Instantiate(bloodFX, hitPoint, engine::Quat::identity);
    }
    if (engine::GameObject* cam = vcamFront.Get()) {
        cam->SetActive(true);
    }
    engine::Trace::Event("hostageKilled",
                         {{"hostage", gameObject()->Name()}, {"by", instigator ? instigator->Name() : std::string()}});
    // GameOver does nothing once the level has ended, so a hostage killed after a win does not
    // undo it.
    if (GameManager* game = GameManager::Instance.Get()) {
        game->GameOver();
    }
}
