/*
 * Runs a timed opening mission as a chain of steps, many of which start the next by Invoke. The
 * instance with trgNumber 0 owns the story: its Start begins the chain and its Update counts the
 * time down. Instances with another number act as trigger volumes, which look that one up through
 * Story and change its objects or start its steps. Volume 1 leads to func3, volume 2 sets
 * swimming, and volume 3 starts func7, func9 and func18, which hold the drone until func14 lets it
 * go.
 */
#include "city/intro/GameStart1.h"

#include <cmath>

#include "city/core/CityPrefs.h"
#include "city/flow/HubLoader.h"
#include "city/flow/LoadStarter2.h"
#include "city/onfoot/ThirdPersonCharacter.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// The hashes are taken from the animator parameter names, so a parameter renamed in the controller
// has to be renamed here too.
constexpr int kDubl2 = Animator::StringToHash("Dubl2");
constexpr int kIsJumping = Animator::StringToHash("IsJumping");
constexpr int kSwiming = Animator::StringToHash("Swiming");

void Show(const Ref<GameObject>& object, bool on) {
    if (GameObject* go = object.Get()) go->SetActive(on);
}

// Accepts a collider on the tagged object itself, or one whose rigidbody sits on it, which covers
// colliders on child objects.
bool IsPlayer(const Collider* other) {
    if (!other) return false;
    if (other->gameObject()->CompareTag("dambul")) return true;
    const Rigidbody* body = other->attachedRigidbody();
    return body && body->gameObject()->CompareTag("dambul");
}

HelicopterControl* Control(const Ref<GameObject>& drone) {
    GameObject* d = drone.Get();
    return d ? d->GetComponent<HelicopterControl>() : nullptr;
}

void SetTouch(const Ref<GameObject>& drone, bool on) {
    if (HelicopterControl* c = Control(drone)) c->mobile_turned_on = on;
}

template <class T>
void EnableOn(const Ref<GameObject>& object, bool on) {
    if (GameObject* go = object.Get())
        if (auto* c = go->GetComponent<T>()) c->SetEnabled(on);
}

}  // namespace

GameStart1* GameStart1::Story() {
    for (GameStart1* g : FindObjectsOfType<GameStart1>())
        if (g->trgNumber == 0) return g;
    return nullptr;
}

Animator* GameStart1::CameraAnimator() const {
    GameObject* cam = MardCam.Get();
    return cam ? cam->GetComponent<Animator>() : nullptr;
}

void GameStart1::SetCameraOrbit(bool on) { EnableOn<OrbitCamera>(MardCam, on); }
void GameStart1::SetCameraVignette(bool on) { EnableOn<Vignette>(MardCam, on); }

void GameStart1::Start() {
    // The volumes only hand on what they start; the story runs once, on its own instance.
    if (trgNumber != 0) return;
    Step("start");
    if (GameObject* music = ActionMusic.Get())
        if (auto* source = music->GetComponent<AudioSource>()) source->Play();
    if (GameObject* mard = Mard.Get())
        if (auto* a = mard->GetComponent<Animator>()) a->Play("Sitting Idle (1)");
    if (GameObject* t = timeText.Get())
        if (auto* label = t->GetComponentInChildren<ui::Text>(true)) countdownText = label;
    if (GameObject* d = GameObject::FindWithTag("Player")) Drone = d;
    if (GameObject* d = GameObject::FindWithTag("Stone")) DroneTarget = d;
    if (GameObject* d = GameObject::FindWithTag("Finish")) AnimGo = d;
    SetCameraOrbit(false);
    if (GameObject* pivot = MyPivot.Get())
        if (auto* a = pivot->GetComponent<Animator>()) animPivot = a;
    Show(Button, false);
    // Counted from Start, func4 comes at 15 seconds, func5 at 22.5, func6 at 23.7 and func8 at
    // 35.7.
    Invoke("func4", 15.0f);
}

