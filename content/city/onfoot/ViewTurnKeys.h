#pragma once
// Turns the orbit camera on its object round the player while the binding table's turn actions
// are held (Q and E by default), as a drag does.
#include <string>

#include "platform/scene/Component.h"

namespace content::onfoot {

class ViewTurnKeys final : public engine::Component {
public:
    std::string leftAction, rightAction;
    float degreesPerSecond = 90.0f;
    void Update() override;
};

}  // namespace content::onfoot
