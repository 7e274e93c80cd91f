/*
 * Samples jump presses per frame, and the axes, crouch and run per physics step, then passes them
 * on in one Move call. `m_Jump` carries a press from Update to the next FixedUpdate, which clears
 * it. Start fills the camera and character handles and lends the scenario player a heading
 * callback, which OnDestroy takes back.
 */
#include "city/onfoot/ThirdPersonUserControl.h"

#include <cmath>

#include "city/onfoot/ThirdPersonCharacter.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/input/ScenarioPlayer.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

using namespace engine;

void ThirdPersonUserControl::Start() {
    if (Camera* cam = Camera::main()) m_Cam = cam->gameObject();
    if (!m_Character)
        if (auto* c = GetComponent<ThirdPersonCharacter>()) m_Character = c;
    // A script's "goto" steers through the same axes, so it needs the heading they are read in.
    Ref<ThirdPersonUserControl> self(this);
    if (auto* scenario = World::Current().Find<ScenarioPlayer>())
        scenario->movementYaw = [self] {
            // The callback is stored outside this component, so it goes through a handle and
            // answers 0 when the component or camera is missing.
            const ThirdPersonUserControl* c = self.Get();
            const GameObject* cam = c ? c->m_Cam.Get() : nullptr;
            if (!cam) return 0.0f;
            const Vector3 f = cam->transform()->Forward();
            // Yaw is measured from +z towards +x: forward (0,0,1) gives 0 and (1,0,0) gives 90.
            return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
        };
}

void ThirdPersonUserControl::OnDestroy() {
    // There may be no current world during teardown, hence the checked lookup.
    if (World* w = World::TryCurrent())
        if (auto* scenario = w->Find<ScenarioPlayer>()) scenario->movementYaw = nullptr;
}

void ThirdPersonUserControl::Update() {
    // Several frames can pass between physics steps, so a latched press is kept rather than
    // overwritten by a later frame's false.
    if (m_Jump) return;
    if (GameControl::controlMode == GameControl::kKeyboard) {
        m_Jump = Input::GetButtonDown("Jump");
    } else if (GameControl::controlMode == GameControl::kOnScreen && GameControl::jump) {
        m_Jump = true;
        GameControl::jump = false;  // taken
    }
}

void ThirdPersonUserControl::FixedUpdate() {
    if (GameControl::controlMode == GameControl::kKeyboard) {
        h = Input::GetAxis("Horizontal");
        v = Input::GetAxis("Vertical");
    } else if (GameControl::controlMode == GameControl::kOnScreen) {
        h = Input::GetAxis(GameControl::kJoystickX);
        v = Input::GetAxis(GameControl::kJoystickY);
    }
    const bool crouch = Input::GetKey(KeyCode::C);
    if (const GameObject* cam = m_Cam.Get()) {
        const Transform* t = cam->transform();
        const Vector3 f = t->Forward();
        const Vector3 flat(f.x, 0.0f, f.z);
        const float length = Vec3::Magnitude(flat);
        // Normalising after flattening keeps full forward input at full strength: a camera pitched
        // 60 degrees down has a flat length of only 0.5. Looking straight down, the zero vector
        // avoids dividing by nothing.
        m_CamForward = length > 0.00001f ? flat / length : Vector3(0.0f);
        m_Move = v * m_CamForward + h * t->Right();
    } else {
        m_Move = v * Vector3(0, 0, 1) + h * Vector3(1, 0, 0);
    }
    if (ThirdPersonCharacter* c = m_Character.Get()) {
        // Set before Move, which reads it for this step's speed.
        c->m_Running = GameControl::controlMode == GameControl::kKeyboard && !runAction.empty() &&
                       InputBindings::Held(runAction);
        c->Move(m_Move, crouch, m_Jump);
    }
    // Cleared even without a character, so an old press cannot fire later.
    m_Jump = false;
}
