/*
 * Paints a top-down picture of the city into an RGBA image and builds the hidden panel that shows
 * it. Paint lays flat colours over one another, so a later fill hides an earlier one: ground and
 * sea first, then lots and buildings, roads last. MapPicture paints once and keeps the image.
 * BuildMapPanel shows it, pins names, dots and a player marker to it by their share of kMapArea,
 * and hands picture and marker to a MapMover.
 */
#include "content/city/CityMapPicture.h"

#include <algorithm>
#include <cmath>

#include "city/ambience/MapMover.h"
#include "content/city/CityPalette.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/UIBuilder.h"

namespace content::city {
using namespace engine;
namespace {

struct Rgb {
    std::uint8_t r, g, b;
};
// kSand, kRunway, kApron and kHill are also Cell values in the enclosing namespace. Inside this
// unnamed namespace these constants hide them; below its end the bare names would be ambiguous.
constexpr Rgb kLand{226, 238, 206}, kSea{124, 200, 238}, kSand{246, 226, 168}, kLot{244, 239, 230},
    kBuilding{214, 206, 194}, kPark{170, 218, 140}, kRoad{255, 255, 255}, kRoadEdge{196, 190, 180},
    kMainRoad{255, 214, 120}, kRunway{138, 143, 152}, kApron{204, 206, 204}, kHill{182, 212, 154}, kPier{199, 154, 100},
    kHospital{255, 190, 210};

class Painter {
public:
    Image img;
    Painter() {
        // 1280 by 3620 metres at 2.5 metres a pixel gives 512 by 1448 pixels of four bytes,
        // starting as opaque white.
        img.width = static_cast<int>(kMapArea.Width() / kMapMetresPerPixel);
        img.height = static_cast<int>(kMapArea.Depth() / kMapMetresPerPixel);
        img.rgba.assign(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4, 255);
    }
    // A world rectangle in a colour (north is the picture's top row).
    void Fill(const Rect& r, Rgb c, float grow = 0) {
        // Rows count down from z1. Low edges round down and high edges round up, so a pixel that
        // is only touched is painted too; the clamps turn a rectangle outside the map into an
        // empty loop. {1112, 913, 1188, 959} becomes columns 236 to 267 and rows 1168 to 1186.
        const int x0 = std::max(0, static_cast<int>((r.x0 - grow - kMapArea.x0) / kMapMetresPerPixel));
        const int x1 = std::min(img.width, static_cast<int>(std::ceil((r.x1 + grow - kMapArea.x0) / kMapMetresPerPixel)));
        const int y0 = std::max(0, static_cast<int>((kMapArea.z1 - r.z1 - grow) / kMapMetresPerPixel));
        const int y1 = std::min(img.height, static_cast<int>(std::ceil((kMapArea.z1 - r.z0 + grow) / kMapMetresPerPixel)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
            }
    }
    // Stacks strips one pixel high, each as wide as the circle at the strip's lower z; centre.y
    // holds the world z. With radius 10 the strip at z 7.5 reaches about 6.6 metres to each side.
    void Disc(Vector2 centre, float radius, Rgb c) {
        for (float z = -radius; z <= radius; z += kMapMetresPerPixel) {
            const float half = std::sqrt(std::max(0.0f, radius * radius - z * z));
            Fill({centre.x - half, centre.y + z, centre.x + half, centre.y + z + kMapMetresPerPixel}, c);
        }
    }
};

Rect Footprint(const Building& b) {
    // At yaw 90 or 270 the x and z sizes swap, at 0 or 180 they stay: a 20 by 10 building at yaw
    // 90 covers 10 along x and 20 along z.
    const bool turned = std::fmod(std::fabs(b.yaw), 180.0f) > 45.0f;
    const float hx = (turned ? b.size.z : b.size.x) * 0.5f, hz = (turned ? b.size.x : b.size.z) * 0.5f;
    return {b.base.x - hx, b.base.z - hz, b.base.x + hx, b.base.z + hz};
}

Image Paint(const CityLayout& l) {
    Painter p;
    p.Fill(kMapArea, kLand);
    p.Fill({kMapArea.x0, kMapArea.z0, 600, kMapArea.z1}, kSea);
    // Sand is cut at x 600 to keep the sea strip just painted; north of z 3000 the next fill takes
    // the sea on to x 650.
    for (const GroundPiece& g : l.ground)
        if (g.cover == 1) p.Fill({std::max(g.area.x0, 600.0f), g.area.z0, g.area.x1, g.area.z1}, kSand);
    p.Fill({kMapArea.x0, 3000, 650, kMapArea.z1}, kSea);
    for (const Hill& h : l.hills) p.Disc({h.base.x, h.base.z}, h.radius * 0.9f, kHill);
    p.Fill({690.5f, 280, 1760, 692.5f}, kLand);
    p.Fill({1100, 515, 1450, 600}, kApron);
    p.Fill({700, 500, 1700, 515}, kApron);
    p.Fill(l.runway, kRunway);
    p.Fill(l.pier, kPier);
    for (const Block& b : l.blocks) {
        if (b.use == BlockUse::Beach || b.use == BlockUse::Airport) continue;
        const bool green = b.use == BlockUse::Park || b.use == BlockUse::Meadow || b.use == BlockUse::Houses;
        // Only Park and Meadow turn green; Houses is taken out again and gets the lot colour.
        p.Fill(b.area, green && b.use != BlockUse::Houses ? kPark : kLot);
        for (const Building& bd : b.buildings) p.Fill(Footprint(bd), kBuilding);
    }
    for (const Block& b : l.blocks)
        if (b.use == BlockUse::Hospital) p.Fill({1112, 913, 1188, 959}, kHospital);
    // Airport blocks were skipped above, so their buildings go straight onto the apron and land,
    // with no lot beneath.
    for (const Block& b : l.blocks)
        if (b.use == BlockUse::Airport)
            for (const Building& bd : b.buildings) p.Fill(Footprint(bd), kBuilding);
    // All edges come before any surface, or the edge of a later road would cut across its junction
    // with an earlier one. The rectangle is the box around both nodes, a strip only for roads
    // along x or z. Width 10 gives a surface 6 metres and an edge 7.5 metres from the centre line.
    for (const RoadEdge& e : l.roads) {
        const Vector3 a = l.nodes[static_cast<std::size_t>(e.a)].position, b = l.nodes[static_cast<std::size_t>(e.b)].position;
        const float hw = e.Width() * 0.5f + 1.0f;
        const Rect r{std::min(a.x, b.x) - hw, std::min(a.z, b.z) - hw, std::max(a.x, b.x) + hw, std::max(a.z, b.z) + hw};
        p.Fill(r, kRoadEdge, 1.5f);
    }
    for (const RoadEdge& e : l.roads) {
        const Vector3 a = l.nodes[static_cast<std::size_t>(e.a)].position, b = l.nodes[static_cast<std::size_t>(e.b)].position;
        const float hw = e.Width() * 0.5f + 1.0f;
        const Rect r{std::min(a.x, b.x) - hw, std::min(a.z, b.z) - hw, std::max(a.x, b.x) + hw, std::max(a.z, b.z) + hw};
        p.Fill(r, e.lanesEachWay > 1 ? kMainRoad : kRoad);
    }
    Image img = std::move(p.img);
    img.id = Image::NextId();
    img.name = "City Map";
    return img;
}


}  // namespace

const Image& MapPicture() {
    // Painted from CityLayout::Get(), whatever layout BuildMapPanel is given. Being static, it
    // outlives the panel's pointer to it.
    static const Image img = Paint(CityLayout::Get());
    return img;
}

GameObject* BuildMapPanel(GameObject* canvas, const CityLayout& l) {
    namespace ui = engine::ui;
    ui::Image* back = ui::UIBuilder::CreateImage(canvas, "Map Panel", Hex(0x1B2A44));
    GameObject* panel = back->gameObject();
    ui::RectOf(panel)->Stretch();
    const Image& picture = MapPicture();
    ui::Image* map = ui::UIBuilder::CreateImage(panel, "Map Picture", Color(1), &picture);
    auto* mapRect = ui::RectOf(map->gameObject());
    const Vector2 size{static_cast<float>(picture.width) * 1.6f, static_cast<float>(picture.height) * 1.6f};
    mapRect->sizeDelta = size;
    // Turns a world point, with z in world.y, into a fraction of the picture: x 1160, z 2070 gives
    // 0.5, 0.5. Anchored there, an object keeps its place when the picture moves or changes size.
    const auto at = [&](GameObject* go, Vector2 world) {
        auto* r = ui::RectOf(go);
        const Vector2 uv{(world.x - kMapArea.x0) / kMapArea.Width(), (world.y - kMapArea.z0) / kMapArea.Depth()};
        r->SetAnchors(uv, uv);
        r->anchoredPosition = {0, 0};
    };
    for (const District& d : l.districts) {
        if (!kMapArea.Overlaps(d.area)) continue;
        // The name goes to the middle of the part inside the map, so a district running past the
        // edge keeps its label on the picture.
        const Rect shown{std::max(d.area.x0, kMapArea.x0), std::max(d.area.z0, kMapArea.z0), std::min(d.area.x1, kMapArea.x1),
                         std::min(d.area.z1, kMapArea.z1)};
        ui::Text* name = ui::UIBuilder::CreateText(map->gameObject(), "District " + d.name, d.name, 19, Hex(0x2B3A55));
        name->bold = true;
        ui::RectOf(name->gameObject())->sizeDelta = {170, 26};
        at(name->gameObject(), shown.Centre());
    }
    struct Spot {
        const char* anchor;
        const char* label;
        unsigned colour;
    };
    const Spot spots[] = {{CityLayout::kHospitalEntrance, "Hospital", 0xFF5A8A}, {CityLayout::kMetro1, "Metro", 0x2F6FDE},
                          {CityLayout::kMetro2, "Metro", 0x2F6FDE},           {CityLayout::kParfumeShop, "Parfume", 0xFF6FA8},
                          {CityLayout::kPub, "Pub", 0xE89A2E},                {CityLayout::kGym, "Gym", 0x3C8DDE},
                          {CityLayout::kClub, "Club", 0x9B5CF0},              {CityLayout::kGarage, "Garage", 0xFF9A2E},
                          {CityLayout::kFairground, "Fun Fair", 0xE8505B},    {CityLayout::kAirport, "Airport", 0x5F646D}};
    for (const Spot& s : spots) {
        const Anchor* a = l.FindAnchor(s.anchor);
        if (!a) continue;
        ui::Image* dot = ui::UIBuilder::CreateImage(map->gameObject(), std::string("Spot ") + s.label, Hex(s.colour),
                                                    ui::SpriteBank::Get("circle"));
        ui::RectOf(dot->gameObject())->sizeDelta = {18, 18};
        at(dot->gameObject(), {a->position.x, a->position.z});
        // The name just above its dot, in the dot's colour.
        ui::Text* label = ui::UIBuilder::CreateText(dot->gameObject(), "Label", s.label, 15, Hex(s.colour));
        label->bold = true;
        ui::UIBuilder::Place(label->gameObject(), {0.5f, 1.0f}, {0, 10}, {90, 20});
    }
    ui::Image* marker = ui::UIBuilder::CreateImage(map->gameObject(), "Player Marker", Color(1), ui::SpriteBank::Get("circle"));
    ui::RectOf(marker->gameObject())->sizeDelta = {46, 46};
    ui::Image* arrow = ui::UIBuilder::CreateImage(marker->gameObject(), "Arrow", Hex(0xE8505B), ui::SpriteBank::Get("arrow"));
    ui::RectOf(arrow->gameObject())->Stretch();
    ui::Text* title = ui::UIBuilder::CreateText(panel, "Map Title", "SORVIK", 40, Color(1), UITextAlign::MiddleLeft);
    title->bold = true;
    ui::UIBuilder::Place(title->gameObject(), {0, 1}, {170, -50}, {300, 60});
    auto* mover = panel->AddComponent<MapMover>();
    mover->picture = mapRect;
    mover->marker = ui::RectOf(marker->gameObject());
    mover->area = {kMapArea.x0, kMapArea.z0, kMapArea.x1, kMapArea.z1};
    mover->pictureSize = size;
    // Component and object are switched off separately: activating the panel alone leaves the
    // mover disabled.
    mover->SetEnabled(false);
    panel->SetActive(false);
    return panel;
}

}  // namespace content::city
