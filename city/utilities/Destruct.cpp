#include "city/utilities/Destruct.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

void Destruct::Start() {
    if (!fracturedTemplate || !Templates::Exists(fracturedTemplate.name))
        Log::Error(
            "[Destruct]: \"" + gameObject()->Name() + "\" has no fractured template" +
            (fracturedTemplate ? " (\"" + fracturedTemplate.name + "\" is not registered)" : std::string()));
}

GameObject* Destruct::Break(const Vector3& point, const Vector3& direction, float impactForce,
                            float removeDebrisDelay, GameObject** smokeOut) {
    // Deferred destruction keeps the object until the end of the frame: a second shot in the
    // same frame must not break it again.
    if (broken) return nullptr;
    broken = true;
    const Vector3 position = transform()->Position();
    const Quaternion rotation = transform()->Rotation();
    // Out of the world at once, not only at the end of the frame: its collider would otherwise
    // push the pieces that appear inside it apart at the next physics step.
    gameObject()->SetActive(false);
    Destroy(gameObject());
    if (smokeParticle) {
        if (GameObject* smoke = Instantiate(smokeParticle, position + Vec3::up, rotation)) {
            Destroy(smoke, kSmokeLife);
            if (smokeOut) *smokeOut = smoke;
        }
    }
    if (shatter) AudioSource::PlayClipAtPoint(shatter, position);
    if (!fracturedTemplate) return nullptr;
    GameObject* pieces = Instantiate(fracturedTemplate, position, rotation);
    if (!pieces) return nullptr;
    pieces->SetName("FracturedClone");
    for (Rigidbody* body : pieces->GetComponentsInChildren<Rigidbody>())
        body->AddForceAtPosition(direction * impactForce, point, ForceMode::Impulse);
    if (!(removeDebrisDelay >= 0.0f) || !std::isfinite(removeDebrisDelay)) {
        Log::Warning("[Destruct]: debris delay " + std::to_string(removeDebrisDelay) +
                     " is unusable; the pieces of \"" + gameObject()->Name() + "\" go after " +
                     std::to_string(kFallbackDebrisDelay) + " s");
        removeDebrisDelay = kFallbackDebrisDelay;
    }
    Destroy(pieces, removeDebrisDelay);
    return pieces;
}
