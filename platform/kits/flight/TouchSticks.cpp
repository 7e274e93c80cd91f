/*
 * Turns touches into two stick values. Update matches each touch to the stick that holds its
 * finger, lets a new touch claim a free stick, then resets sticks whose finger was not seen.
 * Release drops both at once.
 */
#include "platform/kits/flight/TouchSticks.h"

#include <algorithm>

#include "platform/app/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace engine {
namespace {

bool OverUI(int fingerId) {
    const ui::EventSystem* events = ui::EventSystem::current();
    return events && events->IsPointerOverGameObject(fingerId);
}

}  // namespace

void TouchSticks::Release() {
    left = {};
    right = {};
}

void TouchSticks::Update() {
    // At 0.12 of a 1080 pixel high screen, full deflection is 129.6 pixels; the floor of 1 keeps
    // the division below from hitting zero.
    const float reach = std::max(1.0f, radius * static_cast<float>(Screen::height));
    bool leftSeen = false, rightSeen = false;
    const int n = Input::touchCount();
    for (int i = 0; i < n; ++i) {
        const Touch t = Input::GetTouch(i);
        Stick* stick = t.fingerId == left.finger ? &left : t.fingerId == right.finger ? &right : nullptr;
        if (!stick && t.phase == TouchPhase::Began && !OverUI(t.fingerId)) {
            const bool onLeft = t.position.x < 0.5f * static_cast<float>(Screen::width);
            Stick& half = onLeft ? left : right;
            // The first finger keeps its half until it lifts; a second one there stays ignored
            // even afterwards, as only a touch that begins can claim.
            if (half.finger < 0) {
                half.finger = t.fingerId;
                half.origin = t.position;
                stick = &half;
            }
        }
        if (!stick) continue;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            *stick = {};
            continue;
        }
        (stick == &left ? leftSeen : rightSeen) = true;
        stick->value = Vec2::ClampMagnitude((t.position - stick->origin) / reach, 1.0f);
    }
    // A finger that vanished without an end (focus lost) lets go of its stick.
    if (!leftSeen) left = {};
    if (!rightSeen) right = {};
}

}  // namespace engine
