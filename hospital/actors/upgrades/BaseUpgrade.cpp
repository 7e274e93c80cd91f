/*
 * Carries a level change through to its end: the level is stored, a save is requested and the
 * listeners hear of it.
 */
#include "hospital/actors/upgrades/BaseUpgrade.h"

#include "hospital/actors/upgrades/UpgradesEventsHandler.h"
#include "platform/core/Log.h"
#include "platform/save/SaveController.h"

namespace Tarvel::Upgrades {

void BaseUpgrade::ResetUpgrade() {
    ChangeLevel(0);
}

// The level is stored first so that listeners already read the new stage. It is not range-checked
// here, so callers must pass a valid index.
void BaseUpgrade::ChangeLevel(int level) {
    SetUpgradeLevel(level);
    engine::SaveController::MarkAsSaveIsRequired();
    InvokeOnUpgraded();
}

void BaseUpgrade::InvokeOnUpgraded() {
    OnUpgraded.Invoke();
    UpgradesEventsHandler::Events().OnUpgraded(upgradeType, this);
}

void BaseUpgrade::NotifyStagesChanged() {
    UpgradesEventsHandler::Events().OnStagesChanged(upgradeType, this);
}

void BaseUpgrade::ReportLevelOutOfRange() {
    engine::Log::Error("[Perks]: Perk level is out of range!");
}

}  // namespace Tarvel::Upgrades
