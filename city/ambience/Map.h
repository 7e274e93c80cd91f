#pragma once
// The map panel: opening it hides the game's panel and starts the map mover; closing does the
// reverse. Both raise the city's openMap event.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

class Map : public engine::Component {
public:
    engine::Ref<engine::GameObject> mapPanel, gamePanel;
    engine::Ref<engine::Component> moveMap;

    void Open(bool active);
};
