/*
 * Answers the scene's buttons by setting the global time scale, loading scenes and switching
 * objects and components on or off. Normal speed here is kGameSpeed, not 1, so the ways out of
 * slow motion go back to that. The bath stands apart: a two-way switch on `state`, where the
 * clothes gathered on the way in are the ones shown again on the way out.
 */
#include "city/onfoot/But.h"

#include "platform/anim/Animator.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/loading/Initialiser.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ImageEffects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {
// Where the player lies in the bath and stands beside it again, in the flat.
const Vector3 kInBath{-8.927f, -1.01f, 6.956f}, kInBathEuler{16.17f, 124.7f, 0.0f};
const Vector3 kOutOfBath{-7.490509f, -1.359097f, 5.161824f}, kOutOfBathEuler{0.0f, 155.666f, 0.0f};

void Show(const Ref<GameObject>& object, bool on) {
    if (GameObject* go = object.Get()) go->SetActive(on);
}
}  // namespace

// The time scale is global, and rlod1, pilot and startGame load without touching it; a hub in the
// new scene sets it here, even after slow motion.
void But::Start() {
    if (GameObject* drone = GameObject::FindWithTag("Player")) Drone = drone;
    Time::timeScale = kGameSpeed;
}

void But::rlod1() { SceneManager::LoadSceneAsync(SceneManager::ActiveSceneName()); }
void But::pilot() { SceneManager::LoadScene(3); }
void But::startGame() { SceneManager::LoadScene(1); }

void But::exitGame() {
    Time::timeScale = kGameSpeed;
    Application::Quit();
}

void But::Continue() {
    Time::timeScale = kGameSpeed;
    // Looked up on the hub's own object, so a Vignette sitting elsewhere is left as it is.
    if (auto* vignette = GetComponent<Vignette>()) vignette->SetEnabled(false);
    Show(menuCanvas, false);
    Show(Canvas, true);
}

void But::SlowMotion() { Time::timeScale = kSlowMotion; }
void But::SlowMotionOff() { Time::timeScale = kGameSpeed; }

void But::SetOwnBool(const char* name, bool value) {
    if (auto* animator = GetComponent<Animator>()) animator->SetBool(name, value);
}
void But::CamButtonUp() { SetOwnBool("UpDown", true); }
void But::CamButtonUp2() { SetOwnBool("UpDown", false); }
void But::CamBrake() { SetOwnBool("Brake", true); }
void But::CamBrake2() { SetOwnBool("Brake", false); }

// Not cancelled by Continue: a menu asked for is a menu given.
void But::MENU() { Invoke("func1", kMenuDelay); }

// Run by name when MENU's delay is over, so the name has to match both the string there and the
// ENGINE_METHODS entry.
void But::func1() {
    Time::timeScale = kGameSpeed;
    SceneManager::LoadScene("DepiStart");
}

void But::Depi_City() {
    // The start-up object's music would otherwise play on over the city.
    if (auto* initialiser = FindObjectOfType<Initialiser>())
        for (AudioSource* source : initialiser->GetComponentsInChildren<AudioSource>(true)) Destroy(source);
    SceneManager::LoadScene("Depi City");
}

void But::SetDroneTouch(bool on) {
    if (GameObject* drone = Drone.Get())
        if (auto* control = drone->GetComponent<HelicopterControl>()) control->mobile_turned_on = on;
}

// Slow motion that also takes the helicopter's touch control away. It pairs with BuSlowMotionOff:
// SlowMotionOff would bring back the speed but leave the touch control off.
void But::BuSlowMotion() {
    SetDroneTouch(false);
    Time::timeScale = kSlowMotion;
}

void But::BuSlowMotionOff() {
    SetDroneTouch(true);
    Time::timeScale = kGameSpeed;
}

// `state` starts true, so the first call puts the figure in the bath and the second takes it out.
// Without a figure it returns before `state` changes, and the next call tries the same way again.
void But::LoxanalFunc() {
    GameObject* figure = menuCanvas.Get();
    if (!figure) {
        Log::Warning("[But]: the bath has no figure to put in it");
        return;
    }
    auto* animator = figure->GetComponent<Animator>();
    auto* body = figure->GetComponent<Rigidbody>();
    if (state) {
        if (animator) animator->Play(kBathState);
        figure->transform()->SetPosition(kInBath);
        figure->transform()->SetEulerAngles(kInBathEuler);
        // Kinematic while lying there, or gravity and contacts would move the figure off the pose
        // just set.
        if (body) body->isKinematic = true;
        Show(Canvas, false);
        // Exactly these come back out of the bath, whatever is tagged later.
        Cloths.clear();
        for (GameObject* cloth : GameObject::FindGameObjectsWithTag("Cloth")) {
            Cloths.emplace_back(cloth);
            cloth->SetActive(false);
        }
        state = false;
    } else {
        for (const auto& cloth : Cloths) Show(cloth, true);
        Show(Canvas, true);
        if (body) body->isKinematic = false;
        if (animator) animator->Play(kStandState);
        figure->transform()->SetPosition(kOutOfBath);
        figure->transform()->SetEulerAngles(kOutOfBathEuler);
        state = true;
    }
}
