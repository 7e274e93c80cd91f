/*
 * Runs the enemy's behaviour as coroutines: Start sets the opening pose and may launch Waiting,
 * which holds until the player is near and then carries out `action`. Shoot launches ShootBack and
 * LookAtPlayer side by side, and ShootBack ends in the player's death. TakeDamage stops them all.
 * `isDead` and `shooting` are set once and not cleared here, so an enemy dies once and starts its
 * shot at most once.
 */
#include "shooter/enemies/EnemyController.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/app/Trace.h"
#include "platform/core/Random.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "shooter/flow/GameManager.h"
#include "shooter/flow/RealTime.h"
#include "shooter/flow/SoundManager.h"
#include "shooter/player/CameraBlendController.h"
#include "shooter/player/PlayerController.h"

namespace {
struct Hashes {
    int prone = engine::Animator::StringToHash("prone");
    int isCrouching = engine::Animator::StringToHash("isCrouching");
    int isMovingRight = engine::Animator::StringToHash("isMovingRight");
    int speed = engine::Animator::StringToHash("speed");
    int deadType = engine::Animator::StringToHash("deadType");
    int shoot = engine::Animator::StringToHash("shoot");
};
// The hashes are worked out at the first call and then shared by all enemies.
const Hashes& H() {
    static const Hashes h;
    return h;
}

// Null without a game manager or a player. Callers look the player up afresh after a wait, since
// it may have gone in the meantime.
PlayerController* ThePlayer() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->Player() : nullptr;
}
}  // namespace

void EnemyController::Awake() {
    // An animator that is already assigned is kept; the children are searched only when there is
    // none.
    if (!anim) {
        anim = GetComponentInChildren<engine::Animator>();
    }
}

void EnemyController::Start() {
    if (engine::GameObject* cam = vcamBack.Get()) {
        cam->SetActive(false);
    }
    if (engine::GameObject* flash = muzzleFX.Get()) {
        flash->SetActive(false);
    }
    if (engine::Animator* a = anim.Get()) {
        // Standing sets no flag and so relies on the animator's own defaults.
        if (startState == START_STATE::Prone) {
            a->SetBool(H().prone, true);
        } else if (startState == START_STATE::Crouch) {
            a->SetBool(H().isCrouching, true);
        }
    }
    if (action != MOVING::None) {
        StartCoroutine("Waiting", Waiting());
    }
}

engine::Routine EnemyController::Waiting() {
    for (;;) {
        const PlayerController* player = ThePlayer();
        // Only the distance along x counts: with the default 1.5, an enemy at x 10 wakes while the
        // player is between 8.5 and 11.5, whatever the other axes say.
        if (player && std::fabs(transform()->Position().x - player->transform()->Position().x) <= activeWhenPlayerNear) {
            break;
        }
        co_await engine::NextFrame();
    }
    engine::Animator* a = anim.Get();
    switch (action) {
        case MOVING::None:
            co_return;
        case MOVING::toProne:
            // Each change of stance writes both flags, so the one from the opening pose does not
            // stay set beside the new one.
            if (a) {
                a->SetBool(H().prone, true);
                a->SetBool(H().isCrouching, false);
            }
            co_return;
        case MOVING::toCrouch:
            if (a) {
                a->SetBool(H().isCrouching, true);
                a->SetBool(H().prone, false);
            }
            co_return;
        case MOVING::toStand:
            if (a) {
                a->SetBool(H().isCrouching, false);
                a->SetBool(H().prone, false);
            }
            co_return;
        case MOVING::toRightSide:
        case MOVING::toLeftSide:
            break;
    }
    const float side = action == MOVING::toRightSide ? 1.0f : -1.0f;
    // Fixed once, before the first step. From (10, 0, 5) with Right() at (1, 0, 0) and the default
    // distance of 2, a step to the left ends at (8, 0, 5).
    const engine::Vector3 target = transform()->Position() + transform()->Right() * moveDistance * side;
    if (a) {
        a->SetBool(H().isMovingRight, action == MOVING::toRightSide);
        a->SetFloat(H().speed, 1.0f);
    }
    for (;;) {
        // Real-time pace: slow motion does not slow the step aside.
        const engine::Vector3 at =
            engine::Vec3::MoveTowards(transform()->Position(), target, moveSpeed * RealFrameTime());
        transform()->SetPosition(at);
        if (at.x == target.x) {
            break;
        }
        co_await engine::NextFrame();
    }
    // Fetched again because the animator may have gone during the waits.
    if (engine::Animator* still = anim.Get()) {
        still->SetFloat(H().speed, 0.0f);
    }
}

