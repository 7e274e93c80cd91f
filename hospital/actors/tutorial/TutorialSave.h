#pragma once
// The saved object "tutorial": the stage the first visit has reached (None for a new save).
#include <cstdint>

#include "platform/save/ISaveObject.h"

namespace Tarvel {

class TutorialSave : public engine::ISaveObject {
public:
    static constexpr const char* kSaveName = "tutorial";

    std::int32_t TutorialStage = 0;

    void Flush() override {}
    void Fields(engine::SaveFields& fields) override;
};

}  // namespace Tarvel
