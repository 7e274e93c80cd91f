#pragma once
// The hospital's joystick: the background jumps under the finger at each touch, so a touch
// anywhere in the area starts from zero input. It tints itself while touched, hides its hint
// pointer at the first touch, and tells listeners of every touch-down.
#include "hospital/actors/hud/Joystick.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Tarvel {

class FloatingJoystick : public Joystick {
public:
    engine::Color backgroundActiveColor{1, 1, 1, 1};
    engine::Color backgroundDisableColor{1, 1, 1, 1};
    engine::Color handleActiveColor{1, 1, 1, 1};
    engine::Color handleDisableColor{1, 1, 1, 1};
    engine::GameObject* pointerObject = nullptr;  // editor: the hint shown until the first touch

    // Raised at every touch-down.
    static engine::Event<>& OnJoystickTouched();

    void Initialise() override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void ResetInput() override;

    // ResetInput, then switch the joystick's object off or on.
    void DisableJoystick();
    void EnableJoystick();
    // Ends a touch in progress: its further drags and its release are ignored.
    void HideAndResetInput();
    // Fully transparent until the next ResetInput or touch-down.
    void MakeTransparent();

    bool IsTutorialDisplayed() const { return isTutorialDisplayed; }
    engine::Vector2 DefaultAnchoredPosition() const { return defaultAnchoredPosition; }

private:
    void Tint(const engine::Color& backgroundColor, const engine::Color& handleColor);
    engine::Vector2 ScreenPointToAnchoredPosition(engine::Vector2 screenPosition) const;

    engine::Vector2 defaultAnchoredPosition{0.0f, 0.0f};
    engine::Ref<engine::Animator> tutorialAnimator;
    engine::Ref<engine::GameObject> pointer;  // the hint, held by handle: the content may remove it first
    bool isTutorialDisplayed = false;
};

}  // namespace Tarvel
