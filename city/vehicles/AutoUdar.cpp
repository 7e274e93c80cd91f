/*
 * Turns the first vehicle hit into a one-time change from standing to fallen. OnTriggerEnter
 * clears active before doing anything else, so later hits stop at its first check; trgNumber then
 * picks the effect's place and the strength of the push, and KnockOver does the swap, the push and
 * the timed removal.
 */
#include "city/vehicles/AutoUdar.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

using namespace engine;

namespace {
float SignOrZero(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
}  // namespace

void AutoUdar::Start() {
    if (!activeLight || !Miacox || SceneManager::ActiveSceneName() != "City Night") return;
    const Template light = Resources::Load(kLightResource);
    if (!light) return;
    Light = Instantiate(light, transform()->Position() + Vector3(0, 5.9f, 0), transform()->Rotation(), Miacox->transform());
}

void AutoUdar::OnTriggerEnter(Collider* other) {
    if (!active || !other || !(other->CompareTag("Vehicle") || other->CompareTag("Enemy"))) return;
    active = false;
    const Vector3 by = other->transform()->Position();
    if (trgNumber == 0) {
        KnockOver(15.0f, by);
        return;
    }
    if (trgNumber < 1 || trgNumber > 3) return;
    // Indexed by trgNumber - 1, which the range check above keeps within 0 to 2: trgNumber 2 puts
    // the effect at {1, 3, 1} from Miacox.
    static const Vector3 kOffsets[3] = {{0, 0, 0}, {1, 3, 1}, {1, 1, 1}};
    if (myTemplate && Miacox) {
        const Vector3 at = Miacox->transform()->Position() + kOffsets[trgNumber - 1];
        if (GameObject* effect = Instantiate(myTemplate, at, Quat::identity)) Destroy(effect, 8.2f);
    }
    KnockOver(25.0f, by);
}

void AutoUdar::KnockOver(float strength, const Vector3& by) {
    auto* body = GetComponent<Rigidbody>();
    // A kinematic body ignores forces, so it has to be freed before AddForce below.
    if (body) body->isKinematic = false;
    if (anjatvox) anjatvox->SetActive(false);
    if (Miacox) Miacox->SetActive(true);
    Destroy(gameObject(), 10.2f);
    if (body) body->AddForce(Vector3(0, 0, -SignOrZero(by.z)) * strength, ForceMode::Impulse);
}
