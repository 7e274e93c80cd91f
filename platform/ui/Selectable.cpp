/*
 * Turns pointer events into state changes for the button, slider and toggle, and keeps their
 * graphics in step. A control accepts input when its own flag and the canvas groups above it allow
 * it, and the base class recomputes the tint from that state in LateUpdate. Slider and Toggle each
 * funnel their setters through one private Set, which stores the value, refreshes the visuals and
 * then raises the event if asked. Grouped toggles call back into each other through the group's
 * list, so the order in which a toggle changes its state and tells its group matters.
 */
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace engine::ui {

// ---- Selectable ----------------------------------------------------------------------------

bool Selectable::IsInteractable() const {
    if (!interactable) {
        return false;
    }
    // The walk starts at the control's own object. A disabled group is skipped entirely, its
    // ignoreParentGroups included.
    for (Transform* t = gameObject()->transform(); t; t = t->Parent()) {
        auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (!g || !g->Enabled()) {
            continue;
        }
        if (!g->interactable) {
            return false;
        }
        // Tested after the group's own flag, so a group that ignores its parents can still block
        // the controls below it.
        if (g->ignoreParentGroups) {
            break;
        }
    }
    return true;
}

void Selectable::Awake() {
    RectOf(gameObject());
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left && IsInteractable()) {
        pressed = true;
    }
}
void Selectable::OnPointerUp(PointerEventData&) {
    pressed = false;
}

void Selectable::LateUpdate() {
    if (!targetGraphic) {
        return;
    }
    // Disabled wins over pressed, so a control that is switched off while held down shows the
    // disabled colour.
    targetGraphic->tint = !IsInteractable() ? colors.disabledColor
                          : pressed         ? colors.pressedColor
                                            : colors.normalColor;
}

// ---- Button --------------------------------------------------------------------------------

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

// ---- Slider --------------------------------------------------------------------------------

float Slider::normalizedValue() const {
    // An empty range has no meaningful fraction, so it reads as 0 and the inverse interpolation
    // never runs on it.
    return Mathf::Approximately(minValue, maxValue) ? 0.0f : Mathf::InverseLerp(minValue, maxValue, current);
}
void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    // Ordering the limits keeps the clamp valid when minValue is above maxValue.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) {
        v = Mathf::Round(v);
    }
    const bool changed = v != current;
    current = v;
    // Runs even when the value is unchanged, so setting the same value again picks up a new
    // direction or range.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(v);
    }
}

void Slider::UpdateVisuals() {
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    const float n = normalizedValue();
    if (fillRect) {
        // Only the anchors along the slider's axis are written; the other axis keeps its layout.
        // Right to left at 0.25, the fill spans 0.75 to 1 and the handle sits at 0.75.
        fillRect->anchorMin[axis] = reverse ? 1.0f - n : 0.0f;
        fillRect->anchorMax[axis] = reverse ? 1.0f : n;
    }
    if (handleRect) {
        handleRect->anchorMin[axis] = handleRect->anchorMax[axis] = reverse ? 1.0f - n : n;
    }
}

void Slider::UpdateFromPointer(Vector2 screen) {
    // The anchors written by UpdateVisuals are fractions of this parent, so measuring the pointer
    // in the same rectangle puts the handle under it.
    RectTransform* area = handleRect ? handleRect->ParentRect() : fillRect ? fillRect->ParentRect() : nullptr;
    if (!area) {
        area = RectOf(gameObject());
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screen, nullptr, local)) {
        return;
    }
    const Rect r = area->rect();
    const int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    const float span = r.size()[axis];
    if (span <= 0) {
        return;
    }
    // With a width of 300 and a centred pivot, the minimum is -150, so a local x of 75 gives 225 /
    // 300 = 0.75, or 0.25 when reversed.
    float t = Mathf::Clamp01((local[axis] - r.min()[axis]) / span);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) {
        t = 1.0f - t;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == PointerEventData::InputButton::Left && IsActiveAndEnabled() && IsInteractable()) {
        UpdateFromPointer(e.position);
    }
}
void Slider::OnDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left && IsActiveAndEnabled() && IsInteractable()) {
        UpdateFromPointer(e.position);
    }
}

// ---- Toggle --------------------------------------------------------------------------------

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (on == value) {
        return;
    }
    ToggleGroup* g = owner.Get();
    // In a group that must keep one on, the last one on stays on.
    if (!value && g && !g->allowSwitchOff && notify) {
        bool another = false;
        for (auto& t : g->toggles) {
            another |= t && t.Get() != this && t->on;
        }
        if (!another) {
            return;
        }
    }
    // Must come before NotifyOn: the others then find this toggle on and pass the check above.
    // Otherwise each would count as the last one on and refuse to go off.
    on = value;
    UpdateVisuals();
    if (on && g) {
        // The others raise their events before this one does, even when this toggle was set
        // without notification.
        g->NotifyOn(this);
    }
    if (notify) {
        onValueChanged.Invoke(on);
    }
}

void Toggle::UpdateVisuals() {
    if (graphic) {
        graphic->SetEnabled(on);
    }
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = owner.Get()) {
        // Leaving also sweeps out empty references, and rejoining the same group leaves no
        // duplicate entry.
        std::erase_if(old->toggles, [this](const Ref<Toggle>& t) { return !t || t.Get() == this; });
    }
    owner = g;
    if (g) {
        // Added to the list before NotifyOn, because the other toggles search that list for one
        // that is still on.
        g->toggles.emplace_back(this);
        if (on) {
            g->NotifyOn(this);
        }
    }
}
ToggleGroup* Toggle::group() const {
    return owner.Get();
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!on);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles.begin(), toggles.end(), [](const Ref<Toggle>& t) { return t && t->on; });
}

void ToggleGroup::SetAllTogglesOff() {
    const bool keep = allowSwitchOff;
    // Lifted for the duration of the loop, since otherwise the last toggle would refuse to go off.
    allowSwitchOff = true;
    for (auto& t : std::vector<Ref<Toggle>>(toggles)) {
        if (t) {
            t->SetIsOn(false);
        }
    }
    allowSwitchOff = keep;
}

void ToggleGroup::NotifyOn(Toggle* toggle) {
    // Iterates over a copy, because a value handler may call SetGroup and change the list during
    // the loop.
    for (auto& t : std::vector<Ref<Toggle>>(toggles)) {
        if (t && t.Get() != toggle && t->on) {
            t->Set(false, true);
        }
    }
}

}  // namespace engine::ui
