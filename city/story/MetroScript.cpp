/*
 * Reacts to the player entering and leaving volumes, with trgNumber choosing the behaviour, and
 * separately moves its own object in Update. A ride runs from OnTriggerEnter to Board, which
 * stores the return point, starts the animations and schedules func1 for the arrival. The fade
 * volume likewise schedules func2, which loads the hub. Both are found by name through
 * ENGINE_METHODS. isClicked belongs to the moving floor alone and has no part in the ride.
 */
#include "city/story/MetroScript.h"

#include "city/core/CityPrefs.h"
#include "city/core/SaveSystem.h"
#include "city/story/StoryBodies.h"
#include "platform/anim/Animator.h"
#include "platform/app/Trace.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

void MetroScript::Start() {
    keyName = engine::PlayerPrefs::GetString(CityPrefs::Ashxar.name);
    Dambul = engine::GameObject::FindWithTag("dambul");
    TunelTexture = engine::GameObject::FindWithTag("Finish");
    if (engine::GameObject* fade = engine::GameObject::FindWithTag("Mtecucich")) mtecum = fade->GetComponent<engine::Animator>();
    // The player is moved only if the key has been saved and Trans is set; otherwise they stay
    // where the scene placed them.
    if (engine::PlayerPrefs::HasKey(CityPrefs::Ashxar.name))
        if (engine::GameObject* player = Dambul.Get(); player && Trans) player->transform()->SetPosition(Trans->Position());
}

// City 1 gives the upper town station and 2 the old town one. For other values `out` is left
// untouched, so callers must check the result before using it.
bool MetroScript::StationFor(int city, engine::Vector3& out) {
    if (city == 1) out = kUpperTownStation;
    else if (city == 2) out = kOldTownStation;
    else return false;
    return true;
}

void MetroScript::PlayTrain(const char* state) {
    if (engine::GameObject* train = Anim.Get())
        if (auto* a = train->GetComponentInChildren<engine::Animator>(true)) a->Play(state);
}

void MetroScript::PlayTunnel(const char* state, bool sound) {
    engine::GameObject* wall = TunelTexture.Get();
    if (!wall) return;
    if (auto* a = wall->GetComponent<engine::Animator>()) a->Play(state);
    if (sound)
        if (auto* s = wall->GetComponent<engine::AudioSource>()) s->Play();
}

void MetroScript::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* player = story::TaggedBody(other, {"dambul"});
    if (!player) return;
    switch (trgNumber) {
        case 1:
            PlayTrain(kArriveState);
            PlayTunnel(kTunnelStill, true);
            break;
        case 2: Board(); break;
        case 3:
            if (engine::Animator* fade = mtecum.Get()) fade->Play(kFadeState);
            // Stepping out and back in during the 2 s fade replays the fade but does not schedule
            // a second load.
            if (!IsInvoking("func2")) Invoke("func2", kFadeSeconds);
            break;
        case 4:
            if (engine::GameObject* b = button.Get()) b->SetActive(false);
            if (engine::GameObject* train = Anim.Get()) train->SetActive(true);
            break;
        default: break;
    }
}

void MetroScript::Board() {
    SaveSystem* save = SaveSystem::instance.Get();
    engine::Vector3 station;
    // Three outcomes: a city with a station stores and saves the new return point, a city without
    // one keeps the old point silently, and a missing SaveSystem logs a warning. The train leaves
    // in all three.
    if (save && StationFor(save->city, station)) {
        save->setPos(station);
        // Kept in the progress file too, so a restart mid-ride comes out at the same station.
        save->Save();
    } else if (!save) {
        engine::Log::Warning("[Metro]: no SaveSystem: the ride ends where the city starts");
    }
    PlayTrain(kLeaveState);
    PlayTunnel(kTunnelRushing, false);
    // As a child of the train, the player is carried along by its animation.
    if (engine::GameObject* player = Dambul.Get())
        if (engine::GameObject* train = Anim.Get()) player->transform()->SetParent(train->transform());
    // With the volume off, a second entry during the ride cannot board again and schedule another
    // arrival.
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    riding = true;
    Invoke("func1", kRideSeconds);
    engine::Trace::Event("metroRide", {{"city", save ? save->city : 0}, {"arrivesIn", kRideSeconds}});
}

// Undoes what entering volume 4 did; the other volumes ignore the exit.
void MetroScript::OnTriggerExit(engine::Collider* other) {
    if (trgNumber != 4 || !story::TaggedBody(other, {"dambul"})) return;
    if (engine::GameObject* train = Anim.Get()) train->SetActive(false);
    if (engine::GameObject* b = button.Get()) b->SetActive(true);
}

void MetroScript::func1() {
    riding = false;
    PlayTrain(kArriveState);
    PlayTunnel(kTunnelStill, true);
    engine::Trace::Event("metroArrived", {});
}

void MetroScript::func2() { engine::SceneManager::LoadScene(kStationHub); }

// A kinematic body is not moved by gravity or forces, which keeps the player still until func4
// releases them.
void MetroScript::HoldPlayer(bool held) {
    if (engine::GameObject* player = Dambul.Get())
        if (auto* body = player->GetComponent<engine::Rigidbody>()) body->isKinematic = held;
}

void MetroScript::func3() {
    isClicked = true;
    HoldPlayer(true);
}

void MetroScript::func4() {
    isClicked = false;
    HoldPlayer(false);
}

void MetroScript::Update() {
    engine::Transform* to = target.Get();
    if (!isClicked || !to) return;
    // Scaling by deltaTime makes the pace independent of frame rate: at speed 5 a 0.02 s frame
    // moves 0.1 units. MoveTowards does not overshoot, so the object rests at the target, and
    // follows it if it moves, until func4 clears isClicked.
    transform()->SetPosition(engine::Vec3::MoveTowards(transform()->Position(), to->Position(), speed * engine::Time::deltaTime));
}
