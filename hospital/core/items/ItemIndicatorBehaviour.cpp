/*
 * Fades an item's icon in over 0.2 seconds; hiding kills that fade first, so it cannot raise the
 * opacity again after the reset to zero.
 */
#include "hospital/core/items/ItemIndicatorBehaviour.h"

#include "hospital/core/records/Item.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

void ItemIndicatorBehaviour::Initialise(const Item& item) {
    iconName = item.Icon();
    fadeTweenCase.Kill();
    alpha = 0.0f;
    fadeTweenCase = engine::Tween::DoFloat(
        0.0f, 1.0f, 0.2f, [this](float v) { alpha = v; }, this);
}

void ItemIndicatorBehaviour::Disable() {
    fadeTweenCase.Kill();
    alpha = 0.0f;
    gameObject()->SetActive(false);
}

}  // namespace Tarvel
