#pragma once
// Sits on the visitor's animator object and receives its animation events: the put-down event of
// the "Pick" animation reaches the visitor; the footstep events are accepted and ignored.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace Tarvel {

class VisitorBehaviour;

class VisitorAnimatorCallbackHandler : public engine::Component {
public:
    static constexpr const char* kAnimalPlacedEvent = "OnAnimalPlaced";

    void Inititalise(VisitorBehaviour* visitor) { visitorBehaviour = visitor; }
    VisitorBehaviour* Visitor() const;

    void OnAnimalPlaced();
    void LeftStepCallback() {}
    void RightStepCallback() {}

    ENGINE_METHODS(VisitorAnimatorCallbackHandler, {kAnimalPlacedEvent, &VisitorAnimatorCallbackHandler::OnAnimalPlaced},
                   {"LeftStepCallback", &VisitorAnimatorCallbackHandler::LeftStepCallback},
                   {"RightStepCallback", &VisitorAnimatorCallbackHandler::RightStepCallback})

private:
    engine::Ref<VisitorBehaviour> visitorBehaviour;
};

}  // namespace Tarvel
