#pragma once
// The city's HUD switch: shows its panels when a game starts or a mini-game or video ends, and
// hides them while a mini-game or a video runs.
#include <vector>

#include "platform/scene/Component.h"

class GamePanel : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> panels;  // editor

    void OnEnable() override;
    void OnDisable() override;

    void Show() { Active(true); }
    void Hiden() { Active(false); }
    void Active(bool active);
};
