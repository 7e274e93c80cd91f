#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace engine {

void InputSystemAdvance();  // Input.cpp
void InputSystemReleaseAll();

InputSystem::InputSystem() {
    order = kOrder;
    Input::Reset();  // a new world starts with no keys held and no fingers down
}
InputSystem::~InputSystem() = default;

void InputSystem::OnFrameBegin() {
    InputSystemAdvance();
}

void InputSystem::OnApplicationPause(bool paused) {
    if (paused) {
        InputSystemReleaseAll();
    }
}

void InputSystem::Ensure() {
    if (World* w = World::TryCurrent(); w && !w->Find<InputSystem>()) {
        w->Get<InputSystem>();
    }
}

}  // namespace engine
