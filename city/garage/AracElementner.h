#pragma once
// A shop item's "not bought" icon, hidden at creation when the item's saved key reads true.
#include <string>

#include "platform/scene/Component.h"

class AracElementner : public engine::Component {
public:
    engine::Ref<engine::GameObject> IconeFalse;  // editor
    std::string apranqiAnun;                     // editor: the item's saved-preference key

    void Awake() override;

    // A saved flag as the store keeps it: "true" or "false" in any case, blanks round it allowed.
    // Anything else is false (and `valid` says it was not a flag).
    static bool ParseFlag(const std::string& text, bool* valid = nullptr);
};
