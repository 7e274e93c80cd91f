#pragma once
// The bubble above a table that shows which item the patient on it needs. It fades in when shown
// and goes back to its pool when hidden.
#include <string>

#include "platform/scene/Component.h"
#include "platform/tween/TweenCase.h"

namespace Tarvel {

class Item;

class ItemIndicatorBehaviour : public engine::Component {
public:
    // Opacity of the bubble's group and the name of the icon it shows; the drawing binds to them.
    float alpha = 0.0f;
    std::string iconName;

    void Initialise(const Item& item);
    void Disable();

private:
    engine::TweenCase fadeTweenCase;
};

}  // namespace Tarvel
