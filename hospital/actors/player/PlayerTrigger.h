#pragma once
// A volume that reacts to the player: when a body tagged "Player" with a PlayerBehavior enters or
// leaves it, the enter or leave listeners run (bound by the scene's content).
#include "platform/scene/Component.h"
#include "platform/ui/UIEvent.h"

namespace Tarvel {

class PlayerTrigger : public engine::Component {
public:
    engine::ui::UIEvent<> onPlayerEnter;  // editor
    engine::ui::UIEvent<> onPlayerLeave;  // editor

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace Tarvel
