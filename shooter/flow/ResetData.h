#pragma once
// The settings' reset button: asks first, then forgets the shooter's progress (the highest level
// and the chosen character) and reloads the scene. The rest of the saved preferences (the city's
// wallet, cars, clothes and story, the consent) are not the shooter's to clear.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

class ResetData : public engine::Component {
public:
    engine::Ref<engine::GameObject> confirmPanel;

    // The button: shows the question.
    void Reset();
    void ConfirmReset();
    void CancelReset();
};
