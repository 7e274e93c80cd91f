/*
 * Casts two separate rays through the crosshair. Shot spends a bullet, updates the counter and
 * casts against layerCanHit to deal damage, while Update casts against enemyLayer to decide
 * whether the last living enemy aimed at shoots back. Both depend on allowShooting, which starts
 * false, so AllowShooting(true) must come before either does anything; a counterattack clears it
 * again.
 */
#include "shooter/player/PlayerGun.h"

#include "platform/app/Screen.h"
#include "platform/app/Trace.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "shooter/enemies/EnemyController.h"
#include "shooter/enemies/ICanTakeDamage.h"
#include "shooter/flow/GameManager.h"
#include "shooter/flow/SoundManager.h"
#include "shooter/player/GunCursorUI.h"
#include "shooter/player/UIBulletHolder.h"

// One event shared by all guns, built on the first call, so code can subscribe before a gun
// exists.
engine::Event<engine::GameObject*, bool>& PlayerGun::Fired() {
    static engine::Event<engine::GameObject*, bool> fired;
    return fired;
}

void PlayerGun::Awake() {
    if (engine::GameObject* flash = muzzleFX.Get()) {
        flash->SetActive(false);
    }
}

void PlayerGun::Init(int bullets) {
    bulletsRemain = bullets;
    SoundManager::PlaySfx(beginSound, 0.8f);
}

bool PlayerGun::CrosshairRay(engine::Ray& out) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return false;
    }
    engine::Vector2 point{static_cast<float>(engine::Screen::width) * 0.5f,
                          static_cast<float>(engine::Screen::height) * 0.5f};
    if (const GunCursorUI* cursor = GunCursorUI::Instance.Get()) {
        cursor->ScreenPoint(point);
    }
    out = camera->ScreenPointToRay(engine::Vector3(point, 0.0f));
    return true;
}

bool PlayerGun::Shot() {
    if (!allowShooting) {
        return false;
    }
    if (bulletsRemain <= 0) {
        SoundManager::PlaySfx(soundEmpty);
        return false;
    }
    --bulletsRemain;
    if (UIBulletHolder* counter = UIBulletHolder::Instance.Get()) {
        counter->UpdateBulletRemain(bulletsRemain);
    }
    SoundManager::PlaySfx(soundShot);
    SoundManager::PlaySfx(soundDropShell);
    if (GunCursorUI* cursor = GunCursorUI::Instance.Get()) {
        cursor->Action();
    }
    if (engine::GameObject* flash = muzzleFX.Get()) {
        // Off before on, since nothing here turns the flash off after a shot and it may still be
        // active from the last one.
        flash->SetActive(false);
        flash->SetActive(true);
    }
    engine::Ray ray;
    engine::RaycastHit hit;
    // Without a camera the bullet is still spent and counts as a miss.
    if (!CrosshairRay(ray) || !engine::Physics::Raycast(ray.origin, ray.direction, hit, kRange, layerCanHit,
                                                        engine::QueryTriggerInteraction::Ignore)) {
        engine::Trace::Event("shot", {{"bulletsRemain", bulletsRemain}, {"hit", nullptr}});
        Fired().Invoke(nullptr, false);
        return true;
    }
    engine::GameObject* target = hit.collider->gameObject();
    engine::Trace::Event("shot", {{"bulletsRemain", bulletsRemain}, {"hit", target->Name()}});
    if (auto* damageable = target->GetComponent<ICanTakeDamage>()) {
        SoundManager::PlaySfx(soundHitFlesh, 0.6f);
        // Sent before TakeDamage, so listeners are told of the hit before its damage is dealt.
        Fired().Invoke(target, true);
        damageable->TakeDamage(1, {0.0f, 0.0f}, gameObject(), hit.point);
        return true;
    }
    SoundManager::PlaySfx(soundHitObject, 0.6f);
    Fired().Invoke(target, false);
    if (impactObjFx) {
        engine::Instantiate(impactObjFx, hit.point, engine::Quat::identity);
    }
    return true;
}

void PlayerGun::Update() {
    if (allowShooting) {
        TrackCrosshair();
    }
}

void PlayerGun::TrackCrosshair() {
    engine::Ray ray;
    if (!CrosshairRay(ray)) {
        return;
    }
    EnemyController* last = lastEnemyController.Get();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit, kRange, enemyLayer,
                                 engine::QueryTriggerInteraction::Ignore)) {
        EnemyController* now = hit.collider->gameObject()->GetComponent<EnemyController>();
        // No counterattack when no enemy is watched yet, the watched one is dead, or it is still
        // under the crosshair. The hit point is refreshed here, so lastHitPosX holds where the ray
        // last met the watched enemy.
        if (!last || last->isDead || last == now) {
            if (now && !now->isDead) {
                lastEnemyController = now;
                lastHitPosX = hit.point.x;
            }
            return;
        }
        CounterAttack(last);  // the crosshair went from a living enemy straight to another
        return;
    }
    // Only leaving on the greater-x side counts. With the enemy at x = 2, a last hit at 2.3 makes
    // it shoot, while one at 1.8 does not and it stays watched.
    if (last && !last->isDead && lastHitPosX > last->transform()->Position().x) {
        CounterAttack(last);  // the crosshair moved on past it
    }
}

void PlayerGun::CounterAttack(EnemyController* enemy) {
    const GameManager* game = GameManager::Instance.Get();
    if (game && game->gameState == GameManager::GameState::Playing) {
        enemy->Shoot();
    }
    // Cleared even when the game is not Playing; this also stops Update from tracking, so the
    // enemy is not asked to shoot again every frame.
    allowShooting = false;
}
