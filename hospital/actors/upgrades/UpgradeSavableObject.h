#pragma once
// The saved progress of one upgrade: the index of its current stage (0 in a new save).
#include <cstdint>

#include "platform/save/ISaveObject.h"
#include "platform/save/SaveFields.h"

namespace Tarvel::Upgrades {

class UpgradeSavableObject : public engine::ISaveObject {
public:
    std::int32_t upgradeLevel = 0;
    void Flush() override {}
    void Fields(engine::SaveFields& fields) override { fields.Field("upgradeLevel", upgradeLevel); }
};

}  // namespace Tarvel::Upgrades
