/*
 * Stores the day flag before requesting the city, so that the flag is already set when that scene
 * loads.
 */
#include "city/flow/LoadStarter1.h"

#include "city/core/CityPrefs.h"
#include "platform/prefs/PlayerPrefs.h"

void LoadStarter1::Start() {
    engine::PlayerPrefs::SetString(CityPrefs::IsDay.name, "false");
    Request("City");
}
