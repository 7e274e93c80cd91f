#pragma once
// The stored form of one zone inside the "level" save object.
#include <cstdint>
#include <optional>
#include <vector>

#include "hospital/core/zones/NurseZoneSettings.h"
#include "hospital/core/zones/TableZoneSaveData.h"

namespace engine {
class SaveFields;
}

namespace Tarvel::LevelSystem {

struct ZoneSave {
    std::int32_t id = 0;
    std::int32_t placedCurrencyAmount = 0;
    bool isOpened = false;
    std::vector<TableZoneSaveData> tableZones;
    std::optional<NurseZoneSettings::SaveData> nurseSettings;  // absent in records without nurses
    std::int32_t collectedMoney = 0;  // lying on the zone's money stack, not yet collected (absent: none)

    void Fields(engine::SaveFields& fields);
};

}  // namespace Tarvel::LevelSystem