void GameStart1::Update() {
    if (trgNumber != 0) return;
    const GameObject* t = timeText.Get();
    // Time runs only while the text is active, so hiding it stops the countdown.
    if (t && t->ActiveInHierarchy()) {
        currntTime -= Time::deltaTime;
        // Rounded to the nearest second: 9.6 shows as 10 and 0.4 as 0, a little before the time is
        // really out.
        if (ui::Text* label = countdownText.Get()) label->text = std::to_string(std::lround(currntTime));
    }
    // Out of time: the mission has failed, and stays failed every frame after.
    if (currntTime <= 0.0f) {
        failed = true;
        Show(MissionFailed, true);
        Show(Button, false);
        Show(timeText, false);
        SetCameraVignette(true);
    }
}

void GameStart1::func4() {
    Step("func4");
    if (Animator* a = CameraAnimator()) a->SetBool(kDubl2, false);
    Invoke("func5", 7.5f);
}

void GameStart1::func5() {
    Step("func5");
    currntTime = StartingTime;
    if (Animator* a = CameraAnimator()) a->SetBool(kDubl2, true);
    Invoke("func6", 1.2f);
}

void GameStart1::func6() {
    Step("func6");
    Show(Buttonskizb, true);
    if (ui::Text* label = countdownText.Get())
        if (auto* a = label->GetComponent<Animator>()) a->Play("Time Anim");
    Show(Text2, true);
    Invoke("func8", 12.0f);
}

void GameStart1::func8() {
    Step("func8");
    Show(Text2, false);
}

void GameStart1::func1() {
    Step("func1");
    Show(Buttonskizb, false);
    if (Animator* a = animPivot.Get()) a->Play("Sitting Idle2");
    if (Animator* a = CameraAnimator()) a->Play("camera Anim 3");
    // Start turned the orbit off; it stays off for these 1.9 seconds, so that it does not steer
    // against the camera animation.
    Invoke("func2", 1.9f);
}

void GameStart1::func2() {
    Step("func2");
    SetCameraOrbit(true);
    Show(Button, true);
}

void GameStart1::OnTriggerEnter(Collider* other) {
    if (trgNumber == 0 || !IsPlayer(other)) return;
    GameStart1* story = Story();
    if (!story) return;
    switch (trgNumber) {
        case 1:
            // Invoked on the story and not on this volume, because func3 works with the references
            // of the instance it runs on.
            story->Invoke("func3", 1.0f);
            if (Animator* a = story->animPivot.Get()) a->SetBool(kIsJumping, true);
            break;
        case 2:
            if (GameObject* mard = story->Mard.Get()) {
                // The swimming height lasts until the player leaves volume 2, where OnTriggerExit
                // puts the standing height back.
                if (auto* capsule = mard->GetComponent<CapsuleCollider>()) capsule->height = kSwimHeight;
                // No footsteps while swimming.
                if (auto* walker = mard->GetComponent<ThirdPersonCharacter>()) walker->footsSoundActive = false;
            }
            if (Animator* a = story->animPivot.Get()) a->SetBool(kSwiming, true);
            break;
        case 3:
            // Stays off until func15 turns it on again, 3 seconds after func14 has released the
            // drone.
            if (BoxCollider* box = story->boxCol.Get()) box->SetEnabled(false);
            if (Animator* a = story->mutbaceffect.Get()) a->Play("Mtecucich 0 1");
            story->Invoke("func7", 0.9f);
            break;
        default: break;
    }
}

void GameStart1::OnTriggerExit(Collider* other) {
    if (trgNumber == 0) return;
    GameStart1* story = Story();
    if (!story) return;
    if (IsPlayer(other))
        if (GameObject* mard = story->Mard.Get())
            if (auto* walker = mard->GetComponent<ThirdPersonCharacter>()) {
                // Leaving any of the volumes brings the footsteps back, but the height is reset by
                // volume 2 alone, the one that changed it.
                walker->footsSoundActive = true;
                // Out of the water the player stands at full height again, feet on the ground.
                if (trgNumber == 2)
                    if (auto* capsule = mard->GetComponent<CapsuleCollider>()) capsule->height = walker->StandingHeight();
            }
    if (Animator* a = story->animPivot.Get()) {
        a->SetBool(kSwiming, false);
        a->SetBool(kIsJumping, false);
    }
}

