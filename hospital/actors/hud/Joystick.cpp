/*
 * Turns pointer events into a stick value: a press stores which pointer drives, OnDrag divides its
 * distance from the background's centre by the radius, HandleInput applies the dead zone and the
 * limit of 1, and a release returns to zero. Update feeds the axes through the same handlers as a
 * pointer with an id of its own. Initialise must come first, since drags and axes do nothing
 * without a background.
 */
#include "hospital/actors/hud/Joystick.h"

#include <cmath>

#include "hospital/core/ui/UIController.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tarvel {

using engine::Vector2;
using namespace engine::ui;

void Joystick::Initialise() {
    handleRange = std::fabs(handleRange);
    deadZone = std::fabs(deadZone);
    baseRect = RectOf(gameObject());
    canvas = UIController::MainCanvas();
    if (!canvas) {
        engine::Log::Error("The Joystick is not placed inside a canvas");
    }
    background = backgroundImage ? RectOf(backgroundImage->gameObject()) : nullptr;
    handle = handleImage ? RectOf(handleImage->gameObject()) : nullptr;
    cam = canvas && canvas->renderMode == RenderMode::ScreenSpaceCamera ? canvas->worldCamera : nullptr;
    if (background) {
        background->pivot = {0.5f, 0.5f};
    }
    // Centred anchors and pivot make anchoredPosition an offset from the parent's middle, which is
    // what OnDrag writes.
    if (handle) {
        handle->anchorMin = handle->anchorMax = handle->pivot = {0.5f, 0.5f};
        handle->anchoredPosition = {0.0f, 0.0f};
    }
    axesDriving = false;
    axesHeld = false;
}

Vector2 Joystick::BackgroundScreenPosition() const {
    return RectTransformUtility::WorldToScreenPoint(cam, background);
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    if (OtherPointer(eventData) && !axesDriving) {
        return;
    }
    axesDriving = false;
    activePointerId = eventData.pointerId;
    isJoysticActive = true;
    OnDrag(eventData);
}

void Joystick::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The stick follows the finger from its first motion.
    eventData.useDragThreshold = false;
}

void Joystick::OnDrag(PointerEventData& eventData) {
    if (!isJoysticActive || !canDrag || !background || eventData.pointerId != activePointerId) {
        return;
    }
    const Vector2 centre = BackgroundScreenPosition();
    const Vector2 radius = background->rect().size() * 0.5f;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const Vector2 span = radius * scale;
    // Measured in screen pixels, hence the canvas scale. A background 200 wide at scale 2 has a
    // radius of 100 and a span of 200 pixels, so a pointer 100 pixels to the right gives 0.5 and,
    // with handleRange 1, moves the handle 50 units.
    input = {span.x != 0.0f ? (eventData.position.x - centre.x) / span.x : 0.0f,
             span.y != 0.0f ? (eventData.position.y - centre.y) / span.y : 0.0f};
    const float magnitude = std::sqrt(input.x * input.x + input.y * input.y);
    const Vector2 normalised = magnitude > 0.00001f ? input / magnitude : Vector2(0.0f, 0.0f);
    HandleInput(magnitude, normalised, radius, cam);
    if (handle) {
        handle->anchoredPosition = input * radius * handleRange;
    }
}

// Corrects input in place, so it must run before the handle is placed. An input of (1.2, 1.6) has
// length 2 and becomes (0.6, 0.8); one between the dead zone and 1 is kept without rescaling.
void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2, const engine::Camera*) {
    if (magnitude <= deadZone) {
        input = {0.0f, 0.0f};
    } else if (magnitude > 1.0f) {
        input = normalised;
    }
}

void Joystick::OnPointerUp(PointerEventData& eventData) {
    if (OtherPointer(eventData)) {
        return;
    }
    isJoysticActive = false;
    ResetInput();
}

void Joystick::ResetInput() {
    input = {0.0f, 0.0f};
    if (handle) {
        handle->anchoredPosition = {0.0f, 0.0f};
    }
}

void Joystick::Update() {
    if (readAxes) {
        DriveFromAxes();
    }
}

void Joystick::DriveFromAxes() {
    const Vector2 axes(engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical"));
    const bool held = axes.x != 0.0f || axes.y != 0.0f;
    if (!background) {
        return;
    }
    PointerEventData e;
    e.pointerId = kAxesPointer;  // no pointer of the event system uses this id
    // A new press needs the axes at rest the frame before: after a touch takes over from held
    // keys, lifting the finger does not give the stick back to them until they are let go and
    // pressed again.
    if (held && !axesHeld && !isJoysticActive) {
        // A press at the background's centre: the stick starts from zero, as under a finger.
        e.position = e.pressPosition = BackgroundScreenPosition();
        OnPointerDown(e);
        // Set after OnPointerDown, which clears it, and only if the press took hold.
        axesDriving = isJoysticActive;
    }
    if (axesDriving && held && isJoysticActive) {
        const float scale = canvas ? canvas->scaleFactor() : 1.0f;
        // Full right lands one radius from the centre, an input of 1; a diagonal (1, 1) is cut by
        // HandleInput to about (0.71, 0.71).
        e.position = BackgroundScreenPosition() + axes * background->rect().size() * 0.5f * scale;
        OnDrag(e);
    } else if (axesDriving && !held) {
        axesDriving = false;
        e.position = BackgroundScreenPosition();
        OnPointerUp(e);
    }
    axesHeld = held;
}

}  // namespace Tarvel
