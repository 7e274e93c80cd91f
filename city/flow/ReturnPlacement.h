#pragma once
// Brings the player back to where they left the city: at a city scene's start the player (tag
// "dambul") goes to the kept return point, and after the hospital its timeline plays once. It
// stands in for the on-foot character's own start, which takes this over with the on-foot issue.
#include "platform/scene/Component.h"

class ReturnPlacement : public engine::Component {
public:
    engine::Ref<engine::GameObject> Hospital;  // the object tagged "Hospital"

    void Start() override;
    bool Placed() const { return placed; }

private:
    bool placed = false;
};
