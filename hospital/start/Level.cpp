/*
 * Passes load, player set-up and nurse updates from the level controller on to the level's zones.
 * Start reports the level, and the controller answers by calling OnLevelLoaded, InitialisePlayer
 * and RecalculateNurses in that order.
 */
#include "hospital/start/Level.h"

#include "hospital/core/zones/Zone.h"
#include "hospital/start/LevelController.h"
#include "hospital/start/LevelSave.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tarvel::LevelSystem {

void Level::PickZones() {
    zones.clear();
    int number = 0;
    for (Zone* zone : GetComponentsInChildren<Zone>(true)) {
        // Saved records find their zone by this number, so reordering the children and picking
        // again changes which record a zone receives.
        zone->SetID(number++);
        zones.emplace_back(zone);
    }
}

void Level::Start() {
    LevelController* controller = LevelController::Instance();
    if (!controller) {
        engine::Log::Warning("[Level System]: " + gameObject()->Name() +
                             " started without a level controller; its zones stay as built.");
        return;
    }
    controller->OnLevelCreated(this);
}

void Level::OnLevelLoaded(LevelSave& levelSave) {
    for (const ZoneSave& record : levelSave.ZoneSaves) {
        for (const auto& zone : zones) {
            // With records 0 and 2 and zones 0, 1 and 2, zone 1 gets no Load call; a record whose
            // id matches no zone is skipped.
            if (zone && zone->ID() == record.id) {
                zone->Load(record);
                break;
            }
        }
    }
    levelSave.LinkZones(zones);
}

void Level::InitialisePlayer(engine::Component* playerBehavior) {
    for (const auto& zone : zones) {
        if (zone) {
            zone->Initialise(playerBehavior);
        }
    }
    // The tutorial comes after the loop, so it receives a level whose zones have already been
    // given the player.
    if (auto* tutorial = dynamic_cast<ILevelTutorial*>(levelTutorialBehaviour.Get())) {
        tutorial->Initialise(this);
    }
}

void Level::RecalculateNurses() {
    for (const auto& zone : zones) {
        if (zone) {
            zone->RecalculateNurses();
        }
    }
}

engine::Vector3 Level::GetSpawnPoint() const {
    // Without a spawn point the level root's own position is used.
    return spawnPoint ? spawnPoint->Position() : transform()->Position();
}

}  // namespace Tarvel::LevelSystem
