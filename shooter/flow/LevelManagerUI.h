#pragma once
// The level-select grid: names its children "1", "2", ... in child order when it is made, so the
// order of the buttons gives the level numbers.
#include "platform/scene/Component.h"

class LevelManagerUI : public engine::Component {
public:
    void Awake() override;
};
