/*
 * Keeps the car's health as a fill value and sets off each stage of damage once. Dameg lowers the
 * fill and compares it with the smoke and fire thresholds; smokeIsDone and fireIsDone then hold
 * each stage back until PlayerGetOutCar clears them. Arrested and DestroyedCar are reached by name
 * through Invoke, some seconds after the event that calls for them.
 */
#include "city/vehicles/CarKyanq.h"

#include "platform/anim/PlayableDirector.h"
#include "platform/app/Trace.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

const Vector3 kFireOffset{1.0f, 1.35f, -2.19f};
const Vector3 kPajarOffset{0.09f, 1.89f, 1.0f};

GameObject* Spawn(const Template& t, const Vector3& at, Transform* parent) {
    if (!t) return nullptr;
    GameObject* go = Instantiate(t, at, Quat::identity, parent);
    return go;
}

}  // namespace

// The image's value wins when there is one, so a change made directly on the image is seen here
// too.
float CarKyanq::Fill() const {
    if (const ui::Image* image = carKyanq.Get()) return image->fillAmount;
    return fill;
}

void CarKyanq::SetFill(float value) {
    fill = value;
    if (ui::Image* image = carKyanq.Get()) image->fillAmount = value;
}

void CarKyanq::Dameg(float dameg, Transform* spawnPosition) {
    SetFill(Fill() - dameg);
    if (!spawnPosition) return;
    const Vector3 local = spawnPosition->LocalPosition();
    // The two checks are independent, so one hit can pass both: a hit of 0.3 at fill 0.2 starts
    // smoke and fire in the same call.
    if (Fill() <= kSmokeAt && !smokeIsDone) {
        Spawn(smoke, local, spawnPosition);
        smokeIsDone = true;
    }
    if (Fill() <= kFireAt && !fireIsDone) {
        Spawn(fire, local + kFireOffset, spawnPosition);
        Spawn(pajar, local + kPajarOffset, spawnPosition);
        // The string must match a name registered in ENGINE_METHODS.
        Invoke("Arrested", 2.0f);
        fireIsDone = true;
        Trace::Event("wrecked", {{"car", spawnPosition->gameObject()->Name()}});
    }
}

void CarKyanq::PlayerGetOutCar() {
    smokeIsDone = false;
    fireIsDone = false;
    // 0.279 lies above kSmokeAt, so with both flags cleared it takes about 0.152 of new damage
    // before smoke starts again.
    SetFill(kAfterGettingOut);
    Invoke("DestroyedCar", 7.0f);
}

void CarKyanq::DestroyedCar() {
    GameObject* smokeObject = GameObject::FindWithTag("Smoke");
    if (!smokeObject) return;
    Transform* s = smokeObject->transform();
    Spawn(fire, s->Position() + kFireOffset, s);
    Spawn(pajar, s->Position() + kPajarOffset, s);
    Transform* wreck = s->Parent();
    if (!wreck) return;
    // A player who got back into the wreck is put out beside it before it goes.
    if (auto* vehicle = wreck->gameObject()->GetComponent<AIVehicle>()) {
        vehicle->DestroyVehicle(17.0f);
    } else {
        Destroy(wreck->gameObject(), 17.0f);
    }
}

void CarKyanq::Arrested() {
    Time::timeScale = 0.5f;
    GameObject* scene = GameObject::FindWithTag("Arrested");
    if (auto* director = scene ? scene->GetComponent<PlayableDirector>() : nullptr) director->SetEnabled(true);
    Trace::Event("arrested", {{"by", "wreck"}});
}
