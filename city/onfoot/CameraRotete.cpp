/*
 * Plays the home's scripted moments mainly through the girl's Animator, which Start fetches once
 * from MyPivot. Volumes pick their part by trgNumber, while the func steps are exposed by name;
 * func7 books func8 and func9 books func10 after a delay. `state` is one flag per instance, shared
 * by the toggles, func6, func7 and func10, so what one step leaves there decides what another
 * does. Sounds are found by object name, and a missing one is skipped without stopping the step.
 */
#include "city/onfoot/CameraRotete.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace engine;

namespace {
// Where the player stands by the bedroom, where the girl comes to when called and where she sits.
const Vector3 kMardByTheDoor{19.17617f, -1.244489f, -12.71165f}, kMardByTheDoorEuler{6.114f, -180.0f, 0.003f};
const Vector3 kGirlCalled{-6.91f, -1.12f, 1.97f}, kGirlCalledEuler{2.044f, -264.27f, 1.09f};
const Vector3 kGirlSeat{-0.42f, -1.092f, -2.89f}, kGirlSeatEuler{2.044f, 95.73f, 1.09f};
constexpr float kGirlHeight = 1.6f;
constexpr float kCameraRight = 0.32f, kSeatedLook = 1.36f, kStandingLook = 1.87f;

// The tag may sit on the collider's own object or on that of the body it belongs to, so an
// untagged limb collider still counts as the player.
bool IsPlayer(const Collider* other) {
    if (!other) return false;
    const GameObject* who = other->gameObject();
    if (who->CompareTag("Player") || who->CompareTag("dambul")) return true;
    const Rigidbody* body = other->attachedRigidbody();
    return body && (body->gameObject()->CompareTag("Player") || body->gameObject()->CompareTag("dambul"));
}

void EnableSound(const char* name) {
    if (AudioSource* s = CameraRotete::NamedSound(name)) s->SetEnabled(true);
}
void PlaySound(const char* name) {
    if (AudioSource* s = CameraRotete::NamedSound(name)) s->Play();
}
}  // namespace

// One set for all instances, so a name missing for several volumes is still logged once until
// ResetMissingSounds clears it.
std::set<std::string>& CameraRotete::MissingSounds() {
    static std::set<std::string> names;
    return names;
}

void CameraRotete::ResetMissingSounds() { MissingSounds().clear(); }

// Searches afresh on each call, so a sound object that turns up later is found even after its
// absence was logged. An object without an AudioSource counts as missing too.
AudioSource* CameraRotete::NamedSound(const char* name) {
    if (GameObject* go = GameObject::Find(name))
        if (auto* source = go->GetComponent<AudioSource>()) return source;
    // A trigger walked through again and again must not fill the log (nor the mailed reports).
    if (MissingSounds().insert(name).second)
        Log::Warning(std::string("[CameraRotete]: no sound object \"") + name + "\"; its sound is skipped");
    return nullptr;
}

void CameraRotete::Start() {
    Show(Door, false);
    state = true;
    if (GameObject* girl = MyPivot.Get())
        if (auto* a = girl->GetComponent<Animator>()) animPivot = a;
    if (GameObject* rig = MyPivot2.Get())
        if (auto* a = rig->GetComponent<Animator>()) animPivot2 = a;
}

void CameraRotete::Show(const Ref<GameObject>& object, bool on) {
    if (GameObject* go = object.Get()) go->SetActive(on);
}

void CameraRotete::PlayGirl(const char* stateName) {
    if (Animator* a = animPivot.Get()) a->Play(stateName);
}

// Plays one of two animations and flips `state`: from true, func3 plays "Open Door" and leaves
// false, so its next call plays "Close Door". The flip happens even when there is no animator.
void CameraRotete::PlayToggle(const char* whenTrue, const char* whenFalse) {
    PlayGirl(state ? whenTrue : whenFalse);
    state = !state;
}

void CameraRotete::SetCameraOffset(float height) {
    if (GameObject* rig = MyPivot2.Get())
        if (auto* orbit = rig->GetComponent<OrbitCamera>()) orbit->targetOffset = {kCameraRight, height, 0.0f};
}