void GameStart1::func3() {
    Step("func3");
    if (Animator* a = BlurEffect.Get()) a->Play("BlurEffect");
    Show(Water, true);
    if (AudioSource* s = AudioJlmp.Get()) s->Play();
    Show(WaterEffect, true);
}

// Pins the drone to its target. Both must exist, or nothing is changed. As a child at local zero
// it follows the target, and a kinematic body without gravity is not pulled away by the physics.
void GameStart1::HoldDrone() {
    GameObject* drone = Drone.Get();
    GameObject* target = DroneTarget.Get();
    if (!drone || !target) return;
    drone->transform()->SetParent(target->transform(), true);
    drone->transform()->SetLocalPosition({0, 0, 0});
    drone->transform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
    if (auto* body = drone->GetComponent<Rigidbody>()) {
        body->isKinematic = true;
        body->useGravity = false;
        body->constraints = RigidbodyConstraints::FreezeRotation;
    }
}

void GameStart1::func7() {
    Step("func7");
    HoldDrone();
    SetTouch(Drone, false);
    Show(CineCam, true);
    EnableOn<Camera>(MardCam, true);
    EnableOn<BoxCollider>(AnimGo, false);
    EnableOn<Renderer>(Punkt2, true);
    EnableOn<BoxCollider>(Punkt2, true);
    Invoke("func9", 0.5f);
}

void GameStart1::func9() {
    Step("func9");
    SetTouch(Drone, true);
    Invoke("func18", 0.2f);
}

void GameStart1::func18() {
    Step("func18");
    // Held a second time, which puts the drone back on the target if it moved after func7.
    HoldDrone();
    if (HelicopterControl* c = Control(Drone)) c->SetEnabled(false);
    Show(ui, false);
}

// Undoes the hold step by step: parent, control, physics, camera and touch. Constraints have to go
// back to None because HoldDrone froze the rotation.
void GameStart1::func14() {
    Step("func14");
    if (GameObject* drone = Drone.Get()) {
        drone->transform()->SetParent(nullptr, true);
        if (auto* c = drone->GetComponent<HelicopterControl>()) c->SetEnabled(true);
        if (auto* body = drone->GetComponent<Rigidbody>()) {
            body->isKinematic = false;
            body->detectCollisions = true;
            body->constraints = RigidbodyConstraints::None;
            body->useGravity = true;
        }
    }
    Show(CineCam, false);
    SetTouch(Drone, true);
    EnableOn<BoxCollider>(AnimGo, true);
    Invoke("func15", 3.0f);
}

void GameStart1::func15() {
    Step("func15");
    if (BoxCollider* box = boxCol.Get()) box->SetEnabled(true);
}

void GameStart1::func16() {
    Step("func16");
    if (GameObject* girl = Girl.Get())
        if (auto* a = girl->GetComponent<Animator>()) a->Play(kGirlJump);
    EnableOn<Animator>(GirlPrkvox, true);
}

void GameStart1::func17() {
    Step("func17");
    // With the text hidden, Update stops counting, so a mission finished with time left can no
    // longer run out.
    Show(timeText, false);
    if (GameObject* t = Text3.Get()) Destroy(t, 6.0f);
    Invoke("func10", 10.0f);
    Show(Button, false);
}

void GameStart1::func10() {
    Step("func10");
    SetCameraVignette(true);
    Show(Gotostreet, true);
}

// Writes the same scene to the loader's static name and to the preferences, so that the value in
// memory and the saved one agree.
void GameStart1::SaveNextScene() {
    LoadStarter2::sceneName = HubLoader::kMenuScene;
    PlayerPrefs::SetString(CityPrefs::FirstSceneName.name, HubLoader::kMenuScene);
}

void GameStart1::func11() {
    Step("func11");
    if (Animator* a = mutbaceffect.Get()) a->Play("Mtecucich 1");
    Show(Gotostreet, false);
    Invoke("func12", 3.0f);
}

void GameStart1::func12() {
    Step("func12");
    SceneManager::LoadScene("DepiStart");
}

void GameStart1::func13() {
    Step("func13");
    // Loading the index of the active scene starts that same scene again from its beginning.
    SceneManager::LoadScene(SceneRegistry::IndexOf(SceneManager::ActiveSceneName()));
}
