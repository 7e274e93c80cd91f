#pragma once
// Pop-ups by style ("+N" over collected money, "MAX" over a full player), each style from its own
// pool that grows as needed, so any number can show at once.
#include <map>
#include <string>
#include <vector>

#include "hospital/core/effects/FloatingTextCase.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Tarvel {

class FloatingTextBaseBehaviour;

class FloatingTextController : public engine::Component {
public:
    std::vector<FloatingTextCase> floatingTextCases;  // editor; each style at most once

    // Builds every case's pool; called once by the game's start-up.
    void Inititalise();
    void OnDestroy() override;

    // The activated pop-up at `position`, or null when the style has no case (nothing is shown).
    static FloatingTextBaseBehaviour* SpawnFloatingText(FloatingTextStyle floatingTextStyle,
                                                        const std::string& text,
                                                        const engine::Vector3& position);
    static FloatingTextController* Instance();

private:
    std::map<FloatingTextStyle, int> floatingTextLink;
};

}  // namespace Tarvel
