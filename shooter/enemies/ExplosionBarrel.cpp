/*
 * Turns the first hit on a barrel into a blast that passes hits on to whatever stands near.
 * TakeDamage both receives a hit and sends one through the same interface, so a chain of barrels
 * runs as nested calls, and the first barrel is switched off last.
 */
#include "shooter/enemies/ExplosionBarrel.h"

#include "platform/app/Trace.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "shooter/flow/SoundManager.h"

void ExplosionBarrel::TakeDamage(int, engine::Vector2, engine::GameObject* instigator, engine::Vector3) {
    if (isWorked) {
        return;
    }
    isWorked = true;
    SoundManager::PlaySfx(sound);
    const engine::Vector3 at = transform()->Position();
    if (explosionFX) {
        engine::Instantiate(explosionFX, at, engine::Quat::identity);
    }
    engine::Trace::Event("barrelExploded",
                         {{"barrel", gameObject()->Name()}, {"by", instigator ? instigator->Name() : std::string()}});
    // Each barrel is marked before its blast goes out, so a chain visits every barrel once and ends.
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, radius)) {
        // An object with two colliders in the sphere can come up twice, and so can this barrel
        // itself; barrels and hostages drop the repeat by their own flags.
        engine::GameObject* hit = c->gameObject();
        if (auto* damageable = hit->GetComponent<ICanTakeDamage>()) {
            damageable->TakeDamage(1, {0.0f, 0.0f}, gameObject(), hit->transform()->Position());
        }
    }
    gameObject()->SetActive(false);
}
