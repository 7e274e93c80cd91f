// The wardrobe's icons: a silhouette per item (and per slot), so that the buttons read by shape.
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "content/city/shops/ClothesModels.h"
#include "content/city/shops/IconPainter.h"
#include "platform/core/Log.h"

namespace content::city {
namespace {

using engine::Vector2;
using Points = std::vector<Vector2>;

// The upper half of an ellipse, as a polygon: crowns of caps and beanies.
Points Dome(Vector2 centre, Vector2 radii, int steps = 16) {
    // The outline starts at the right end of the base (angle 0), goes over the top and stops at
    // the left end (angle pi), so the polygon closes itself along a flat base at centre.y. It
    // holds steps + 1 points, 17 by default; steps must be above zero because it is a divisor.
    Points p;
    for (int i = 0; i <= steps; ++i) {
        // Both operands are cast first, since an integer i / steps would stay 0 until the last
        // point. With 16 steps, i = 8 gives half of pi, the top of the dome.
        const float a = engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(steps);
        // For the cap, centre (-0.1, -0.15) and radii 0.62 run from (0.52, -0.15) over (-0.1,
        // 0.47) to (-0.72, -0.15).
        p.push_back(centre + Vector2(std::cos(a) * radii.x, std::sin(a) * radii.y));
    }
    return p;
}

// The outline is walked from the left hem corner along the bottom and up the right side, then
// mirrored back down the left. (0, 0.6) is the dip of the neckline and (0.45, 0.25) the armpit; a
// point moved on one side needs its twin moved too.
const Points kTee = {{-0.45f, -0.8f}, {0.45f, -0.8f}, {0.45f, 0.25f}, {0.72f, 0.05f}, {0.95f, 0.42f}, {0.5f, 0.75f},
                     {0.2f, 0.75f},   {0, 0.6f},      {-0.2f, 0.75f}, {-0.5f, 0.75f}, {-0.95f, 0.42f}, {-0.72f, 0.05f},
                     {-0.45f, 0.25f}};
// The sleeves hang beside the body: from the armpit at (0.45, 0.2) the edge drops to the cuff at
// (0.62, -0.75), which leaves an open wedge between sleeve and body.
const Points kLongSleeves = {{-0.45f, -0.8f}, {0.45f, -0.8f}, {0.45f, 0.2f}, {0.62f, -0.75f}, {0.92f, -0.7f},
                             {0.7f, 0.62f},   {0.2f, 0.78f},  {0, 0.62f},    {-0.2f, 0.78f},  {-0.7f, 0.62f},
                             {-0.92f, -0.7f}, {-0.62f, -0.75f}, {-0.45f, 0.2f}};
// The single point (0, 0.15) is the crotch; it cuts one shape into two legs, each running from
// 0.12 to 0.62 at the hem.
const Points kTrousers = {{-0.55f, 0.8f}, {0.55f, 0.8f}, {0.62f, -0.85f}, {0.12f, -0.85f},
                          {0, 0.15f},     {-0.12f, -0.85f}, {-0.62f, -0.85f}};
// A side view with the toe towards +x: the top edge falls from 0.3 at the heel to -0.15 at the
// toe.
const Points kShoe = {{-0.8f, -0.45f}, {0.88f, -0.45f}, {0.88f, -0.15f}, {0.35f, 0.1f}, {-0.15f, 0.3f}, {-0.8f, 0.3f}};

using Draw = std::function<void(IconPainter&)>;

// Maps a name to the function that draws it. The keys are the four slot titles and the item names
// of the Models table in ClothesModels.cpp, and they must match letter for letter, or ClothesIcon
// finds nothing. The map is built on the first call; the drawing functions inside run only when an
// icon is made.
const std::map<std::string, Draw>& Designs() {
    static const std::map<std::string, Draw> designs = {
        // Slots.
        {"Head", [](IconPainter& p) { p.Polygon(Dome({-0.1f, -0.15f}, {0.62f, 0.62f}), 0xE63946).Box({0.55f, -0.2f}, {0.9f, 0.16f}, 0xB71C2B, 0.06f); }},
        {"Torso", [](IconPainter& p) { p.Polygon(kTee, 0xFFD23F); }},
        {"Pants", [](IconPainter& p) { p.Polygon(kTrousers, 0x3A6EA5).Box({0, 0.7f}, {1.12f, 0.16f}, 0x6B4226); }},
        {"Shoes", [](IconPainter& p) { p.Polygon(kShoe, 0xFFFFFF).Box({0.04f, -0.5f}, {1.7f, 0.16f}, 0xE63946, 0.05f); }},
        // Hats.
        {"Baseball Cap",
         [](IconPainter& p) {
             // The dome and peak are the same as those of the "Head" slot above, with a badge and
             // a top button added, so a change of shape belongs in both places.
             p.Polygon(Dome({-0.1f, -0.15f}, {0.62f, 0.62f}), 0xE63946)
                 .Box({0.55f, -0.2f}, {0.9f, 0.16f}, 0xB71C2B, 0.06f)
                 .Box({-0.1f, 0.15f}, {0.34f, 0.26f}, 0xFFFFFF, 0.05f)
                 .Ellipse({-0.1f, 0.5f}, {0.16f, 0.1f}, 0xFFFFFF);
         }},
        {"Top Hat",
         [](IconPainter& p) {
             p.Box({0, 0.2f}, {0.8f, 1.05f}, 0x22222A, 0.04f).Box({0, -0.2f}, {0.84f, 0.2f}, 0xD62839).Box({0, -0.42f}, {1.6f, 0.16f}, 0x22222A, 0.07f);
         }},
        {"Bobble Beanie",
         [](IconPainter& p) {
             // The cuff goes on after the dome and spans -0.51 to -0.19, which hides the dome's
             // flat base at -0.25. The bobble comes last and overlaps the dome's top at 0.47.
             p.Polygon(Dome({0, -0.25f}, {0.66f, 0.72f}), 0x2A9D8F)
                 .Box({0, -0.35f}, {1.42f, 0.32f}, 0x1F7A6F, 0.1f)
                 .Ellipse({0, 0.6f}, {0.42f, 0.42f}, 0xFFF4E0);
         }},
        {"Cowboy Hat",
         [](IconPainter& p) {
             p.Ellipse({0, -0.3f}, {1.9f, 0.42f}, 0x9C6B3C).Box({0, 0.08f}, {0.86f, 0.72f}, 0x9C6B3C, 0.28f).Box({0, -0.14f}, {0.88f, 0.13f}, 0x3B2414);
         }},
        {"Gold Crown",
         [](IconPainter& p) {
             // Three peaks, the middle one highest at 0.65, stand between two valleys at 0.05; the
             // jewels sit below the valleys, in the solid part of the band.
             p.Polygon({{-0.8f, -0.5f}, {0.8f, -0.5f}, {0.8f, 0.55f}, {0.4f, 0.05f}, {0, 0.65f}, {-0.4f, 0.05f}, {-0.8f, 0.55f}}, 0xF4C430)
                 .Ellipse({-0.42f, -0.22f}, {0.2f, 0.2f}, 0xE63946)
                 .Ellipse({0, -0.22f}, {0.2f, 0.2f}, 0x2E86DE)
                 .Ellipse({0.42f, -0.22f}, {0.2f, 0.2f}, 0xE63946);
         }},
        // Tops.
        {"T-Shirt",
         [](IconPainter& p) { p.Polygon(kTee, 0xFFD23F).Box({0, 0}, {0.34f, 0.34f}, 0xE76F51, 0, 45).Box({0, 0}, {0.34f, 0.34f}, 0xE76F51); }},
        {"Hoodie",
         [](IconPainter& p) {
             // The hood is painted before the body, so the body covers its lower part and it shows
             // only behind the neck.
             p.Ellipse({0, 0.68f}, {0.7f, 0.4f}, 0x5A3FB0).Polygon(kLongSleeves, 0x7B5CD6).Box({0, -0.45f}, {0.6f, 0.28f}, 0x5A3FB0, 0.06f)
                 .Box({-0.12f, 0.3f}, {0.06f, 0.36f}, 0xFFFFFF).Box({0.12f, 0.3f}, {0.06f, 0.36f}, 0xFFFFFF);
         }},
        {"Suit Jacket",
         [](IconPainter& p) {
             p.Polygon(kLongSleeves, 0x1D3557)
                 .Polygon({{-0.22f, 0.7f}, {0.22f, 0.7f}, {0, 0.05f}}, 0xF8F9FA)
                 .Polygon({{-0.06f, 0.55f}, {0.06f, 0.55f}, {0.09f, 0.0f}, {0, -0.12f}, {-0.09f, 0.0f}}, 0xD62839);
         }},
        {"Striped Sweater",
         [](IconPainter& p) {
             p.Polygon(kLongSleeves, 0xF8F9FA);
             for (float y : {-0.5f, -0.1f, 0.3f}) p.Box({0, y}, {0.86f, 0.16f}, 0xE63946);
             // Side is -1 or 1 and flips both the position and the tilt, so the left band at -0.72
             // turned by 8 degrees mirrors the right one at 0.72 turned by -8.
             for (float side : {-1.0f, 1.0f}) p.Box({side * 0.72f, -0.25f}, {0.26f, 0.14f}, 0xE63946, 0, side * -8.0f);
         }},
        {"Sports Jersey",
         [](IconPainter& p) {
             p.Polygon(kTee, 0x2DC653).Box({0, 0.28f}, {0.42f, 0.12f}, 0xFFFFFF).Box({0.06f, -0.12f}, {0.12f, 0.72f}, 0xFFFFFF, 0, -18);
         }},
        // Trousers.
        {"Jeans",
         [](IconPainter& p) {
             // The buckle has to follow the belt it lies on. The hems are centred at 0.37, the
             // middle of a leg that runs from 0.12 to 0.62.
             p.Polygon(kTrousers, 0x3A6EA5).Box({0, 0.7f}, {1.12f, 0.16f}, 0x6B4226).Box({0, 0.7f}, {0.2f, 0.14f}, 0xD4D4D4)
                 .Box({-0.37f, -0.78f}, {0.52f, 0.14f}, 0x7FA7D1).Box({0.37f, -0.78f}, {0.52f, 0.14f}, 0x7FA7D1);
         }},
        {"Shorts",
         [](IconPainter& p) {
             p.Polygon({{-0.6f, 0.55f}, {0.6f, 0.55f}, {0.75f, -0.45f}, {0.1f, -0.45f}, {0, 0.0f}, {-0.1f, -0.45f}, {-0.75f, -0.45f}}, 0xF4A261)
                 .Box({0, 0.48f}, {0.08f, 0.2f}, 0xFFFFFF);
         }},
        {"Plaid Skirt",
         [](IconPainter& p) {
             p.Polygon({{-0.45f, 0.6f}, {0.45f, 0.6f}, {0.85f, -0.6f}, {-0.85f, -0.6f}}, 0x8E2E4A);
             for (float x : {-0.5f, -0.17f, 0.17f, 0.5f}) p.Box({x, -0.05f}, {0.14f, 1.0f}, 0xF2C14E, 0, -x * 30.0f);
             p.Box({0, 0.58f}, {0.96f, 0.14f}, 0x8E2E4A);
         }},
        {"Cargo Pants",
         [](IconPainter& p) {
             p.Polygon(kTrousers, 0x6B705C).Box({0, 0.7f}, {1.12f, 0.16f}, 0x3D405B)
                 .Box({-0.45f, -0.1f}, {0.26f, 0.34f}, 0x4A4E3F, 0.04f).Box({0.45f, -0.1f}, {0.26f, 0.34f}, 0x4A4E3F, 0.04f);
         }},
        {"Track Pants",
         [](IconPainter& p) {
             p.Polygon(kTrousers, 0x22223B).Box({0, 0.7f}, {1.12f, 0.16f}, 0xFFFFFF);
             // The 2.5 degree tilt follows the outer edge of kTrousers, which moves out by 0.07
             // over a drop of 1.65, about 2.4 degrees.
             for (float side : {-1.0f, 1.0f}) p.Box({side * 0.56f, -0.05f}, {0.07f, 1.5f}, 0xFFFFFF, 0, side * 2.5f);
         }},
        // Shoes.
        {"Sneakers",
         [](IconPainter& p) {
             p.Polygon(kShoe, 0xFFFFFF).Box({0.04f, -0.5f}, {1.7f, 0.16f}, 0xE63946, 0.05f).Box({0.0f, 0.12f}, {0.34f, 0.08f}, 0x457B9D, 0, -20)
                 .Box({-0.2f, 0.2f}, {0.34f, 0.08f}, 0x457B9D, 0, -20);
         }},
        {"Boots",
         [](IconPainter& p) {
             // The boot has an outline of its own because kShoe ends at 0.3, while the shaft here
             // rises to 0.85.
             p.Polygon({{-0.55f, -0.5f}, {0.85f, -0.5f}, {0.85f, -0.15f}, {0.1f, 0.0f}, {0.1f, 0.85f}, {-0.55f, 0.85f}}, 0x7F4F24)
                 .Box({0.15f, -0.56f}, {1.44f, 0.16f}, 0x3B2414).Box({-0.22f, 0.75f}, {0.74f, 0.18f}, 0xB08968);
         }},
        {"Sandals",
         [](IconPainter& p) {
             p.Box({0, -0.45f}, {1.8f, 0.18f}, 0xC68B59, 0.08f).Box({0.45f, -0.22f}, {0.3f, 0.32f}, 0x2A9D8F, 0.1f)
                 .Box({-0.45f, -0.15f}, {0.2f, 0.46f}, 0x2A9D8F, 0.08f).Box({0, -0.05f}, {0.95f, 0.12f}, 0x2A9D8F, 0, -12);
         }},
        {"Flippers",
         [](IconPainter& p) {
             p.Polygon({{-0.85f, -0.2f}, {-0.85f, 0.3f}, {-0.2f, 0.3f}, {0.9f, 0.05f}, {0.95f, -0.45f}, {-0.2f, -0.3f}}, 0x3A86FF)
                 .Box({-0.55f, 0.05f}, {0.6f, 0.5f}, 0x1B4B9C, 0.12f);
         }},
        {"Bunny Slippers",
         [](IconPainter& p) {
             p.Box({-0.05f, 0.55f}, {0.18f, 0.6f}, 0xFFB5C2, 0.09f, 15).Box({0.25f, 0.55f}, {0.18f, 0.6f}, 0xFFB5C2, 0.09f, -15)
                 .Ellipse({0, -0.2f}, {1.7f, 0.8f}, 0xFFB5C2).Ellipse({0.2f, -0.05f}, {0.12f, 0.12f}, 0x22222A)
                 .Ellipse({0.5f, -0.05f}, {0.12f, 0.12f}, 0x22222A).Ellipse({0.7f, -0.25f}, {0.14f, 0.11f}, 0xE63946);
         }},
    };
    return designs;
}

}  // namespace

// Draws an icon the first time its name is asked for and keeps it, so later calls return the same
// pointer. The cache owns the image and drops no entry, so callers may hold the pointer but must
// not delete it.
const engine::Image* ClothesIcon(const std::string& name) {
    static std::map<std::string, std::unique_ptr<engine::Image>> made;
    if (auto it = made.find(name); it != made.end()) return it->second.get();
    const auto design = Designs().find(name);
    // An unknown name is not remembered in the cache, so each further request for it looks it up
    // and logs again.
    if (design == Designs().end()) {
        engine::Log::Warning("[Clothes]: no icon for \"" + name + "\"");
        return nullptr;
    }
    IconPainter painter;
    design->second(painter);
    // The finished image moves into the map before its raw pointer is handed out; returning the
    // pointer without storing the image would leave the caller with a destroyed one.
    return (made[name] = painter.Take("Icon " + name)).get();
}

}  // namespace content::city
