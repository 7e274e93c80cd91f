/*
 * Plays a short opening once, then hands the camera to the player. Start caches the animators and
 * either calls func3 at once, when "FirstTime" is set, or starts the sitting animation and times
 * func4 and func3. func5 is the shorter way to the same end, and func3 is the handover that each
 * path reaches.
 */
#include "city/intro/GameStart.h"

#include "city/core/CityPrefs.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace engine;

namespace {
Animator* AnimatorOf(const Ref<GameObject>& object) {
    GameObject* go = object.Get();
    return go ? go->GetComponent<Animator>() : nullptr;
}
void Show(const Ref<GameObject>& object, bool on) {
    if (GameObject* go = object.Get()) go->SetActive(on);
}
}  // namespace

void GameStart::Start() {
    if (GameObject* cam = MardCam.Get())
        if (auto* orbit = cam->GetComponent<OrbitCamera>()) orbit->SetEnabled(false);
    if (Animator* a = AnimatorOf(MyPivot)) animPivot = a;
    if (Animator* a = AnimatorOf(MyPivot2)) animPivot2 = a;
    if (Animator* a = AnimatorOf(Girl)) animPivot1 = a;
    const auto key = CityPrefs::FirstTime.name;
    if (PlayerPrefs::GetInt(key, 0) != 0) {
        func3();
        return;
    }
    if (Animator* a = animPivot.Get()) a->Play("Sitting");
    // The pivot effect starts at 14.9 seconds and the handover follows at 15.4, half a second into
    // it.
    Invoke("func4", 14.9f);
    Invoke("func3", 15.4f);
    // Written at the start of the opening, so a visit left halfway still counts as the first.
    PlayerPrefs::SetInt(key, 1);
}

void GameStart::func4() {
    if (Animator* a = animPivot2.Get()) a->Play("Mtecucich 0");
}

void GameStart::func5() {
    if (Animator* a = animPivot2.Get()) a->Play("Mtecucich 0");
    Invoke("func3", 0.2f);
}

void GameStart::func3() {
    if (GameObject* cam = MardCam.Get()) {
        cam->transform()->SetRotation(Quat::Euler(6.114f, -23.839f, 0.003f));
        if (auto* orbit = cam->GetComponent<OrbitCamera>()) orbit->SetEnabled(true);
        if (auto* camera = cam->GetComponent<Camera>()) camera->SetEnabled(true);
    }
    Show(Skip, false);
    if (Animator* a = animPivot1.Get()) {
        a->Play(kGirlState);
    } else if (!warnedNoGirl) {
        // func3 can run more than once, through func5 and through the timer of Start, so the
        // warning is given once.
        warnedNoGirl = true;
        Log::Warning("[GameStart]: no girl's animator to play \"Girl xar@\" on; she stays as she is");
    }
    if (GameObject* boy = Boy.Get())
        if (auto* capsule = boy->GetComponent<CapsuleCollider>()) capsule->center = {0.0f, 0.8f, 0.0f};
    Show(FoniDzen, true);
    Show(Button, true);
    Show(Xar, false);
}
