/*
 * Turns the saved story counter into phone calls, waypoint changes and the jump to the shooting
 * level. Start reads the counter once and schedules the calls; afterwards the other methods are
 * triggered by delayed calls, by the volume or from outside. Delayed calls go by method name, so
 * the strings given to Invoke must match the ENGINE_METHODS table.
 */
#include "city/story/Mission2.h"

#include <string>

#include "city/core/CityPrefs.h"
#include "city/story/StoryBodies.h"
#include "city/story/StoryCounter.h"
#include "platform/anim/Animator.h"
#include "platform/app/Trace.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"

void Mission2::Start() {
    currentXP = StoryCounter::Get();
    // The presence of the Mission key is enough for the call, whatever value is stored under it.
    if (currentXP == 2 || engine::PlayerPrefs::HasKey(CityPrefs::Mission.name)) Invoke("Call", kCallDelay);
    engine::Log::Info("[Story]: currentXP " + std::to_string(currentXP));
    if (currentXP == 3) {
        if (engine::GameObject* button = Mission_Button.Get()) button->SetActive(true);
        if (Zang2) Invoke("Call_Doctor", kDoctorCallDelay);
    }
}

// The sound and the phone object are each optional; the call is traced even when both are empty.
void Mission2::Ring(engine::GameObject* phone, const char* who) {
    if (engine::AudioSource* ring = ZangAudio.Get()) ring->Play();
    if (phone) phone->SetActive(true);
    engine::Trace::Event("storyCall", {{"from", who}});
}

void Mission2::Call() { Ring(Zang.Get(), "Diana"); }

void Mission2::Call_Doctor() { Ring(Zang2.Get(), "doctor"); }

void Mission2::Mission2_func() {
    if (engine::WaypointMarker* marker = story::FirstMarker(manager.Get())) {
        marker->Hide = false;
        marker->m_Target = transform();
    }
}

void Mission2::Mission3_func() {
    if (engine::WaypointMarker* marker = story::FirstMarker(manager.Get())) {
        marker->Hide = false;
        marker->m_Target = Hud_Target.Get();
    }
    // The counter goes up even when the HUD had no marker to move.
    currentXP = StoryCounter::Add(1, "Mission2.Mission3_func");
}

void Mission2::OnTriggerEnter(engine::Collider* other) {
    // A second entry during the fade (another of the player's colliders, or walking out and back
    // in) would raise the counter twice and open the level twice.
    if (starting || !story::TaggedBody(other, {"dambul"})) return;
    starting = true;
    // The animator only plays the fade; the level start hangs on the timer, so it comes without
    // one too.
    if (engine::Animator* fade = mutbac.Get()) fade->Play(kFadeState);
    Invoke("MissionStar", kStartDelay);
}

void Mission2::MissionStar() {
    // Saved before the scene changes, so the next reader gets the new value: 2 becomes 4.
    currentXP = StoryCounter::Add(2, "Mission2.MissionStar");
    engine::SceneManager::LoadScene(kShooterLevel);
}

void Mission2::Missions() { engine::SceneManager::LoadScene(kEveningScene); }
