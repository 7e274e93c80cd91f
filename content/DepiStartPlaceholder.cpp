/*
 * Registers a scene of one plain background and one centred text, with no button or other
 * component that leads on to another scene.
 */
#include "content/DepiStartPlaceholder.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

void RegisterDepiStartPlaceholder() {
    // The name must match the second entry of the build order in RegisterAll, directly after
    // "Consent".
    engine::SceneRegistry::Register("DepiStart", [](engine::Scene&) {
        namespace ui = engine::ui;
        engine::GameObject* root = engine::GameObject::Create("DepiStartCanvas");
        auto* scaler = root->AddComponent<ui::CanvasScaler>();
        scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1280, 720};
        scaler->matchWidthOrHeight = 0.5f;
        root->AddComponent<ui::Canvas>();
        engine::GameObject* back = engine::GameObject::Create("Background", root->transform());
        ui::RectOf(back)->Stretch();
        back->AddComponent<ui::Image>()->color = engine::Color(0.95f, 0.92f, 0.85f, 1);
        engine::GameObject* label = engine::GameObject::Create("Where", root->transform());
        // Canvas units of the 1280 x 720 layout: at that size the text area leaves 280 units of
        // width free, and the lines are broken by hand to fit it.
        ui::RectOf(label)->sizeDelta = {1000, 300};
        auto* t = label->AddComponent<ui::Text>();
        t->text =
            "DepiStart\n\nFrom this hub the game goes on to the story intro (\"Startgame\")\n"
            "on the first run, and to the main menu (\"Menu\") afterwards.";
        t->fontSize = 32;
        t->alignment = engine::UITextAlign::MiddleCenter;
    });
}

}  // namespace content
