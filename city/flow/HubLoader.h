#pragma once
// What every hub scene shares: it asks the loading screen for its destination. A destination the
// loading screen does not know leaves the hub on screen with a message and a way back to the
// menu, never a silent dead end.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine::ui {
class Text;
}

class HubLoader : public engine::Component {
public:
    static constexpr const char* kMenuScene = "Menu";

    engine::Ref<engine::GameObject> Button;        // the hub's screen (the destination's name)
    engine::Ref<engine::GameObject> unknownPanel;  // shown when the destination cannot be loaded
    engine::Ref<engine::ui::Text> unknownText;

    // Asks the loading screen for `scene`; false, with the hub's message shown, when it refuses.
    bool Request(const std::string& scene);
    // The panel's button.
    void BackToMenu();
    // Every destination asked for so far, in order (scripts and tests).
    const std::vector<std::string>& Requested() const { return requested; }

private:
    std::vector<std::string> requested;
};
