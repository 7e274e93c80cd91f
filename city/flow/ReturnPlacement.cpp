/*
 * Moves the player to the saved return point when a city scene starts and, independently of that,
 * switches on the hospital's timeline if its flag is set. lvl2::mtecum1 sets that flag before it
 * loads the city's hub.
 */
#include "city/flow/ReturnPlacement.h"

#include "city/core/CityPrefs.h"
#include "city/core/SaveSystem.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

void ReturnPlacement::Start() {
    if (engine::GameObject* h = engine::GameObject::FindWithTag("Hospital")) Hospital = h;
    const std::string scene = engine::SceneManager::ActiveSceneName();
    const SaveSystem* save = SaveSystem::instance.Get();
    engine::GameObject* player = engine::GameObject::FindWithTag("dambul");
    if (save && save->saved && player && (scene == "City" || scene == "City Night")) {
        player->transform()->SetPosition(save->pos);
        // Passes the new position on to physics at once, so the player's collider is not left
        // behind at the spawn.
        engine::Physics::SyncTransforms();
        placed = true;
    }
    const auto key = CityPrefs::ShowHospitalAnimation.name;
    if (engine::PlayerPrefs::GetString(key, CityPrefs::ShowHospitalAnimation.absent) == "true") {
        if (engine::GameObject* h = Hospital.Get())
            if (auto* director = h->GetComponent<engine::PlayableDirector>()) director->SetEnabled(true);
        // Cleared even when no hospital or timeline was found, so one request is not carried over
        // to later visits.
        engine::PlayerPrefs::SetString(key, "false");
    }
}
