/*
 * Makes one button both the way onto a ride and the way off it. The public entry points only name
 * the kind of ride; Toggle makes sure there is a player and then picks Board or Leave from state.
 * Board and Leave mirror each other, and what one changes on the player, the trigger and the ride,
 * the other puts back.
 */
#include "city/story/KaruselScript.h"

#include "city/rides/RideFreefall.h"
#include "city/rides/RideRiesenrad.h"
#include "city/story/StoryBodies.h"
#include "platform/anim/Animator.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.Get()) go->SetActive(on);
}
}  // namespace

void KaruselScript::Start() { state = true; }

void KaruselScript::OnTriggerEnter(engine::Collider* other) {
    if (trgNumber == 1 && story::TaggedBody(other, {"dambul"})) Show(Button, true);
}

void KaruselScript::OnTriggerExit(engine::Collider* other) {
    // While riding the button is the way off: the seat carrying the player out of the volume (or
    // the tower taking the player's capsule away) must not hide it.
    if (trgNumber == 1 && state && story::TaggedBody(other, {"dambul"})) Show(Button, false);
}

void KaruselScript::FuncKaliso() { Toggle(RideKind::Wheel); }

void KaruselScript::FuncKarusel1() { Toggle(RideKind::Tower); }

// Board and Leave use Mard without a null check, so they must be reached through here. The kind is
// not remembered between presses: a seat boarded through FuncKaliso must also be left through
// FuncKaliso, or SwitchRide looks for the other ride's component and the wheel keeps turning.
void KaruselScript::Toggle(RideKind kind) {
    // A seat placed before the player was (a streamed-in fairground) finds them when boarded.
    if (!Mard) Mard = engine::GameObject::FindWithTag("dambul");
    if (!Mard) {
        engine::Log::Warning("[Rides]: the seat on \"" + gameObject()->Name() + "\" has no rider: no player in the scene");
        return;
    }
    if (state) Board(kind);
    else Leave(kind);
}

// The ride moves only while its own component is enabled. The casts give both branches the common
// base type that the conditional expression needs.
void KaruselScript::SwitchRide(RideKind kind, bool on) {
    engine::GameObject* ride = Kaliso.Get();
    if (!ride) return;
    engine::Component* animator = kind == RideKind::Wheel ? static_cast<engine::Component*>(ride->GetComponent<RideRiesenrad>())
                                                          : static_cast<engine::Component*>(ride->GetComponent<RideFreefall>());
    if (animator) animator->SetEnabled(on);
    else engine::Log::Warning("[Rides]: \"" + ride->Name() + "\" has no ride animator to switch");
}

void KaruselScript::Board(RideKind kind) {
    engine::GameObject* player = Mard.Get();
    Show(TimeLineMiacum, true);
    Show(TimeLineHetMiacum, false);
    if (engine::Transform* seat = Target.Get()) {
        player->transform()->SetParent(seat);
        player->transform()->SetPositionAndRotation(seat->Position(), seat->Rotation());
    }
    // The rider is held on the seat: a body under gravity would drop out of a moving gondola.
    auto* body = player->GetComponent<engine::Rigidbody>();
    // Read before the body is changed, so Leave can restore it: a player who was already kinematic
    // stays so after the ride. Without a body it is false.
    wasKinematic = body && body->isKinematic;
    if (body) {
        body->isKinematic = true;
        body->SetVelocity(engine::Vec3::zero);
    }
    // Only the tower changes pose and capsule; on the wheel the player keeps both, so Leave has
    // the same condition.
    if (kind == RideKind::Tower) {
        if (auto* capsule = player->GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
        if (auto* a = player->GetComponentInChildren<engine::Animator>()) a->Play(kSitState);
    }
    Show(VirtCam, true);
    SwitchRide(kind, true);
    Show(Button, true);
    // The boarding volume is off for the whole ride, so passing through it again raises no further
    // trigger events; Leave turns it back on.
    if (engine::GameObject* t = Trigger.Get())
        if (auto* box = t->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    // From here the next press means Leave, and OnTriggerExit no longer hides the button.
    state = false;
    engine::Trace::Event("rideBoarded", {{"ride", Kaliso ? Kaliso->Name() : gameObject()->Name()}});
}

void KaruselScript::Leave(RideKind kind) {
    engine::GameObject* player = Mard.Get();
    Show(TimeLineHetMiacum, true);
    Show(TimeLineMiacum, false);
    // Detached first, so the ride no longer carries the player once they stand at the exit.
    // Without an exit point they remain where the seat was.
    player->transform()->SetParent(nullptr);
    if (engine::Transform* exit = AvartTarget.Get())
        player->transform()->SetPositionAndRotation(exit->Position(), exit->Rotation());
    if (auto* body = player->GetComponent<engine::Rigidbody>()) body->isKinematic = wasKinematic;
    if (kind == RideKind::Tower) {
        if (auto* a = player->GetComponentInChildren<engine::Animator>()) a->Play(kStandState);
        if (auto* capsule = player->GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(true);
    }
    if (engine::GameObject* t = Trigger.Get())
        if (auto* box = t->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    SwitchRide(kind, false);
    Show(VirtCam, false);
    // The button goes even if the exit lies inside the volume; a new trigger entry brings it back.
    Show(Button, false);
    state = true;
    engine::Trace::Event("rideLeft", {{"ride", Kaliso ? Kaliso->Name() : gameObject()->Name()}});
}
