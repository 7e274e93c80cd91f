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

    static UpgradesEventsHandler& Events() {
        static UpgradesEventsHandler events;
        return events;
    }
};

}  // namespace Tarvel::Upgrades
