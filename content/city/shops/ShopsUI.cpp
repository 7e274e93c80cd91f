/*
 * Builds the shop screens' shared pieces on UIBuilder. A piece is created under the parent it is
 * given, placed there by anchor, offset and size, and handed back so that the caller can restyle
 * it or wire its clicks. Larger pieces are made from smaller ones: a tile holds a Label, a screen
 * holds a Card with two Labels. Pictures, captions and frames take no raycasts, so a press on them
 * goes to the tile beneath. The painted sprites are function statics handed out as raw pointers,
 * so they outlive the canvases that show them.
 */
#include "content/city/shops/ShopsUI.h"

#include <memory>

#include "content/Outdoors.h"
#include "content/city/shops/IconPainter.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content::city::shops {

using namespace engine;
using ui::UIBuilder;

namespace {
// A tick, as a polygon of its two strokes, about 1.3 wide at scale 1.
std::vector<Vector2> Tick(Vector2 centre, float scale) {
    // The points run along the lower edge from the left tip to the right one, then back along the
    // upper edge. Keep that order, or the outline crosses itself.
    std::vector<Vector2> p = {{-0.62f, 0.0f}, {-0.15f, -0.5f}, {0.65f, 0.35f}, {0.5f, 0.5f}, {-0.15f, -0.2f}, {-0.48f, 0.14f}};
    // Scaled first, then moved: centre (0.68, 0.68) at scale 0.3 puts the tick between x 0.494 and
    // 0.875.
    for (Vector2& v : p) v = centre + v * scale;
    return p;
}
}  // namespace

// The position is an offset from the anchor, with y pointing up: the title card's {0, 1} with {24,
// -20} lies 24 right of and 20 below the parent's top left corner.
ui::Image* Card(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size, unsigned rgb,
                float alpha) {
    ui::Image* card = UIBuilder::CreateImage(parent, name, RgbColor(rgb, alpha));
    card->cornerRadius = 22;
    UIBuilder::Place(card->gameObject(), anchor, position, size);
    return card;
}

ui::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, unsigned rgb, Vector2 anchor,
                Vector2 position, Vector2 area, bool bold) {
    ui::Text* t = UIBuilder::CreateText(parent, name, text, size, RgbColor(rgb));
    t->bold = bold;
    t->raycastTarget = false;
    UIBuilder::Place(t->gameObject(), anchor, position, area);
    return t;
}

ui::Button* Button(GameObject* parent, const std::string& name, const std::string& caption, Vector2 anchor, Vector2 position,
                   Vector2 size, unsigned rgb) {
    ui::Button* b = UIBuilder::CreateButton(parent, name, caption, RgbColor(rgb));
    UIBuilder::Place(b->gameObject(), anchor, position, size);
    // The caption's size follows the button's height, rounded down: 62 high gives 26, 56 high
    // gives 23.
    if (auto* text = b->GetComponentInChildren<ui::Text>()) {
        text->color = RgbColor(0xFFFFFF);
        text->bold = true;
        text->fontSize = static_cast<int>(size.y * 0.42f);
    }
    return b;
}

ui::Button* IconTile(GameObject* parent, const std::string& name, const engine::Image* icon, const std::string& caption,
                     Vector2 anchor, Vector2 position, Vector2 size) {
    ui::Image* tile = UIBuilder::CreateImage(parent, name, RgbColor(0xFFFFFF), TileSprite(false));
    UIBuilder::Place(tile->gameObject(), anchor, position, size);
    auto* button = tile->gameObject()->AddComponent<ui::Button>();
    // The button is added by hand here, so its graphic has to be set too.
    button->targetGraphic = tile;
    // The picture is a square that must clear the caption: 46 is 8 above it, 30 for the caption
    // and 8 below that. A 148 by 168 tile gives min(124, 122) = 122.
    const float side = std::min(size.x - 24.0f, size.y - 46.0f);
    ui::Image* picture = UIBuilder::CreateImage(tile->gameObject(), name + " Icon", RgbColor(0xFFFFFF), icon);
    picture->raycastTarget = false;
    UIBuilder::Place(picture->gameObject(), {0.5f, 1}, {0, -8}, {side, side});
    Label(tile->gameObject(), name + " Caption", caption, 20, kInk, {0.5f, 0}, {0, 8}, {size.x - 10, 30}, true);
    return button;
}

