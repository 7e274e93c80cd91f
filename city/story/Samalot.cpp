/*
 * Takes the player from the ground into an aeroplane and out again by switching objects and
 * components on and off. The path is func3, then func5 after a delay, then func6, and func7 after
 * another delay. The flags boarding, flying and left guard each step against repeats, and left is
 * never cleared, so the path runs once per object.
 */
#include "city/story/Samalot.h"

#include "city/story/StoryBodies.h"
#include "platform/anim/Animator.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/kits/aircraft/AircraftAudio.h"
#include "platform/kits/aircraft/AircraftLandingGear.h"
#include "platform/kits/aircraft/AircraftSurfaceAnimator.h"
#include "platform/kits/aircraft/AircraftUserControl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace {
// An empty reference is skipped, so a scene may leave out any of these objects.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.Get()) go->SetActive(on);
}
// A plane without the component T is left as it is.
template <class T>
void Switch(engine::GameObject* plane, bool on) {
    if (T* c = plane->GetComponent<T>()) c->SetEnabled(on);
}
}  // namespace

void Samalot::Start() {
    Show(Door, false);
    Show(HelicButton, false);
    Show(Heliccam, false);
    if (engine::GameObject* plane = Helic.Get()) {
        Switch<engine::AircraftSurfaceAnimator>(plane, false);
        Switch<engine::AircraftAudio>(plane, false);
        Switch<engine::AircraftLandingGear>(plane, false);
        // A kinematic body is not moved by forces or gravity, so the parked plane stays put until
        // func5 releases it.
        if (auto* body = plane->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    }
    Show(Particl, false);
    Show(helnel, false);
}

void Samalot::OnTriggerEnter(engine::Collider* other) {
    // Only a volume numbered 1 shows the door, and no longer once the plane has been left.
    if (trgNumber == 1 && !left && story::TaggedBody(other, {"dambul"})) Show(Door, true);
}

void Samalot::OnTriggerExit(engine::Collider*) { Show(Door, false); }

void Samalot::SwitchPlane(bool on) {
    engine::GameObject* plane = Helic.Get();
    if (!plane) return;
    Switch<engine::AircraftSurfaceAnimator>(plane, on);
    Switch<engine::AircraftAudio>(plane, on);
    Switch<engine::AircraftLandingGear>(plane, on);
    Switch<engine::AircraftUserControl>(plane, on);
}

void Samalot::func3() {
    // A second press while the door opens, or once in the air, would seat the player twice.
    if (boarding || flying || left || !Helic) return;
    boarding = true;
    engine::GameObject* plane = Helic.Get();
    if (auto* a = plane->GetComponentInChildren<engine::Animator>(true)) {
        a->Play(kBoardState);
    } else if (!toldNoAnimator) {
        // Remembered so that the warning is logged once, however often boarding is tried.
        toldNoAnimator = true;
        engine::Log::Warning("[Aeroplane]: \"" + plane->Name() + "\" has no animator for its boarding state \"" +
                             kBoardState + "\"; it is boarded without it");
    }
    Invoke("func5", kBoardDelay);
}

void Samalot::func5() {
    engine::GameObject* plane = Helic.Get();
    // Cleared before the checks, so a boarding that stops here does not block a later press of
    // func3.
    boarding = false;
    if (!plane || flying || left) return;
    // While flown, the plane stands in for the player: MissionSystem accepts the "Player" tag, so
    // the plane can reach waypoint points. func6 takes the tag away again.
    plane->SetTag("Player");
    SwitchPlane(true);
    if (auto* body = plane->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    Show(Heliccam, true);
    Show(Mardcamera, false);
    Show(Mardbuttons, false);
    Show(Mard, false);
    Show(helnel, true);
    Show(HelicButton, true);
    flying = true;
    engine::Trace::Event("aeroplaneBoarded", {{"plane", plane->Name()}});
}

void Samalot::func6() {
    if (!flying || left) return;
    // Both flags change before anything else, so a second press returns at the check above and
    // func3 refuses to board again.
    flying = false;
    left = true;
    SwitchPlane(false);
    engine::Time::timeScale = kBailOutTimeScale;
    Show(Particl, true);
    Show(Heliccam, false);
    if (engine::GameObject* player = Mard.Get()) {
        // The player is moved while still hidden and appears at the get-out point only when shown
        // below. Zeroing the velocity keeps earlier motion from carrying over.
        if (engine::Transform* out = kardinatfiqsich.Get()) player->transform()->SetPosition(out->Position());
        if (auto* body = player->GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vec3::zero);
    }
    Show(Mardcamera, true);
    Show(Mardbuttons, true);
    Show(Mard, true);
    Show(helnel, false);
    Show(HelicButton, false);
    Show(Gmpun, true);
    if (engine::GameObject* plane = Helic.Get()) plane->SetTag("Untagged");
    Invoke("func7", 1.0f);
    engine::Trace::Event("aeroplaneLeft", {});
}

void Samalot::func7() {
    // The plane gets a further delay of 2 after the 1 that led here, while the door goes at once.
    if (engine::GameObject* plane = Helic.Get()) engine::Destroy(plane, 2.0f);
    if (engine::GameObject* door = Door.Get()) engine::Destroy(door);
    // Ends the slow motion of 0.3 set by func6; the game's own pace is 1.4, not 1.
    engine::Time::timeScale = kGameTimeScale;
}