void CameraRotete::OnTriggerEnter(Collider* other) {
    if (!IsPlayer(other)) return;
    switch (trgNumber) {
        case 2: PlayGirl("female_sitt-s-loop 0"); break;
        case 3: Show(Door, true); break;
        case 4:
            EnableSound(kTriggaxjik);
            PlayGirl("girl_idle1 0 1");
            break;
        case 5:
            EnableSound(kTriggaxjik1);
            PlayGirl("female_Idle wall 0");
            break;
        case 6:
            // Enabled before PlayGirl, since a disabled animator would not move on into the new
            // pose.
            if (Animator* a = animPivot.Get()) a->SetEnabled(true);
            EnableSound(kDogTrigger);
            PlayGirl("Rest 0");
            break;
        default: break;
    }
}

void CameraRotete::OnTriggerExit(Collider*) { Show(Door, false); }

void CameraRotete::func3() {
    PlaySound(kOpenDoorSound);
    PlayToggle("Open Door", "Close Door");
}

void CameraRotete::func4() {
    PlaySound(kParSound);
    PlayToggle("Take", "Take 0");
}

void CameraRotete::func5() {
    PlaySound(kNstelSound);
    PlayToggle("13_03", "Grounded");
}

// Toggles like PlayToggle, but with a move on one side only: the player figure is put by the door
// before "Running", and the way back to "Grounded" leaves it where it is.
void CameraRotete::func6() {
    if (state) {
        if (GameObject* mard = Mard.Get()) {
            mard->transform()->SetPosition(kMardByTheDoor);
            mard->transform()->SetEulerAngles(kMardByTheDoorEuler);
        }
        PlayGirl("Running");
        state = false;
    } else {
        PlayGirl("Grounded");
        state = true;
    }
}

// The `if` covers the rig's animation alone; func8 is booked a second later whatever `state` is.
void CameraRotete::func7() {
    if (state)
        if (Animator* a = animPivot2.Get()) a->Play("night");
    Invoke("func8", 1.0f);
}

// With its box off, this instance no longer reacts to the player through it. The girl is placed
// before her agent is switched on, because a running agent keeps its own position and would work
// against the move.
void CameraRotete::func8() {
    GirlCall = true;
    Show(Door, false);
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (GameObject* girl = MyPivot.Get()) {
        girl->transform()->SetPosition(kGirlCalled);
        girl->transform()->SetEulerAngles(kGirlCalledEuler);
        if (auto* agent = girl->GetComponent<NavMeshAgent>()) agent->SetEnabled(true);
    }
}

// Unlike func7, it starts the rig's animation whatever `state` is, and gives it half a second
// before func10 moves the girl in one jump.
void CameraRotete::func9() {
    if (Animator* a = animPivot2.Get()) a->Play("night");
    Invoke("func10", 0.5f);
}

void CameraRotete::func10() {
    PlayGirl("Sit_Hands");
    SetCameraOffset(kSeatedLook);
    if (GameObject* girl = MyPivot.Get()) {
        // With the capsule off nothing would hold her up, so gravity has to go off with it; func11
        // turns both on again.
        if (auto* body = girl->GetComponent<Rigidbody>()) body->useGravity = false;
        if (auto* capsule = girl->GetComponent<CapsuleCollider>()) {
            capsule->SetEnabled(false);
            capsule->height = kGirlHeight;
        }
        girl->transform()->SetPosition(kGirlSeat);
        girl->transform()->SetEulerAngles(kGirlSeatEuler);
    }
    // Leaves the toggles on their second animation: a func5 on this instance now plays "Grounded".
    state = false;
}

// Brings back the gravity, capsule and camera height that func10 changed. Her position and `state`
// are left alone, so she gets up from where she sits.
void CameraRotete::func11() {
    PlayGirl("Getup");
    SetCameraOffset(kStandingLook);
    if (GameObject* girl = MyPivot.Get()) {
        if (auto* body = girl->GetComponent<Rigidbody>()) body->useGravity = true;
        if (auto* capsule = girl->GetComponent<CapsuleCollider>()) {
            capsule->SetEnabled(true);
            capsule->height = kGirlHeight;
        }
    }
}

void CameraRotete::func12() {
    GirlCall = true;
    Show(GirlButtonCul, true);
}

// Shows the button once func8 or func12 has set GirlCall on this same instance, and hides it
// before that.
void CameraRotete::func13() { Show(GirlButtonCul, GirlCall); }

void CameraRotete::func14() { PlayToggle("ParkacVanna", "Grounded"); }
