#pragma once
// Put on a prompt or panel: when it is switched off, the review panel opens (GlobalEvent.rate).
// Leaving the scene destroys it without asking for a review.
#include "platform/scene/Component.h"

class RateEvent : public engine::Component {
public:
    void OnDisable() override;
};
