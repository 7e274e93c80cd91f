/*
 * Reports the story's progress as JSON for the state registry and adds a debug command that sets
 * the counter. RegisterStoryState hooks both in; StoryKeys then gathers its values afresh from the
 * live scene objects and the preferences at each call, holding nothing between calls.
 */
#include "city/story/StoryState.h"

#include <nlohmann/json.hpp>

#include "city/story/Helicopter.h"
#include "city/story/KaruselScript.h"
#include "city/story/MissionSystem.h"
#include "city/story/Samalot.h"
#include "city/story/StoryCounter.h"
#include "city/story/Swimming.h"
#include "city/story/Timeing.h"
#include "platform/input/DebugCommands.h"
#include "platform/input/StateRegistry.h"
#include "platform/prefs/PlayerPrefs.h"
#include "city/core/CityPrefs.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/scene/World.h"

namespace city {
namespace {

// Returns a marker only if it is visible and has a target, which is why the users below follow
// m_Target without a check of their own.
const engine::WaypointMarker* ShownMarker() {
    for (engine::WaypointMarkerHud* hud : engine::FindObjectsOfType<engine::WaypointMarkerHud>())
        if (!hud->markers.empty() && !hud->markers.front().Hide && hud->markers.front().m_Target)
            return &hud->markers.front();
    return nullptr;
}

// The open waypoint mission the marker leads to: a point on the marked object or above it.
const MissionSystem* MarkedMission(const engine::WaypointMarker* marker) {
    if (!marker) return nullptr;
    const engine::GameObject* go = marker->m_Target.Get()->gameObject();
    const auto* point = go->GetComponentInParent<MissionSystem>();
    // A completed mission gives null even while the marker still points at it.
    return point && point->isCompleted != 1 ? point : nullptr;
}

void StoryKeys(nlohmann::json& s) {
    s["currentXP"] = StoryCounter::Get();

    const engine::WaypointMarker* marker = ShownMarker();
    s["marker"] = marker ? nlohmann::json(marker->m_Target.Get()->gameObject()->Name()) : nlohmann::json();

    // Both start as JSON null and stay so unless something below fills them.
    nlohmann::json id, countdown;
    for (const Timeing* t : engine::FindObjectsOfType<Timeing>())
        if (t->missionStarted) {
            // WholeSeconds gives text; it is turned back into a number so that the state holds a
            // number.
            countdown = std::stoi(Timeing::WholeSeconds(t->currntTime));
            // A timer whose missionID is 0 or less adds only its countdown, and the id may still
            // come from the marker below.
            if (t->missionID > 0) id = t->missionID;
            break;
        }
    if (id.is_null())
        if (const MissionSystem* point = MarkedMission(marker)) id = point->missionID;
    // A timer at 12 without an id, and no open mission at the marker, gives an id of null and a
    // countdown of 12; only when both are null is the whole entry null.
    s["mission"] = id.is_null() && countdown.is_null() ? nlohmann::json() : nlohmann::json{{"id", id}, {"countdown", countdown}};

    nlohmann::json riding;
    // There is no break here, so with several ridden seats the last one found is reported.
    for (const KaruselScript* seat : engine::FindObjectsOfType<KaruselScript>())
        if (seat->Ridden()) riding = seat->Ride() ? seat->Ride()->Name() : seat->gameObject()->Name();
    s["riding"] = riding;

    nlohmann::json flying;
    for (const Samalot* plane : engine::FindObjectsOfType<Samalot>())
        if (plane->Flying()) flying = plane->Helic ? plane->Helic->Name() : plane->gameObject()->Name();
    // Runs after the planes, so a flown helicopter replaces a plane's name.
    for (const Helicopter* pad : engine::FindObjectsOfType<Helicopter>())
        if (pad->Flown()) flying = pad->Helic ? pad->Helic->Name() : pad->gameObject()->Name();
    s["flying"] = flying;
    bool swimming = false;
    for (const Swimming* water : engine::FindObjectsOfType<Swimming>()) swimming = swimming || water->PlayerIn();
    s["swimming"] = swimming;
}

// "xp N": sets the story's counter (it takes effect where the home or the city next starts).
bool SetXP(const std::vector<std::string>& args, std::string& error) {
    int value = 0;
    try {
        if (args.size() != 1) throw std::invalid_argument("count");
        std::size_t used = 0;
        value = std::stoi(args[0], &used);
        // stoi stops at the first character that does not fit: "12ab" yields 12 with 2 of 4
        // characters used and is refused, as is -1. Text without a number, or a number too large
        // for int, makes stoi throw, and the same catch reports it.
        if (used != args[0].size() || value < 0) throw std::invalid_argument("digits");
    } catch (const std::exception&) {
        error = "expected: xp N (a whole number from 0)";
        return false;
    }
    // Replaces the value where StoryCounter::Add would raise it, and sends no storyProgress event.
    engine::PlayerPrefs::SetInt(CityPrefs::CurrentXP.name, value);
    return true;
}

}  // namespace

void RegisterStoryState() {
    // The Has checks let this be called again without registering anything twice.
    if (!engine::StateRegistry::Has("story")) engine::StateRegistry::Add("story", StoryKeys);
    if (!engine::DebugCommands::Has("xp"))
        engine::DebugCommands::Register(
            "xp", "xp N: sets the story's counter \"currentXP\" (the home and the city read it when they start)", SetXP);
}

}  // namespace city
