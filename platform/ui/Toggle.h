#pragma once
// An on/off control: a click flips it; its check graphic shows while it is on. Toggles of one
// group switch each other off.
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Graphic* graphic = nullptr;  // the check mark
    UIEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override { UpdateVisuals(); }
    void OnDestroy() override { SetGroup(nullptr); }

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void UpdateVisuals();
    bool on = true;
    Ref<ToggleGroup> owner;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void NotifyOn(Toggle* toggle);
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine::ui
