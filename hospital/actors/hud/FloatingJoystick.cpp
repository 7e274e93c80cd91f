/*
 * Lets the joystick's background travel: a press moves it under the pointer and then runs the
 * inherited OnDrag, which measures from the new centre, and a release sends it back to the place
 * Initialise recorded. Joystick::DriveFromAxes calls the same overrides, so a press from the keys
 * also removes the hint and raises OnJoystickTouched. Initialise has to run first, because it
 * finds the rectangles and the resting place.
 */
#include "hospital/actors/hud/FloatingJoystick.h"

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tarvel {

using engine::Vector2;
using namespace engine::ui;

engine::Event<>& FloatingJoystick::OnJoystickTouched() {
    static engine::Event<> e;
    return e;
}

void FloatingJoystick::Initialise() {
    Joystick::Initialise();
    isJoysticActive = false;
    isTutorialDisplayed = false;
    tutorialAnimator = GetComponent<engine::Animator>();
    pointer = pointerObject;
    Tint(backgroundDisableColor, handleDisableColor);
    defaultAnchoredPosition = background ? background->anchoredPosition : Vector2(0.0f, 0.0f);
    canDrag = true;
}

void FloatingJoystick::OnPointerDown(PointerEventData& eventData) {
    // A second finger while one drives the stick changes nothing; a touch takes over from the keys.
    if (OtherPointer(eventData) && !axesDriving) {
        return;
    }
    axesDriving = false;
    activePointerId = eventData.pointerId;
    // Runs at the first press after Initialise only; the handles are cleared along with the
    // objects so that nothing here refers to them afterwards.
    if (!isTutorialDisplayed) {
        isTutorialDisplayed = true;
        if (engine::Animator* animator = tutorialAnimator.Get()) {
            engine::Destroy(animator);
        }
        if (engine::GameObject* hint = pointer.Get()) {
            engine::Destroy(hint);
        }
        tutorialAnimator.Reset();
        pointer.Reset();
        pointerObject = nullptr;
    }
    // The move comes before OnDrag: with the background already centred on the pointer, the first
    // input is zero instead of the offset from the old place.
    if (background) {
        background->anchoredPosition = ScreenPointToAnchoredPosition(eventData.position);
    }
    Tint(backgroundActiveColor, handleActiveColor);
    isJoysticActive = true;
    OnJoystickTouched().Invoke();
    if (canDrag) {
        OnDrag(eventData);
    }
}

void FloatingJoystick::OnPointerUp(PointerEventData& eventData) {
    if (isJoysticActive && eventData.pointerId == activePointerId) {
        isJoysticActive = false;
        ResetInput();
    }
}

void FloatingJoystick::ResetInput() {
    Joystick::ResetInput();
    Tint(backgroundDisableColor, handleDisableColor);
    if (background) {
        background->anchoredPosition = defaultAnchoredPosition;
    }
}

void FloatingJoystick::DisableJoystick() {
    ResetInput();
    gameObject()->SetActive(false);
}

void FloatingJoystick::EnableJoystick() {
    ResetInput();
    gameObject()->SetActive(true);
}

void FloatingJoystick::HideAndResetInput() {
    isJoysticActive = false;
    ResetInput();
}

void FloatingJoystick::MakeTransparent() {
    Tint(engine::Color(0, 0, 0, 0), engine::Color(0, 0, 0, 0));
}

void FloatingJoystick::Tint(const engine::Color& backgroundColor, const engine::Color& handleColor) {
    if (backgroundImage) {
        backgroundImage->color = backgroundColor;
    }
    if (handleImage) {
        handleImage->color = handleColor;
    }
}

// The local point counts from the base's pivot, so it is shifted to count from the background's
// anchor. With a base of 400 by 200, pivot (0.5, 0.5) and anchorMax (0, 0), local (0, 0) becomes
// (200, 100). Missing rectangles or a failed conversion give (0, 0).
Vector2 FloatingJoystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
    Vector2 local;
    if (!baseRect || !background ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(baseRect, screenPosition, cam, local)) {
        return {0.0f, 0.0f};
    }
    const Vector2 size = baseRect->rect().size();
    return local - background->anchorMax * size + baseRect->pivot * size;
}

}  // namespace Tarvel