void EnemyController::Shoot() {
    // `shooting` is set before the coroutines start, so a second call cannot run the sequence
    // twice.
    if (isDead || shooting) {
        return;
    }
    shooting = true;
    StartCoroutine("ShootBack", ShootBack());
    StartCoroutine("LookAtPlayer", LookAtPlayer());
}

engine::Routine EnemyController::ShootBack() {
    if (PlayerController* player = ThePlayer()) {
        player->PrepareToDie();
    }
    if (CameraBlendController* blend = CameraBlendController::Instance.Get()) {
        blend->SetBlendTime(0.2f);
    }
    engine::Time::timeScale = 0.05f;
    if (engine::GameObject* cam = vcamBack.Get()) {
        cam->SetActive(true);
    }
    // The wait counts game time, so waiting for as many seconds as the time scale takes about one
    // real second: 0.05 s at a scale of 0.05.
    co_await engine::WaitForSeconds(engine::Time::timeScale);
    if (engine::Animator* a = anim.Get()) {
        a->SetTrigger(H().shoot);
    }
    if (engine::GameObject* flash = muzzleFX.Get()) {
        // Off and on again, so that a flash left active is still activated afresh.
        flash->SetActive(false);
        flash->SetActive(true);
    }
    SoundManager::PlaySfx(soundFire, soundFireVolume);
    engine::Trace::Event("enemyFired", {{"enemy", gameObject()->Name()}});
    co_await engine::WaitForSeconds(engine::Time::timeScale);
    if (engine::GameObject* cam = vcamBack.Get()) {
        cam->SetActive(false);
    }
    // Reached only if no hit stopped the coroutine during the two waits.
    if (PlayerController* player = ThePlayer()) {
        player->Die();
    }
}

// Has no end of its own; it turns the enemy every frame until TakeDamage stops it or the component
// goes.
engine::Routine EnemyController::LookAtPlayer() {
    for (;;) {
        if (const PlayerController* player = ThePlayer()) {
            const engine::Vector3 to = player->transform()->Position() - transform()->Position();
            // A zero vector has no direction to look in. The limit is on the squared length, so it
            // stands for a distance of 0.001.
            if (engine::Vec3::SqrMagnitude(to) > 1e-6f) {
                transform()->SetRotation(engine::Quat::LookRotation(to));
            }
        }
        co_await engine::NextFrame();
    }
}

// The amount, the force and the instigator are ignored: any hit kills, and further hits return at
// once.
void EnemyController::TakeDamage(int, engine::Vector2, engine::GameObject*, engine::Vector3 hitPoint) {
    if (isDead) {
        return;
    }
    // Ends the step aside, the turning and the shot, so an enemy killed in time does not go on to
    // kill the player.
    StopAllCoroutines();
    SoundManager::PlayRandomSfx(soundDie, soundDieVolume);
    isDead = true;
    if (engine::Animator* a = anim.Get()) {
        a->SetInteger(H().deadType, engine::Random::Range(1, 4));
    }
    if (auto* body = GetComponent<engine::CapsuleCollider>()) {
        body->SetEnabled(false);  // the body no longer stops the crosshair or a bullet
    }
    if (bloodFX) {
        engine::Instantiate(bloodFX, hitPoint, engine::Quat::identity);
    }
    engine::Trace::Event("enemyKilled", {{"enemy", gameObject()->Name()}});
}
