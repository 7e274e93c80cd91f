/*
 * Runs a mission countdown around one flag, missionStarted: StartMission sets it, Update counts
 * down only while it is set, and EndMission clears it whether the mission was completed or ran out
 * of time. Start has to come before StartMission, because it finds the text that ShowTime writes
 * to and hides the label that StartMission shows.
 */
#include "city/story/Timeing.h"

#include <cmath>

#include "city/story/StoryBodies.h"
#include "platform/anim/Animator.h"
#include "platform/app/Trace.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace {
// An id of 0 or less means no mission, and is traced as null rather than as a number.
engine::TraceField Id(int id) { return id > 0 ? engine::TraceField("id", id) : engine::TraceField("id", nullptr); }
}  // namespace

void Timeing::Start() {
    if (engine::GameObject* failed = MissionFailed.Get()) failed->SetActive(false);
    if (engine::GameObject* label = timeText.Get()) {
        countdownText = label->GetComponentInChildren<engine::ui::Text>(true);
        label->SetActive(false);
    }
}

void Timeing::StartMission() {
    missionStarted = true;
    currntTime = missionTime;
    if (engine::GameObject* label = timeText.Get()) {
        label->SetActive(true);
        if (auto* anim = label->GetComponent<engine::Animator>()) anim->Play(kShowState);
    }
    // Written at once, so that the label does not show the last run's text until the next Update.
    ShowTime();
    engine::Trace::Event("missionStarted", {Id(missionID), {"countdown", missionTime}});
}

void Timeing::Update() {
    if (!missionStarted) return;
    currntTime -= engine::Time::deltaTime;
    ShowTime();
    if (currntTime > 0.0f) return;
    // Clears missionStarted, so the failure steps below run once per countdown and not on each
    // later frame.
    EndMission();
    if (engine::WaypointMarker* marker = story::FirstMarker(manager.Get())) marker->Hide = true;
    if (engine::GameObject* failed = MissionFailed.Get()) failed->SetActive(true);
    engine::Trace::Event("missionFailed", {Id(missionID)});
}

void Timeing::EndMission() {
    missionStarted = false;
    if (engine::GameObject* label = timeText.Get()) {
        if (auto* anim = label->GetComponent<engine::Animator>()) anim->Play(kHideState);
        label->SetActive(false);
    }
}

void Timeing::ShowTime() {
    if (engine::ui::Text* label = countdownText.Get()) {
        const std::string text = WholeSeconds(currntTime);
        // The text changes about once a second, so on the frames between the label is left
        // untouched.
        if (label->text != text) label->text = text;
    }
}

std::string Timeing::WholeSeconds(float seconds) {
    // Written as a negated comparison so that a value that is not a number also gives "0".
    if (!(seconds > 0.0f)) return "0";
    // For example 99.5 gives floor(100.0), shown as "100", and 99.4 gives "99"; below 0.5 the
    // label reads "0" while the mission still runs.
    return std::to_string(static_cast<long>(std::floor(seconds + 0.5f)));
}

void Timeing::EndMissionsOf(int id) {
    // Countdowns without a mission share id 0, so without this check a call with 0 would stop all
    // of those.
    if (id <= 0) return;
    for (Timeing* t : engine::FindObjectsOfType<Timeing>(true))
        if (t->missionStarted && t->missionID == id) t->EndMission();
}
