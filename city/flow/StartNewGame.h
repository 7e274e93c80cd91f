#pragma once
// The menu's main panel: on the first visit it waits for the new-game animation (`timer`
// seconds) before it shows; on later visits it shows at once. Showing it starts the new game.
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

class StartNewGame : public engine::Component {
public:
    ENGINE_METHODS(StartNewGame, {"StartGame", &StartNewGame::StartGame})

    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::Animator> animator;
    int timer = 15;  // seconds of the new-game animation

    void Start() override;
    void StartGame();
};
