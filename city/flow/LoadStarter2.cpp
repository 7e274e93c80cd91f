#include "city/flow/LoadStarter2.h"

#include "city/core/CityPrefs.h"
#include "platform/prefs/PlayerPrefs.h"

void LoadStarter2::Start() {
    const auto key = CityPrefs::FirstSceneName.name;
    sceneName = engine::PlayerPrefs::GetString(key, CityPrefs::FirstSceneName.absent);
    // An empty but existing name is asked for as it is: the loading screen refuses it and the
    // hub says so.
    Request(engine::PlayerPrefs::HasKey(key) ? sceneName : std::string(kIntroScene));
}
