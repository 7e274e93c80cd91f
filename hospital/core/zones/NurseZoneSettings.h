#pragma once
// The nurses a zone can hire, in hiring order, and how many are hired (saved with the zone).
#include <cstdint>
#include <vector>

#include "hospital/core/zones/NurseSettings.h"

namespace Tarvel {

class Zone;

class NurseZoneSettings {
public:
    struct SaveData {
        std::int32_t openedNurses = 0;
    };

    std::vector<NurseSettings> nurseSettings;  // editor data
    int openedNurses = 0;

    const std::vector<NurseSettings>& NurseSettingsList() const { return nurseSettings; }
    int OpenedNurses() const { return openedNurses; }
    // Keeps the zone and spawns one nurse per hired nurse.
    void Initialise(Zone* owner);
    // A nurse was hired: one more is counted and spawned.
    void UnlockNurse();
    // The next nurse to hire, or null when every one is hired.
    const NurseSettings* GetNextNurseSettings() const;
    void Load(const SaveData& saveData);
    SaveData Save() const { return SaveData{openedNurses}; }

private:
    Zone* zone = nullptr;
};

}  // namespace Tarvel
