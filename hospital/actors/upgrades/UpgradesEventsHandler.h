#pragma once
// The hospital-wide upgrade event: raised with the type and the upgrade after every stage change, so
// that the player, the level controller and the secretary's window re-apply the stage values.
#include "hospital/core/records/UpgradeType.h"
#include "platform/core/Event.h"

namespace Tarvel::Upgrades {

class BaseUpgrade;

class UpgradesEventsHandler {
public:
    // Subscribe with OnUpgraded.Add(...); raise with OnUpgraded(type, upgrade).
    engine::Event<UpgradeType, BaseUpgrade*> OnUpgraded;
    // The stage values changed under the same level (the settings were edited): consumers re-apply
    // them, but nothing was bought, so the window and the balance report do not hear of it.
    engine::Event<UpgradeType, BaseUpgrade*> OnStagesChanged;

    static UpgradesEventsHandler& Events() {
        static UpgradesEventsHandler events;
        return events;
    }
};

}  // namespace Tarvel::Upgrades
