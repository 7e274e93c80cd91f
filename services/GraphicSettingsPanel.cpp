/*
 * Holds the level in saveValue, writes it to the preferences and colours both buttons from it. A
 * choice made here reaches the effects through the updateGraphic event, not by a direct call.
 */
#include "services/GraphicSettingsPanel.h"

#include "city/core/GlobalEvent.h"
#include "platform/app/AppSettings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/GraphicSettings.h"
#include "services/OpenPage.h"

void GraphicSettingsPanel::Start() {
    saveValue = engine::PlayerPrefs::GetInt(GraphicSettings::kKey, 0);
    UseSetting();
}

void GraphicSettingsPanel::Graphics(int n) {
    saveValue = n;
    // Saved before the event goes out, because GraphicSettings reads the level back from
    // PlayerPrefs; in the other order it would apply the old one.
    engine::PlayerPrefs::SetInt(GraphicSettings::kKey, n);
    UseSetting();
    GlobalEvent::updateGraphic.Invoke();
}

void GraphicSettingsPanel::UseSetting() {
    const bool low = saveValue == 0;
    const engine::Color& lowColor = low ? activeColor : noActiveColor;
    const engine::Color& highColor = low ? noActiveColor : activeColor;
    if (auto* image = lowImage.Get()) image->color = lowColor;
    if (auto* text = lowText.Get()) text->color = lowColor;
    if (auto* image = hightImage.Get()) image->color = highColor;
    if (auto* text = hightText.Get()) text->color = highColor;
}

void GraphicSettingsPanel::Open(bool active) {
    if (engine::GameObject* go = settingPanel.Get()) {
        go->SetActive(active);
    }
    // Sent even when no panel is assigned, so listeners hear of the request either way.
    GlobalEvent::openSetting.Invoke(active);
}

void GraphicSettingsPanel::Private() {
    OpenPage(engine::AppSettings::Current().privacyPageUrl, "the privacy policy");
}
