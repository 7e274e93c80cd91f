/*
 * Moves the player between walking and flying by switching two sets of objects in opposite
 * directions. The delayed methods schedule a step by name, and the steps all end in Board or
 * Leave, which differ only by their arguments. The private flag flown guards both: Board runs only
 * while it is false, Leave only while it is true. Start puts the flight side in its off state, the
 * same one Leave returns to.
 */
#include "city/story/Helicopter.h"

#include <typeinfo>

#include "city/onfoot/CameraScript1.h"
#include "city/onfoot/CameraScript2.h"
#include "city/story/StoryBodies.h"
#include "platform/anim/Animator.h"
#include "platform/app/Trace.h"
#include "platform/audio/AudioSource.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/kits/helicopter/HelicopterRotor.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.Get()) go->SetActive(on);
}
void EnableSound(const char* name) {
    if (engine::GameObject* go = engine::GameObject::Find(name))
        if (auto* s = go->GetComponent<engine::AudioSource>()) s->SetEnabled(true);
}
}  // namespace

void Helicopter::Start() {
    Show(Door, false);
    state = true;
    if (engine::GameObject* pivot = MyPivot.Get()) animPivot = pivot->GetComponentInChildren<engine::Animator>(true);
    SwitchFlight(false);
    Show(Heliccam, false);
    Show(Helicsound, false);
    Show(helnel, false);
    // An assigned defaultCamera is kept; the rig's orbit camera only fills an empty field.
    if (!defaultCamera)
        if (engine::GameObject* rig = Heliccam.Get()) defaultCamera = rig->GetComponent<engine::OrbitCamera>();
}

// Does nothing when Start found no animator under MyPivot, so volumes without a figure can call it
// freely.
void Helicopter::PlayPivot(const char* s) {
    if (engine::Animator* a = animPivot.Get()) a->Play(s);
}

