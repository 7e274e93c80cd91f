#pragma once
// The on-screen controls as one piece: the joystick at the bottom left, the jump button at the
// bottom right and the get-in/out button above it, shown only while GameControl is in its
// on-screen mode.
#include "platform/scene/Component.h"

namespace engine::ui {
class Canvas;
}

namespace engine {

class OnScreenJoystick;
class OnScreenButton;

class OnScreenControls : public Component {
public:
    GameObject* panel = nullptr;  // editor: what is shown in the on-screen mode
    OnScreenJoystick* joystick = nullptr;
    OnScreenButton* jumpButton = nullptr;
    OnScreenButton* enterExitButton = nullptr;

    // Builds the controls into a screen canvas.
    static OnScreenControls* Build(ui::Canvas* canvas);

    void Update() override;
};

}  // namespace engine
