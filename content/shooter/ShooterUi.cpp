/*
 * Builds the menu pieces from UIBuilder's basic objects, adding placement, colour and text
 * settings. Each function hangs its piece under the given parent and returns it for further
 * changes; the larger ones are put together from the smaller, as LoadingOverlay is from Panel and
 * Label.
 */
#include "content/shooter/ShooterUi.h"

#include "content/Outdoors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content::shooter {

using engine::GameObject;
using engine::ui::UIBuilder;

engine::ui::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size,
                        engine::Color color, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 area,
                        bool bold) {
    engine::ui::Text* t = UIBuilder::CreateText(parent, name, text, size, color);
    t->bold = bold;
    // Keeps the text from catching clicks meant for the button or panel it lies on.
    t->raycastTarget = false;
    UIBuilder::Place(t->gameObject(), anchor, at, area);
    return t;
}

engine::ui::Button* Button(GameObject* parent, const std::string& name, const std::string& text, unsigned colour,
                           engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                           std::function<void()> onClick) {
    engine::ui::Button* b = UIBuilder::CreateButton(parent, name, text, RgbColor(colour));
    UIBuilder::Place(b->gameObject(), anchor, at, size);
    // The caption is a child found by its name; if there is none, the button keeps working without
    // the larger font.
    if (engine::Transform* label = b->transform()->Find("Text")) {
        label->gameObject()->GetComponent<engine::ui::Text>()->fontSize = 30;
    }
    b->onClick.AddListener(std::move(onClick));
    return b;
}

GameObject* Stretched(GameObject* parent, const std::string& name) {
    GameObject* go = UIBuilder::CreateObject(parent, name);
    engine::ui::RectOf(go)->Stretch();
    return go;
}

GameObject* Panel(GameObject* parent, const std::string& name, engine::Color dim) {
    GameObject* go = Stretched(parent, name);
    // The image covers the whole parent because its object is stretched first.
    go->AddComponent<engine::ui::Image>()->color = dim;
    return go;
}

GameObject* Card(GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                 engine::Color colour) {
    GameObject* go = UIBuilder::CreateObject(parent, name);
    // Anchored to the middle, so a position of zero centres the card in its parent.
    UIBuilder::Place(go, {0.5f, 0.5f}, at, size);
    auto* img = go->AddComponent<engine::ui::Image>();
    img->color = colour;
    img->cornerRadius = 26;
    return go;
}

GameObject* LoadingOverlay(GameObject* parent) {
    // At 0.92 opacity the screen behind shows through only faintly.
    GameObject* loading = Panel(parent, "Loading", RgbColor(0x10131C, 0.92f));
    Label(loading, "Text", "LOADING...", 48, RgbColor(0xFFFFFF), {0.5f, 0.5f}, {0, 0}, {600, 80});
    return loading;
}

}  // namespace content::shooter
