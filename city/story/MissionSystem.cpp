#include "city/story/MissionSystem.h"

#include "city/story/StoryBodies.h"
#include "city/story/Timeing.h"
#include "platform/app/Trace.h"
#include "platform/audio/AudioSource.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/prefs/PlayerPrefs.h"

void MissionSystem::Start() {
    isCompleted = engine::PlayerPrefs::GetInt(Key(missionID), 0);
    if (engine::GameObject* reached = grvacq.Get()) reached->SetActive(false);
    // A HUD without markers is left alone here (it is only told about when a point needs it).
    if (engine::WaypointMarkerHud* hud = manager.Get(); hud && !hud->markers.empty()) hud->markers.front().Hide = true;
}

void MissionSystem::OnTriggerEnter(engine::Collider* other) {
    if (!story::NamedOrTaggedBody(other, kPlayerName, {"dambul", "Player"})) return;
    // The last point of this mission may have been reached since this one started.
    if (isCompleted != 1 && engine::PlayerPrefs::GetInt(Key(missionID), 0) == 1) isCompleted = 1;
    if (isCompleted == 1) return;
    if (engine::GameObject* reached = grvacq.Get()) reached->SetActive(true);
    if (engine::AudioSource* sound = soundSfx.Get()) sound->Play();
    engine::WaypointMarker* marker = story::FirstMarker(manager.Get());
    if (engine::Transform* next = dst.Get()) {
        if (marker) {
            marker->m_Target = next;
            marker->Hide = false;
        }
        engine::Trace::Event("missionPoint", {{"id", missionID}, {"point", gameObject()->Name()}, {"next", next->gameObject()->Name()}});
        return;
    }
    if (marker) marker->Hide = true;
    engine::PlayerPrefs::SetInt(Key(missionID), 1);
    isCompleted = 1;
    Timeing::EndMissionsOf(missionID);
    engine::Trace::Event("missionCompleted", {{"id", missionID}, {"point", gameObject()->Name()}});
}
