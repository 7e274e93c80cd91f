#pragma once
// An on-screen stick: a touch on its rectangle moves the handle inside the background and gives a
// two-dimensional input of length at most 1. With no touch on it, the "Horizontal"/"Vertical"
// axes (WASD, arrows, a gamepad stick) drive it through the same press, drag and release steps,
// so the player sees one input whatever the device.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace Tarvel {

class Joystick : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IInitializePotentialDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IPointerUpHandler {
public:
    float handleRange = 1.0f;  // in radii of the background
    float deadZone = 0.0f;
    engine::ui::Image* backgroundImage = nullptr;  // editor
    engine::ui::Image* handleImage = nullptr;      // editor
    bool readAxes = true;                          // let the keyboard and gamepad drive it when no touch does

    bool IsJoysticActive() const { return isJoysticActive; }
    engine::Vector3 Input() const { return {input.x, input.y, 0.0f}; }
    // The input laid on the ground plane.
    engine::Vector3 FormatInput() const { return {input.x, 0.0f, input.y}; }
    float HandleRange() const { return handleRange; }
    float DeadZone() const { return deadZone; }
    bool CanDrag() const { return canDrag; }
    void SetCanDrag(bool value) { canDrag = value; }

    void OnDrag(engine::ui::PointerEventData& eventData) override;
    virtual void Initialise();
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    virtual void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                             const engine::Camera* cam);
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    virtual void ResetInput();

    void OnInitializePotentialDrag(engine::ui::PointerEventData& eventData) override;
    void Update() override;

protected:
    // Where the background's pivot shows on the screen.
    engine::Vector2 BackgroundScreenPosition() const;

    engine::ui::RectTransform* background = nullptr;
    engine::ui::RectTransform* handle = nullptr;
    engine::ui::RectTransform* baseRect = nullptr;
    bool isJoysticActive = false;
    engine::ui::Canvas* canvas = nullptr;
    const engine::Camera* cam = nullptr;
    engine::Vector2 input{0.0f, 0.0f};
    bool canDrag = true;
    bool axesDriving = false;  // the current press came from the axes, not a touch
    // The finger (or the axes) that drives the stick; other fingers are ignored meanwhile.
    static constexpr int kAxesPointer = -100;
    int activePointerId = 0;
    bool OtherPointer(const engine::ui::PointerEventData& e) const {
        return isJoysticActive && e.pointerId != activePointerId;
    }

private:
    void DriveFromAxes();
    bool axesHeld = false;  // the axes were off centre last frame
};

}  // namespace Tarvel