void Helicopter::OnTriggerEnter(engine::Collider* other) {
    if (!story::TaggedBody(other, {"dambul"})) return;
    switch (trgNumber) {
        case 1:
            PlayPivot("Girl xar@ 0");
            EnableSound("Triggaxjik");
            break;
        case 2:
            PlayPivot("sleep");
            if (engine::GameObject* walker = engine::GameObject::Find(kPlayerName))
                if (auto* capsule = walker->GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
            Show(Door, true);
            break;
        case 3:
        case 4: Show(Door, true); break;
        case 5:
            PlayPivot("female_Idle wall 0");
            EnableSound("Triggaxjik1");
            break;
        case 6:
            // The animator is switched on first, since a disabled one would not advance the state
            // played next.
            if (engine::Animator* a = animPivot.Get()) a->SetEnabled(true);
            PlayPivot("Rest 0");
            EnableSound("DogTrigger");
            break;
        default: break;
    }
}

void Helicopter::OnTriggerExit(engine::Collider*) { Show(Door, false); }

// The delayed pairs are func2 to func10, func3 to func5, func4 to func7 and func8 to func9. The
// flown flag is tested when the step runs, not when it is scheduled: two boarding buttons pressed
// within 0.4 s queue two steps, and the first to run decides the seat and cameras.
void Helicopter::func2() { Invoke("func10", kStepDelay); }
void Helicopter::func3() { Invoke("func5", kStepDelay); }
void Helicopter::func4() { Invoke("func7", kStepDelay); }
void Helicopter::func8() { Invoke("func9", kStepDelay); }

void Helicopter::func5() { Board(Seat::Upright, Cameras::Unchanged); }
void Helicopter::func7() { Board(Seat::AsSeat, Cameras::First); }
void Helicopter::func10() { Board(Seat::AsSeat, Cameras::Second); }
void Helicopter::func6() { Leave(true); }
void Helicopter::func9() { Leave(false); }

// Controls and rotor are switched together, so the helicopter cannot be steered with its rotor
// script off; either one may be absent.
void Helicopter::SwitchFlight(bool on) {
    engine::GameObject* heli = Helic.Get();
    if (!heli) return;
    if (auto* control = heli->GetComponent<engine::HelicopterControl>()) control->SetEnabled(on);
    if (auto* rotor = heli->GetComponent<engine::HelicopterRotor>()) rotor->SetEnabled(on);
}

// Sets the rig's three camera components in one call, so that Board can leave exactly one of them
// on. typeid compares exact types, so a component derived from either script is left alone, and
// the null check has to come before the dereference.
void Helicopter::SetCameras(bool defaultOn, bool firstOn, bool secondOn) {
    engine::GameObject* rig = Heliccam.Get();
    if (!rig) return;
    if (engine::Component* d = defaultCamera.Get()) d->SetEnabled(defaultOn);
    for (const auto& c : rig->Components()) {
        if (!c) continue;
        if (typeid(*c) == typeid(CameraScript1)) c->SetEnabled(firstOn);
        else if (typeid(*c) == typeid(CameraScript2)) c->SetEnabled(secondOn);
    }
}

// A missing player does not stop boarding: the helicopter side still switches on and flown is
// still set, so Leave can undo it.
void Helicopter::Board(Seat seat, Cameras cameras) {
    // Seated once: a second boarding step (two buttons pressed) must not seat the player again.
    if (flown) return;
    engine::GameObject* player = Mard.Get();
    SwitchFlight(true);
    Show(Heliccam, true);
    Show(Helicsound, true);
    Show(Mardbuttons, false);
    if (engine::GameObject* cam = Mardcamera.Get())
        if (auto* c = cam->GetComponent<engine::Camera>()) c->SetEnabled(false);
    if (player) {
        if (engine::Transform* parent = DroniMech.Get()) player->transform()->SetParent(parent);
        // Placed in world space after parenting, so the player starts exactly at the seat point
        // and from then on moves with the cabin. Seat::Upright takes the position only and ignores
        // the seat point's rotation.
        if (engine::Transform* at = DroneTransform.Get())
            player->transform()->SetPositionAndRotation(
                at->Position(), seat == Seat::Upright ? engine::Quaternion(1, 0, 0, 0) : at->Rotation());
        // Walking speed is cleared and the body made kinematic, so that physics does not pull the
        // player away from the parent that carries them.
        if (auto* body = player->GetComponent<engine::Rigidbody>()) {
            body->SetVelocity(engine::Vec3::zero);
            body->isKinematic = true;
        }
        if (auto* a = player->GetComponentInChildren<engine::Animator>()) a->Play(kSeatedState);
        if (auto* capsule = player->GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
    }
    Show(helnel, true);
    Show(jump, false);
    // Cameras::Unchanged matches neither test, so the rig keeps whichever cameras were on before.
    if (cameras == Cameras::First) SetCameras(false, true, false);
    else if (cameras == Cameras::Second) SetCameras(false, false, true);
    flown = true;
    engine::Trace::Event("helicopterBoarded", {{"helicopter", Helic ? Helic->Name() : gameObject()->Name()}});
}

void Helicopter::Leave(bool resetCamera) {
    if (!flown) return;
    engine::GameObject* player = Mard.Get();
    // The move to the get-out point comes while the player is still attached; without such a point
    // they get out where they sit.
    if (player)
        if (engine::Transform* out = kardinatfiqsich.Get()) player->transform()->SetPosition(out->Position());
    SwitchFlight(false);
    Show(Heliccam, false);
    Show(Helicsound, false);
    Show(Mardbuttons, true);
    if (engine::GameObject* cam = Mardcamera.Get())
        if (auto* c = cam->GetComponent<engine::Camera>()) c->SetEnabled(true);
    if (player) {
        player->SetActive(true);
        if (auto* body = player->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
        if (auto* a = player->GetComponentInChildren<engine::Animator>()) a->Play(kStandState);
        // The world position is noted before detaching and written back after, so the change of
        // parent cannot shift the player away from the get-out point.
        const engine::Vector3 at = player->transform()->Position();
        player->transform()->SetParent(nullptr);
        player->transform()->SetPosition(at);
        if (auto* capsule = player->GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(true);
    }
    if (engine::GameObject* heli = Helic.Get())
        if (auto* box = heli->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    Show(helnel, false);
    Show(jump, true);
    // Prepares the rig, already hidden here, for the next flight. After func6 the default camera
    // is on again and CameraScript1 is off; after func9 the choice made by Board stays, so a later
    // func5 boarding, which leaves the cameras unchanged, shows that same view.
    if (resetCamera) {
        if (engine::Component* d = defaultCamera.Get()) d->SetEnabled(true);
        if (engine::GameObject* rig = Heliccam.Get())
            for (const auto& c : rig->Components())
                if (c && typeid(*c) == typeid(CameraScript1)) c->SetEnabled(false);
    }
    flown = false;
    engine::Trace::Event("helicopterLeft", {});
}
