#pragma once
// The save object "level": the level played and one record per zone, rebuilt from the live zones
// each time the store is flushed.
#include <cstdint>
#include <vector>

#include "hospital/core/zones/ZoneSave.h"
#include "platform/core/Handle.h"
#include "platform/save/ISaveObject.h"

namespace Tarvel {
class Zone;
}

namespace Tarvel::LevelSystem {

class LevelSave : public engine::ISaveObject {
public:
    static constexpr const char* kSaveName = "level";

    std::int32_t CurrentLevelID = 0;
    std::vector<ZoneSave> ZoneSaves;  // empty until the first flush with a level

    // Links the level's zones (not stored); flushes then rebuild ZoneSaves from them.
    void LinkZones(const std::vector<engine::Ref<Zone>>& zones);
    const std::vector<engine::Ref<Zone>>& ActiveZones() const { return activeZones; }

    void Flush() override;
    void Fields(engine::SaveFields& fields) override;

private:
    std::vector<engine::Ref<Zone>> activeZones;
    bool linked = false;
};

}  // namespace Tarvel::LevelSystem
