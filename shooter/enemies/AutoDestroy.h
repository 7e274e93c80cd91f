#pragma once
// Removes a short-lived effect (a flash, blood, an explosion) after a while of game time.
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

class AutoDestroy : public engine::Component {
public:
    bool onlyDisactive = false;  // switch the object off instead of destroying it
    float destroyAfterTime = 3.0f;

    void Start() override;

private:
    engine::Routine Run();
};
