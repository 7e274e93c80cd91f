#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the control; a fill
// rectangle grows with the value and a handle follows it.
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    float value() const { return current; }
    void SetValue(float v);  // clamped (and rounded for whole numbers); notifies on change
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, v)); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        eventData.useDragThreshold = false;
    }
    void Start() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    void UpdateFromPointer(Vector2 screen);
    void UpdateVisuals();
    float current = 0.0f;
};

}  // namespace engine::ui
