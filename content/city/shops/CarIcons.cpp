// The garage's car pictures: each model's side view (the drone and the UFO as they fly), so the
// tiles tell the cars apart by shape.
#include <functional>
#include <map>
#include <memory>

#include "content/city/shops/GarageScreen.h"
#include "content/city/shops/IconPainter.h"
#include "platform/core/Log.h"

namespace content::city {
namespace {

using engine::Vector2;

void Wheels(IconPainter& p, float front, float back, float y = -0.38f, float size = 0.34f) {
    for (float x : {front, back}) p.Ellipse({x, y}, {size, size}, 0x2B2D42).Ellipse({x, y}, {size * 0.45f, size * 0.45f}, 0xD8DCE2);
}

using Draw = std::function<void(IconPainter&)>;
const Draw kCars[] = {
    // 0 hatchback: short, tall, rounded.
    [](IconPainter& p) {
        p.Box({0, -0.15f}, {1.3f, 0.36f}, 0x7ED957, 0.12f).Box({-0.1f, 0.12f}, {0.95f, 0.4f}, 0x7ED957, 0.16f)
            .Box({0.05f, 0.14f}, {0.5f, 0.24f}, 0x8FB8D8, 0.06f);
        Wheels(p, 0.42f, -0.42f);
    },
    // 1 saloon: three boxes.
    [](IconPainter& p) {
        p.Box({0, -0.15f}, {1.7f, 0.3f}, 0x3F7FE0, 0.08f).Box({-0.05f, 0.08f}, {0.8f, 0.3f}, 0x3F7FE0, 0.1f)
            .Box({-0.05f, 0.09f}, {0.6f, 0.2f}, 0x8FB8D8, 0.05f);
        Wheels(p, 0.55f, -0.55f);
    },
    // 2 pickup: a tall cab and an open bed.
    [](IconPainter& p) {
        p.Box({0, -0.12f}, {1.8f, 0.34f}, 0xE04848, 0.06f).Box({0.3f, 0.2f}, {0.6f, 0.36f}, 0xE04848, 0.08f)
            .Box({0.35f, 0.22f}, {0.36f, 0.22f}, 0x8FB8D8, 0.04f).Box({-0.45f, 0.07f}, {0.8f, 0.08f}, 0x2E3138);
        Wheels(p, 0.6f, -0.55f, -0.36f, 0.38f);
    },
    // 3 sports car: a low wedge with a wing.
    [](IconPainter& p) {
        p.Polygon({{-0.9f, -0.3f}, {0.95f, -0.3f}, {0.9f, -0.12f}, {0.1f, 0.12f}, {-0.4f, 0.12f}, {-0.9f, -0.05f}}, 0xFF8A1F)
            .Polygon({{-0.3f, 0.1f}, {0.05f, 0.1f}, {-0.05f, 0.24f}, {-0.25f, 0.24f}}, 0x8FB8D8)
            .Box({-0.82f, 0.08f}, {0.25f, 0.05f}, 0x2E3138).Box({-0.8f, -0.02f}, {0.04f, 0.16f}, 0x2E3138);
        Wheels(p, 0.55f, -0.55f, -0.32f, 0.3f);
    },
    // 4 van: a tall box with a short nose.
    [](IconPainter& p) {
        p.Box({-0.12f, 0.08f}, {1.45f, 0.8f}, 0xF4F4F0, 0.08f).Box({0.7f, -0.12f}, {0.3f, 0.4f}, 0xF4F4F0, 0.06f)
            .Box({0.48f, 0.22f}, {0.3f, 0.3f}, 0x8FB8D8, 0.04f).Box({-0.1f, 0.08f}, {0.02f, 0.7f}, 0xB0B4BA);
        Wheels(p, 0.55f, -0.5f);
    },
    // 5 taxi: the saloon in yellow with its roof sign and a chequered band.
    [](IconPainter& p) {
        p.Box({0, -0.15f}, {1.7f, 0.3f}, 0xFFCF2E, 0.08f).Box({-0.05f, 0.08f}, {0.8f, 0.3f}, 0xFFCF2E, 0.1f)
            .Box({-0.05f, 0.09f}, {0.6f, 0.2f}, 0x8FB8D8, 0.05f).Box({-0.05f, 0.3f}, {0.3f, 0.12f}, 0xFFF2A8, 0.03f);
        for (int i = 0; i < 8; ++i) p.Box({-0.7f + 0.2f * static_cast<float>(i), -0.14f}, {0.1f, 0.08f}, 0x2E3138);
        Wheels(p, 0.55f, -0.55f);
    },
    // 6 jeep: boxy and high with a roll bar and a spare wheel.
    [](IconPainter& p) {
        p.Box({0, -0.08f}, {1.5f, 0.4f}, 0x8C9A5B, 0.05f).Box({-0.2f, 0.22f}, {0.8f, 0.05f}, 0x2E3138)
            .Box({-0.55f, 0.13f}, {0.05f, 0.22f}, 0x2E3138).Box({0.15f, 0.13f}, {0.05f, 0.22f}, 0x2E3138)
            .Ellipse({-0.85f, -0.02f}, {0.3f, 0.36f}, 0x2B2D42);
        Wheels(p, 0.5f, -0.45f, -0.36f, 0.4f);
    },
    // 7 bus: long, with a band of windows.
    [](IconPainter& p) {
        p.Box({0, 0.02f}, {1.9f, 0.7f}, 0x2BB3A3, 0.08f);
        for (int i = 0; i < 5; ++i) p.Box({-0.72f + 0.3f * static_cast<float>(i), 0.15f}, {0.22f, 0.22f}, 0x8FB8D8, 0.03f);
        p.Box({0.78f, 0.0f}, {0.2f, 0.5f}, 0x8FB8D8, 0.03f);
        Wheels(p, 0.6f, -0.6f, -0.36f, 0.3f);
    },
    // 8 drone: four rotors on an X.
    [](IconPainter& p) {
        p.Box({0, 0}, {1.5f, 0.12f}, 0x3A3F4A, 0.05f, 45).Box({0, 0}, {1.5f, 0.12f}, 0x3A3F4A, 0.05f, -45);
        for (Vector2 c : {Vector2(0.55f, 0.55f), Vector2(-0.55f, 0.55f), Vector2(0.55f, -0.55f), Vector2(-0.55f, -0.55f)})
            p.Ellipse(c, {0.55f, 0.55f}, 0x9FB4C8);
        p.Ellipse({0, 0}, {0.5f, 0.5f}, 0xF2F4F7).Ellipse({0, 0}, {0.14f, 0.14f}, 0x4CFF7A);
    },
    // 9 UFO: a saucer with a dome and lamps.
    [](IconPainter& p) {
        p.Ellipse({0, 0.12f}, {0.7f, 0.6f}, 0x9EE6D8).Ellipse({0, -0.05f}, {1.9f, 0.45f}, 0xC9D1DB);
        for (float x : {-0.6f, -0.2f, 0.2f, 0.6f}) p.Ellipse({x, -0.08f}, {0.14f, 0.14f}, 0xFFE45C);
        p.Box({-0.4f, -0.35f}, {0.06f, 0.3f}, 0x5B6270, 0, -20).Box({0.4f, -0.35f}, {0.06f, 0.3f}, 0x5B6270, 0, 20);
    },
};

}  // namespace

const engine::Image* CarIcon(int id) {
    static std::map<int, std::unique_ptr<engine::Image>> made;
    if (auto it = made.find(id); it != made.end()) return it->second.get();
    if (id < 0 || id >= static_cast<int>(std::size(kCars))) {
        engine::Log::Warning("[Garage]: no picture of car " + std::to_string(id));
        return nullptr;
    }
    IconPainter painter;
    kCars[id](painter);
    return (made[id] = painter.Take("Car " + std::to_string(id))).get();
}

}  // namespace content::city
