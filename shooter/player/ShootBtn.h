#pragma once
// The on-screen shoot button (and the space bar, for players at a keyboard): one bullet per press.
#include "platform/scene/Component.h"

class ShootBtn : public engine::Component {
public:
    void Shoot();
    void Update() override;
};
