#pragma once
// Pointer events of the UI: what a press, a drag and a release carry, and the interfaces a
// component implements to hear them. Positions are screen pixels, origin bottom left.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"

namespace engine::ui {

struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition{0, 0};
};

struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    InputButton button = InputButton::Left;
    Ref<GameObject> pointerEnter;     // the front-most object under the pointer
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // what was hit at the press
    Ref<GameObject> pointerDrag;      // the object that takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool useDragThreshold = true;  // a handler may drag from the first motion
    bool eligibleForClick = false;
    int clickCount = 0;
    bool used = false;
    void Use() { used = true; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
