#pragma once
// Reads the player's walking input each physics step and hands it to the character: the keys and
// gamepad axes or the on-screen joystick (the vehicle kit's control mode), crouch on C, and a
// jump latched from the frame it was pressed (the "Jump" button, or the on-screen jump button),
// made relative to where the main camera looks. With the keys, the binding table's `runAction`
// held runs.
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class ThirdPersonCharacter;

namespace engine {
class Transform;
}

class ThirdPersonUserControl : public engine::Component {
public:
    engine::Ref<ThirdPersonCharacter> m_Character;
    engine::Ref<engine::GameObject> m_Cam;  // the main camera's object, when there is one
    engine::Vector3 m_CamForward{0.0f};
    engine::Vector3 m_Move{0.0f};
    bool m_Jump = false;
    float h = 0.0f;
    float v = 0.0f;
    std::string runAction;  // none: no running

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
};
