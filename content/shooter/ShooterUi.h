#pragma once
// The pieces the shooter's screens are made of: labels, rounded buttons with a white label, cards,
// full-screen layers and the loading overlay, placed the way the level HUD and the menu both use.
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace content::shooter {

// A label that takes no pointers, placed at `at` from `anchor` (its pivot there too).
engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                        engine::Color color, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 area,
                        bool bold = true);
// A rounded button in `colour` (0xRRGGBB) with a bold white label.
engine::ui::Button* Button(engine::GameObject* parent, const std::string& name, const std::string& text,
                           unsigned colour, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                           std::function<void()> onClick);
// An object over the whole of its parent, without a look of its own.
engine::GameObject* Stretched(engine::GameObject* parent, const std::string& name);
// A layer over the whole of its parent in `dim` (clear, it still takes every pointer).
engine::GameObject* Panel(engine::GameObject* parent, const std::string& name, engine::Color dim);
// A rounded card in the middle of its parent, moved by `at`.
engine::GameObject* Card(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                         engine::Vector2 size, engine::Color colour);
// "LOADING..." over a dark screen, hidden until a scene change shows it.
engine::GameObject* LoadingOverlay(engine::GameObject* parent);

}  // namespace content::shooter
