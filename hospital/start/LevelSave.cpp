#include "hospital/start/LevelSave.h"

#include "hospital/core/zones/Zone.h"
#include "platform/save/SaveFields.h"

namespace Tarvel::LevelSystem {

void ZoneSave::Fields(engine::SaveFields& f) {
    f.Field("id", id);
    f.Field("placedCurrencyAmount", placedCurrencyAmount);
    f.Field("isOpened", isOpened);
    f.Records("tableZones", tableZones, [](engine::SaveFields& t, TableZoneSaveData& area) {
        t.Field("id", area.id);
        t.Field("placedCurrencyAmount", area.placedCurrencyAmount);
        t.Field("isOpened", area.isOpened);
        t.Records("tablesSaveData", area.tablesSaveData, [](engine::SaveFields& s, TableSaveData& table) {
            s.Field("placedCurrencyAmount", table.placedCurrencyAmount);
            s.Field("isOpened", table.isOpened);
            s.Field("isUnlocked", table.isUnlocked);
        });
    });
    if (f.Reading()) {
        // A record without the nurse member leaves the zone's hired nurses as they are.
        std::int32_t opened = -1;
        f.Record("nurseSettings", [&](engine::SaveFields& n) { n.Field("openedNurses", opened); });
        if (opened >= 0) {
            nurseSettings = NurseZoneSettings::SaveData{opened};
        } else {
            nurseSettings.reset();
        }
    } else if (nurseSettings) {
        std::int32_t opened = nurseSettings->openedNurses;
        f.Record("nurseSettings", [&](engine::SaveFields& n) { n.Field("openedNurses", opened); });
    }
    f.Field("collectedMoney", collectedMoney);
}

void LevelSave::LinkZones(const std::vector<engine::Ref<Zone>>& zones) {
    activeZones = zones;
    linked = true;
}

void LevelSave::Flush() {
    // Before a level has linked its zones there is nothing newer than the stored records.
    if (!linked) {
        return;
    }
    std::vector<ZoneSave> rebuilt;
    rebuilt.reserve(activeZones.size());
    for (const auto& zone : activeZones) {
        if (!zone) {
            // The level is gone (its scene was left): keep what was stored rather than lose zones.
            return;
        }
        rebuilt.push_back(zone->Save());
    }
    ZoneSaves = std::move(rebuilt);
}

void LevelSave::Fields(engine::SaveFields& f) {
    f.Field("CurrentLevelID", CurrentLevelID);
    f.Records("ZoneSaves", ZoneSaves, [](engine::SaveFields& z, ZoneSave& save) { save.Fields(z); });
}

}  // namespace Tarvel::LevelSystem
