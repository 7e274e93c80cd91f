/*
 * Wipes outdated preferences at start-up, then swaps obj0 for obj1 if the first-scene flag is 1.
 * The gate runs first, so after a wipe that flag reads as 0.
 */
#include "city/flow/FirstTime.h"

#include "city/core/CityPrefs.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

bool FirstTime::RunGate() {
    using engine::PlayerPrefs;
    const int from = PlayerPrefs::GetInt(VERSION_CODE, 0);
    // A missing key reads as 0, so an install without one is wiped too; a stored 4 is wiped, a
    // stored 5 is kept.
    if (from > kVersion - 1) {
        return false;
    }
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    // Written after the wipe, since DeleteAll would remove the mark as well.
    PlayerPrefs::SetInt(VERSION_CODE, kVersion);
    engine::Log::Info("[First Time]: the saved preferences of version " + std::to_string(from) +
                      " are wiped once for version " + std::to_string(kVersion));
    engine::Trace::Event("preferencesWiped", {{"fromVersion", from}, {"toVersion", kVersion}});
    return true;
}

void FirstTime::Awake() {
    RunGate();
    if (engine::PlayerPrefs::GetInt(CityPrefs::FirstScene.name, 0) == 1) {
        if (engine::GameObject* a = obj0.Get()) a->SetActive(false);
        if (engine::GameObject* b = obj1.Get()) b->SetActive(true);
    }
}
