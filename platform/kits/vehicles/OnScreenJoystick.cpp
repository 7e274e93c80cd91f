#include "platform/kits/vehicles/OnScreenJoystick.h"

#include "platform/input/Input.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void OnScreenJoystick::OnPointerDown(ui::PointerEventData& e) {
    if (held && e.pointerId != pointer) return;
    held = true;
    published = false;  // the input may have been reset since: say it again
    pointer = e.pointerId;
    Follow(e.position);
}

void OnScreenJoystick::OnInitializePotentialDrag(ui::PointerEventData& e) {
    e.useDragThreshold = false;  // the knob follows from the first motion
}

void OnScreenJoystick::OnDrag(ui::PointerEventData& e) {
    if (held && e.pointerId == pointer) Follow(e.position);
}

void OnScreenJoystick::OnPointerUp(ui::PointerEventData& e) {
    if (!held || e.pointerId != pointer) return;
    held = false;
    Publish({0.0f, 0.0f});
}

void OnScreenJoystick::OnEnable() {
    held = false;
    published = false;  // the axes exist from the start, even before the first touch
    Publish({0.0f, 0.0f});
}

void OnScreenJoystick::OnDisable() {
    held = false;
    Publish({0.0f, 0.0f});
}

void OnScreenJoystick::Follow(Vector2 screen) {
    ui::RectTransform* self = ui::RectOf(gameObject());
    Vector2 local{0.0f, 0.0f};
    if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(self, screen, nullptr, local)) return;
    // Measured from the background's centre, whatever its pivot.
    const ui::Rect r = self->rect();
    const Vector2 half = r.size() * 0.5f;
    const Vector2 centre = r.center();
    Vector2 v{half.x > 0.0f ? (local.x - centre.x) / half.x : 0.0f, half.y > 0.0f ? (local.y - centre.y) / half.y : 0.0f};
    const float length = Vec2::Magnitude(v);
    if (length > 1.0f) v /= length;
    if (length < deadZone) v = {0.0f, 0.0f};
    Publish(v);
}

void OnScreenJoystick::Publish(Vector2 v) {
    // Only changes go to the input (setting an axis costs a lookup by name), both axes together.
    if (v != value || !published) {
        Input::SetVirtualAxis(GameControl::kJoystickX, v.x);
        Input::SetVirtualAxis(GameControl::kJoystickY, v.y);
        published = true;
    }
    value = v;
    if (knob) {
        const Vector2 half = ui::RectOf(gameObject())->rect().size() * 0.5f;
        knob->anchoredPosition = v * half * knobTravel;
    }
}

}  // namespace engine
