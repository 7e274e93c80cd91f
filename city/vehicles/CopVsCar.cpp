/*
 * Takes a police car from the traffic through waiting, triggered, chasing and giving up.
 * OnTriggerEnter starts the alarm and schedules miacnox, which enables the component; the first
 * enable runs Start, where the scene objects are found by tag and the chase begins. FixedUpdate
 * then steers the body and, going by distance, schedules or cancels Arrested and stopscript
 * through Invoke.
 */
#include "city/vehicles/CopVsCar.h"

#include "platform/anim/Animator.h"
#include "platform/app/Trace.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/SelfDestruct.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace engine;

std::string_view CopVsCar::StateName(State s) {
    switch (s) {
        case State::Waiting: return "waiting";
        case State::Triggered: return "triggered";
        case State::Chasing: return "chasing";
        case State::GivenUp: return "givenUp";
    }
    return "waiting";
}

void CopVsCar::Awake() { mybody = GetComponent<Rigidbody>(); }

// Has to work while the component is still disabled, since this is what leads to enabling it.
// activ2 blocks further triggers during the two seconds before Start clears it.
void CopVsCar::OnTriggerEnter(Collider* other) {
    if (activ2 || state == State::GivenUp || !other || !other->CompareTag("Vehicle")) return;
    // The collider may sit on a child of the car, so the parents are searched as well.
    const auto* vehicle = other->gameObject()->GetComponent<AIVehicle>();
    if (!vehicle) vehicle = other->GetComponentInParent<AIVehicle>();
    if (!vehicle || vehicle->vehicleStatus != VehicleStatus::Player) return;
    // A scene with nothing to chase (no "MardPolice") keeps its police car in the traffic.
    if (!GameObject::FindWithTag("MardPolice")) return;
    // Keeps the traffic's own removal from taking the car away in the middle of a chase;
    // stopscript destroys it instead.
    if (auto* selfDestruct = GetComponent<SelfDestruct>()) selfDestruct->SetEnabled(false);
    if (migalkeq) migalkeq->SetActive(true);
    if (PoliceSound) PoliceSound->Play();
    Invoke("miacnox", 2.0f);
    activ2 = true;
    if (state == State::Waiting) state = State::Triggered;
}

void CopVsCar::miacnox() { SetEnabled(true); }

void CopVsCar::Start() {
    if (GameObject* music = GameObject::FindWithTag("CarMusic")) {
        Music = music;
        // The car radio goes quiet for the chase's own music.
        for (AudioSource* radio : music->GetComponentsInChildren<AudioSource>()) radio->Stop();
    }
    if (GameObject* action = GameObject::FindWithTag("ActionMusic")) PoliceActionMusic = action->GetComponent<AudioSource>();
    if (GameObject* effect = GameObject::FindWithTag("PoliceArest")) PoliceArest = effect->GetComponent<Animator>();
    ArrestedDialog = GameObject::FindWithTag("Arrested");
    target = GameObject::FindWithTag("MardPolice");
    activ2 = false;
    // The chase drives the body itself: traffic driving would pull against it.
    if (auto* vehicle = GetComponent<AIVehicle>()) vehicle->SetStatus(VehicleStatus::EmptyOn);
    if (AudioSource* music = PoliceActionMusic.Get()) {
        music->Play();
        if (auto* fader = music->GetComponent<Animator>()) fader->Play("AudioMinus 0");
    }
    // Set before the target check, because stopscript below may replace it with GivenUp.
    state = State::Chasing;
    Trace::Event("chaseStarted", {{"police", Name()}});
    if (!target.Get()) {
        // What it was set on has gone in the two seconds since: it gives up at once.
        Log::Warning("[Police]: nothing tagged \"MardPolice\" to chase");
        stopscript();
    }
}

void CopVsCar::PlayEffect(std::string_view stateName) {
    if (Animator* a = PoliceArest.Get()) a->Play(stateName);
}

void CopVsCar::FixedUpdate() {
    Rigidbody* body = mybody.Get();
    const GameObject* chased = target.Get();
    if (!body || !chased) return;
    // An assignment, so it replaces whatever else was frozen: during the chase only the height is
    // held.
    body->constraints = RigidbodyConstraints::FreezePositionY;
    const Vector3 away = transform()->Position() - chased->transform()->Position();
    const float length = Vec3::Magnitude(away);
    // At almost no distance there is no direction to take; a zero u gives no turn and avoids
    // dividing by zero.
    const Vector3 u = length <= 0.00001f ? Vector3(0.0f) : away / length;
    const Vector3 f = transform()->Forward();
    // The y part of the cross product of u and f, so the turn grows with the sine of the angle to
    // the target. Facing +z with the target 10 units away on +x, u is (-1, 0, 0) and the result is
    // rotatingSpeed * 1, a turn towards +x; with the target straight ahead it is 0.
    body->SetAngularVelocity({0.0f, rotatingSpeed * (u.z * f.x - u.x * f.z), 0.0f});
    body->SetVelocity(f * speed);

    distance = length;
    if (distance < kArrestDistance) {
        // Played only on a change of effect, so the animation is not restarted at every physics
        // step.
        if (effect != 1) PlayEffect("PoliceEffectTrue");
        effect = 1;
        // One arrest pending at a time: it is not put off by every step spent close.
        if (!arrestPending) {
            Invoke("Arrested", kArrestDelay);
            arrestPending = true;
        }
    }
    // From 14 to 30 units a pending arrest runs on: dropping back to 20 does not stop its 25
    // seconds, while 31 cancels it and coming close again starts the full delay anew.
    if (distance > kEscapeDistance) {
        CancelInvoke("Arrested");
        arrestPending = false;
        // Given up on from the first step this far away; coming back does not undo it.
        if (!givingUp) {
            Invoke("stopscript", kGiveUpDelay);
            givingUp = true;
        }
    }
    if (distance > kLostDistance) {
        if (effect != 2) PlayEffect("PoliceEffect");
        effect = 2;
    }
}

// Does not end the chase. With the flag cleared, a car that is still close schedules another
// arrest at the next physics step.
void CopVsCar::Arrested() {
    arrestPending = false;
    if (GameObject* dialog = ArrestedDialog.Get())
        if (auto* animator = dialog->GetComponent<Animator>()) animator->SetEnabled(true);
    Trace::Event("arrested", {{"by", "police"}, {"police", Name()}});
}

// Ends the chase for good. The car stays for ten more seconds, so the pending arrest is cancelled
// to keep it from firing in that time, disabling stops the steering, and GivenUp makes
// OnTriggerEnter ignore the player.
void CopVsCar::stopscript() {
    PlayEffect("PoliceEffect");
    effect = 2;
    Destroy(gameObject(), 10.0f);
    if (AudioSource* music = PoliceActionMusic.Get())
        if (auto* fader = music->GetComponent<Animator>()) fader->Play("AudioMinus");
    if (migalkeq) migalkeq->SetActive(false);
    if (PoliceSound) PoliceSound->Stop();
    if (Rigidbody* body = mybody.Get()) body->constraints = RigidbodyConstraints::None;
    CancelInvoke("Arrested");
    arrestPending = false;
    SetEnabled(false);
    state = State::GivenUp;
    Trace::Event("chaseGivenUp", {{"police", Name()}});
}
