/*
 * Switches the three effect lists on or off from the saved level, at Start and on every
 * updateGraphic event heard between OnEnable and OnDisable.
 */
#include "services/GraphicSettings.h"

#include "city/core/GlobalEvent.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
template <class T>
void EnableAll(const std::vector<engine::Ref<T>>& list, bool on) {
    for (const auto& ref : list) {
        if (T* effect = ref.Get()) {
            effect->SetEnabled(on);
        }
    }
}
}  // namespace

void GraphicSettings::Start() {
    UseSetting();
}

void GraphicSettings::OnEnable() {
    GlobalEvent::updateGraphic.Add([this] { UseSetting(); }, this);
}

void GraphicSettings::OnDisable() {
    GlobalEvent::updateGraphic.RemoveOwner(this);
}

void GraphicSettings::UseSetting() {
    // Exactly 1 counts as high; with nothing saved the default 0 leaves the effects off.
    const bool high = engine::PlayerPrefs::GetInt(kKey, 0) == 1;
    EnableAll(vintage, high);
    EnableAll(brightnessContrastGamma, high);
    EnableAll(vignette, high);
}
