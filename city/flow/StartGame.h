#pragma once
// Tells the city that the game has started (the game panel and the banner show).
#include "platform/scene/Component.h"

class StartGame : public engine::Component {
public:
    void Awake() override;
};
