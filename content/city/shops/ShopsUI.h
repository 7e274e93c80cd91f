#pragma once
// The pieces the garage and the wardrobe screens share: cards, labels, buttons with an icon and a
// caption, the selection frame with its tick, and calls bound to a component while it lives.
#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"
#include "platform/core/Math.h"

namespace engine {
struct Image;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace content::city::shops {

inline constexpr unsigned kInk = 0x2B2D42;
inline constexpr unsigned kPaper = 0xFFFDF8;
inline constexpr unsigned kAccent = 0xFF7A45;  // buttons that do something
inline constexpr unsigned kPick = 0x2EC4B6;    // what is chosen or worn

engine::ui::Image* Card(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                        engine::Vector2 size, unsigned rgb, float alpha = 1.0f);
engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int size, unsigned rgb,
                        engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 area, bool bold = false);
engine::ui::Button* Button(engine::GameObject* parent, const std::string& name, const std::string& caption,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, unsigned rgb);
// A white tile that is a button: an icon over a caption.
engine::ui::Button* IconTile(engine::GameObject* parent, const std::string& name, const engine::Image* icon,
                             const std::string& caption, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// A frame round its parent, with a tick badge in the corner when `ticked`, shown while the parent
// is the chosen one; starts hidden.
engine::GameObject* SelectionFrame(engine::GameObject* parent, const std::string& name, unsigned rgb = kPick,
                                   bool ticked = true);

// A shop's screen on its own canvas: the whole-screen object its panel opens, with the title card
// (the shop's name and a line on how it works) at the top left.
engine::GameObject* ShopScreen(const std::string& shop, const std::string& hint);

// The plain and the chosen background of a tile: the chosen one is framed and ticked, so it
// reads without its colour.
const engine::Image* TileSprite(bool chosen);

// What a shop's panel opens and closes: its screen and, placed in a city, its camera and stage
// (off until it opens); the way in shows while it is closed. Everything starts closed.
template <class Panel>
void WireOpenClose(Panel& panel, engine::GameObject* screen, engine::GameObject* wayIn, engine::GameObject* camera,
                   engine::GameObject* stage, bool ownCamera) {
    panel.openObjects = {screen};
    if (!ownCamera) {
        panel.openObjects.emplace_back(camera);
        panel.openObjects.emplace_back(stage);
        stage->SetActive(false);
    }
    panel.closeObjects = {wayIn};
    screen->SetActive(false);
}

// A callable that runs `method` on the component while it lives.
template <class T, class F>
auto On(T* component, F method) {
    engine::Ref<T> ref(component);
    return [ref, method] {
        if (T* c = ref.Get()) method(*c);
    };
}

}  // namespace content::city::shops
