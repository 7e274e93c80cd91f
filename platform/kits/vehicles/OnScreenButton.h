#pragma once
// A round on-screen button for the thumb: jump (which doubles as the handbrake while driving) or
// getting in and out of a vehicle. It sets GameControl's flags when pressed and shrinks a little
// while held, so the press shows at once.
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class OnScreenButton : public Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
public:
    enum class Action { Jump, EnterExit };
    Action action = Action::Jump;

    bool IsHeld() const { return held; }

    void OnPointerDown(ui::PointerEventData& e) override;
    void OnPointerUp(ui::PointerEventData& e) override;
    void OnDisable() override;

private:
    void Release();
    bool held = false;
    int pointer = 0;
};

}  // namespace engine