GameObject* SelectionFrame(GameObject* parent, const std::string& name, unsigned rgb, bool ticked) {
    GameObject* frame = UIBuilder::CreateObject(parent, name);
    ui::RectOf(frame)->Stretch();
    const Color pick = RgbColor(rgb);
    // Four bars round the edge, drawn over the tile.
    const struct {
        // The anchors stretch a bar along one edge, where its size adds 0; the 8 is its thickness
        // across that edge. The rows are top, bottom, left and right.
        Vector2 anchorMin, anchorMax, size;
    } bars[] = {{{0, 1}, {1, 1}, {0, 8}}, {{0, 0}, {1, 0}, {0, 8}}, {{0, 0}, {0, 1}, {8, 0}}, {{1, 0}, {1, 1}, {8, 0}}};
    for (const auto& b : bars) {
        ui::Image* bar = UIBuilder::CreateImage(frame, name + " Bar", pick);
        bar->raycastTarget = false;
        auto* rt = ui::RectOf(bar->gameObject());
        rt->SetAnchors(b.anchorMin, b.anchorMax);
        // Centred on the edge, a bar lies 4 inside the tile and 4 outside.
        rt->pivot = {0.5f, 0.5f};
        rt->anchoredPosition = {0, 0};
        rt->sizeDelta = b.size;
    }
    // Painted once and shared by the ticked frames. Its disc is kPick whatever `rgb` the bars
    // have.
    static const std::unique_ptr<engine::Image> tick = IconPainter(64)
                                                           .Ellipse({0, 0}, {1.9f, 1.9f}, kPick)
                                                           .Polygon(Tick({0, 0}, 1.0f), 0xFFFFFF)
                                                           .Take("Tick Badge");
    if (ticked) {
        ui::Image* badge = UIBuilder::CreateImage(frame, name + " Tick", RgbColor(0xFFFFFF), tick.get());
        badge->raycastTarget = false;
        UIBuilder::Place(badge->gameObject(), {1, 1}, {-4, -4}, {38, 38});
    }
    frame->SetActive(false);
    return frame;
}

GameObject* ShopScreen(const std::string& shop, const std::string& hint) {
    ui::Canvas* canvas = UIBuilder::CreateCanvas(shop + " UI", 200);
    // The screen is a child of the canvas, so a button put on the canvas itself, such as the
    // wardrobe's way in, stays visible while the screen is off.
    GameObject* screen = UIBuilder::CreateObject(canvas->gameObject(), shop + " Screen");
    ui::RectOf(screen)->Stretch();
    ui::Image* title = Card(screen, shop + " Title", {0, 1}, {24, -20}, {380, 96}, kPaper, 0.94f);
    Label(title->gameObject(), shop + " Title Text", shop, 38, kInk, {0, 1}, {22, -10}, {340, 48}, true)->alignment =
        UITextAlign::MiddleLeft;
    Label(title->gameObject(), shop + " Hint", hint, 17, 0x6C6F7F, {0, 0}, {22, 12}, {350, 28})->alignment = UITextAlign::MiddleLeft;
    return screen;
}

// Both sprites are painted on the first call and stay owned here; callers must not delete them.
const engine::Image* TileSprite(bool chosen) {
    static const std::unique_ptr<engine::Image> plain = IconPainter(128).Box({0, 0}, {1.9f, 1.9f}, 0xFFFFFF, 0.25f).Take("Tile");
    // The chosen tile: a thick frame of the pick colour round a pale face and a tick in the corner.
    static const std::unique_ptr<engine::Image> picked = IconPainter(128)
                                                             .Box({0, 0}, {1.96f, 1.96f}, kPick, 0.28f)
                                                             .Box({0, 0}, {1.66f, 1.66f}, 0xE9FBF8, 0.18f)
                                                             .Polygon(Tick({0.68f, 0.68f}, 0.3f), kPick)
                                                             .Take("Tile Chosen");
    return chosen ? picked.get() : plain.get();
}

}  // namespace content::city::shops
