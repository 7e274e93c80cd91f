#pragma once
// A pen instead of a bed: a table whose gate, when it has one, swings open for the cured animal to
// leave and closes again behind it.
#include "hospital/core/tables/TableBehaviour.h"

namespace Tarvel {

class TableCorralBehaviour : public TableBehaviour {
public:
    static constexpr float kGateDelay = 0.5f;
    static constexpr float kGateOpenAngle = 140.0f;  // about the vertical axis
    static constexpr float kGateOpenTime = 0.3f;
    static constexpr float kGateHoldTime = 1.0f;
    static constexpr float kGateCloseTime = 0.2f;

    engine::Transform* doorTransform = nullptr;  // editor: the gate, may be none

    void OnAnimalCured(engine::Transform* character) override;
    void OnDisable() override;

private:
    engine::TweenCase gateTweenCase;
};

}  // namespace Tarvel
