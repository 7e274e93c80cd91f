/*
 * Keeps the count of hired nurses and spawns them through the zone; Load only sets the count, so
 * it has to run before Initialise, which spawns that many.
 */
#include "hospital/core/zones/NurseZoneSettings.h"

#include <algorithm>

#include "hospital/core/zones/Zone.h"

namespace Tarvel {

void NurseZoneSettings::Initialise(Zone* owner) {
    zone = owner;
    for (int i = 0; i < openedNurses; ++i) {
        zone->SpawnNurse();
    }
}

void NurseZoneSettings::UnlockNurse() {
    ++openedNurses;
    if (zone) {
        zone->SpawnNurse();
    }
}

const NurseSettings* NurseZoneSettings::GetNextNurseSettings() const {
    // The count doubles as the index of the next nurse: with 3 listed, 2 hired gives the entry at
    // index 2, and 3 hired gives null.
    if (openedNurses >= 0 && openedNurses < static_cast<int>(nurseSettings.size())) {
        return &nurseSettings[static_cast<std::size_t>(openedNurses)];
    }
    return nullptr;
}

void NurseZoneSettings::Load(const SaveData& saveData) {
    // A damaged record cannot ask for a negative number of nurses.
    openedNurses = std::max(0, static_cast<int>(saveData.openedNurses));
}

}  // namespace Tarvel
