#pragma once
// Holds objects back for a while after the scene starts: hides them, waits, shows them again.
#include <vector>

#include "platform/scene/Component.h"

class Enabler : public engine::Component {
public:
    float seconds = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> enable;

    void Start() override;

private:
    engine::Routine ShowLater(float wait);
};
