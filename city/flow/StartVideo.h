#pragma once
// A video or cut scene is on while this object is: the game panel hides meanwhile.
#include "platform/scene/Component.h"

class StartVideo : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
