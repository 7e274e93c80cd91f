/*
 * Shows the intro timeline while its preference key is absent, then stores the key so that later
 * starts skip it.
 */
#include "city/flow/CityStart.h"

#include "city/core/CityPrefs.h"
#include "platform/prefs/PlayerPrefs.h"

void CityStart::Start() {
    const auto key = CityPrefs::CityStart.name;
    StartkeyName = engine::PlayerPrefs::GetString(key);
    if (!engine::PlayerPrefs::HasKey(key)) {
        if (engine::GameObject* timeline = CityStartTimeLine.Get()) timeline->SetActive(true);
        engine::PlayerPrefs::SetString(key, StartkeyName);
    }
}
