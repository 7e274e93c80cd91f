/*
 * Turns touches into GameControl's flags, following one finger from press to release.
 */
#include "platform/kits/vehicles/OnScreenButton.h"

#include "platform/kits/vehicles/GameControl.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
constexpr float kPressedScale = 0.9f;
}

void OnScreenButton::OnPointerDown(ui::PointerEventData& e) {
    // A second finger is ignored, so only the one that pressed can release.
    if (held) return;
    held = true;
    pointer = e.pointerId;
    if (action == Action::Jump) {
        GameControl::jump = true;
        GameControl::jumpHeld = true;
    } else {
        GameControl::enterExit = true;
    }
    transform()->SetLocalScale(Vector3(kPressedScale));
}

void OnScreenButton::OnPointerUp(ui::PointerEventData& e) {
    if (held && e.pointerId == pointer) Release();
}

void OnScreenButton::OnDisable() {
    // Without this, a button disabled under the finger could leave jumpHeld set, and with it the
    // handbrake.
    if (held) Release();
}

void OnScreenButton::Release() {
    held = false;
    if (action == Action::Jump) GameControl::jumpHeld = false;
    transform()->SetLocalScale(Vector3(1.0f));
}

}  // namespace engine
