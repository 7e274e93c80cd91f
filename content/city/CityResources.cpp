/*
 * Registers, by resource name, the builders that fill an empty root object when a template is
 * instantiated: the streamed groups, extra trees and rocks, the night sky and several sets of
 * lights. Registration itself builds none of these objects; it stores lambdas that do the work
 * later. The tree and rock geometry is made once on first use and then shared, while lights,
 * globes and stars are created anew for each root. The batches read CityObjects::paletteHost at
 * the moment they are built, so BuildCity has to set it first for them to follow the city's
 * palette.
 */
#include "content/city/CityResources.h"

#include "city/ambience/colorChange.h"
#include "content/city/CityLandmarks.h"
#include "content/city/CityMovers.h"
#include "content/city/CityPalette.h"
#include "content/city/CityShapes.h"
#include "content/city/StreamedGroup.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StaticBatch.h"
#include "platform/render/StaticGeometryBuilder.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/SpriteBank.h"

namespace content::city {
using namespace engine;
namespace {

// A static batch on the root that takes the city's palette.
void Static(GameObject& root, std::shared_ptr<const StaticGeometry> g) {
    auto* batch = root.AddComponent<StaticBatch>();
    batch->SetGeometry(std::move(g));
    // With a host, the batch takes its material from the host, so a palette change there reaches
    // it too. Without one it would have no material, hence the fixed day palette below.
    batch->slotSource = CityObjects::paletteHost;
    if (!batch->slotSource) batch->SetSharedMaterial(Resources::LoadMaterial(kBuildingDay));
}

std::shared_ptr<const StaticGeometry> Trees() {
    // The static local runs the lambda on the first call only; later roots share the same
    // geometry, which lives until the program ends.
    static const std::shared_ptr<const StaticGeometry> g = [] {
        StaticGeometryBuilder b(200.0f, {kNearDistance, kMiddleDistance, 1e9f});
        std::uint32_t seed = 31;
        // The slope below the upper town, between its roads.
        for (int i = 0; i < 260; ++i) {
            // Each hash feeds the next, so the row of positions is the same on every run. x falls
            // in 660 to 2359 and z in 3015 to 3184.
            seed = Hash(seed + 11);
            const float x = 660 + static_cast<float>(seed % 1700), z = 3015 + static_cast<float>((seed >> 12) % 170);
            // Keeps the roads at x 1000 and x 1300 free: whole values 985 to 1015 and 1289 to 1311
            // are dropped. A dropped tree is not placed elsewhere, so 260 is an upper limit.
            if (std::fabs(x - 1000) < 16 || std::fabs(x - 1300) < 12) continue;
            const Vector3 at{x, CityLayout::Get().GroundHeight(x, z), z};
            AtLevels(b, x, z, [&](StaticMeshBuilder& m, Detail d) { AddTree(m, at, seed, d); });
        }
        return std::shared_ptr<const StaticGeometry>(b.Build());
    }();
    return g;
}

std::shared_ptr<const StaticGeometry> Rocks() {
    static const std::shared_ptr<const StaticGeometry> g = [] {
        StaticGeometryBuilder b(300.0f, {kNearDistance, kMiddleDistance, 1e9f});
        std::uint32_t seed = 17;
        // Along the water's edge below the cliffs and at the beach's ends.
        for (int i = 0; i < 90; ++i) {
            seed = Hash(seed + 5);
            const float z = 3000 + static_cast<float>(seed % 1400);
            const float x = 640 - static_cast<float>((seed >> 10) % 16);
            // The scale runs from 1.2 to 4.1 in steps of 0.1, and x above stays within 625 to 640.
            const float s = 1.2f + static_cast<float>((seed >> 20) % 30) / 10.0f;
            AtLevels(b, x, z, [&](StaticMeshBuilder& m, Detail d) {
                if (d != Detail::Far) m.Ball({x, CityLayout::Get().seaLevel, z}, Vector3(s * 1.3f, s, s * 1.1f), kRock);
            });
        }
        return std::shared_ptr<const StaticGeometry>(b.Build());
    }();
    return g;
}

// A point light with a glowing globe where it shines from.
void LitLamp(GameObject& root, const Vector3& at, Color colour, float range, float intensity) {
    GameObject* l = GameObject::Create("Lamp Light", root.transform());
    // Set after parenting and in world space, so callers pass city coordinates. The globe hangs
    // under the light and needs no position of its own.
    l->transform()->SetPosition(at);
    auto* light = l->AddComponent<Light>();
    light->type = LightType::Point;
    light->color = colour;
    light->range = range;
    light->intensity = intensity;
    auto glow = Material::Create("Lamp Glow", colour);
    glow->lit = false;
    GameObject* globe = Primitives::Create(PrimitiveType::Sphere, "Globe", glow, l->transform());
    globe->transform()->SetLocalScale(Vector3(0.45f));
    globe->SetLayer(PropsLayer());
}

}  // namespace

// Runs from RegisterCityScenes and again at the start of every BuildCity, so whatever is added
// here must bear being repeated.
void RegisterCityResources() {
    RegisterCityMaterials();
    RegisterCityMoverTemplates();
    for (const StreamGroup& g : CityLayout::Get().groups) {
        // Trigger numbers count from 1 and group indices from 0: trgNumber 5 becomes group 4. The
        // lambda keeps its own copy of the index.
        const int index = g.trgNumber - 1;
        Templates::Register(g.resource, [index](GameObject& root) { root.AddComponent<StreamedGroup>()->group = index; });
    }
    Templates::Register("TreeGroup", [](GameObject& root) { Static(root, Trees()); });
    Templates::Register("RockGroup", [](GameObject& root) { Static(root, Rocks()); });
    Templates::Register("Point Light", [](GameObject& root) {
        auto* light = root.AddComponent<Light>();
        light->type = LightType::Point;
        light->color = Hex(0xFFD9A0);
        light->range = 24;
        light->intensity = 1.6f;
    });
    Templates::Register("NIghtTheme", [](GameObject& root) {
        // A pale moon low over the sea and stars across the sky, far enough to stay behind everything.
        auto moonGlow = Material::Create("Moon", Hex(0xF4F1FF));
        moonGlow->lit = false;
        GameObject* moon = Primitives::Create(PrimitiveType::Sphere, "Moon", moonGlow, root.transform());
        moon->transform()->SetPosition({-300, 420, 2600});
        moon->transform()->SetLocalScale(Vector3(42));
        std::uint32_t seed = 3;
        for (int i = 0; i < 90; ++i) {
            seed = Hash(seed + 1);
            const float a = static_cast<float>(seed % 3600) * 0.1f * Mathf::Deg2Rad;
            // The higher a star, the closer it lies to the centre. With up at 0.25 it stands 325
            // high and 975 out; at 0.6 it is 780 high and 520 out. The lower bound of 0.25 keeps
            // stars off the horizon.
            const float up = 0.25f + 0.7f * static_cast<float>((seed >> 12) % 1000) / 1000.0f;
            GameObject* star = GameObject::Create("Star", root.transform());
            star->transform()->SetPosition(Vector3(1100, 0, 2000) + Vector3(std::sin(a) * (1 - up), up, std::cos(a) * (1 - up)) * 1300.0f);
            auto* sprite = star->AddComponent<SpriteRenderer>();
            sprite->color = Color(1, 1, 0.9f, 0.9f);
            sprite->size = Vector2(3.0f + static_cast<float>(seed % 4));
        }
    });
    Templates::Register("MostLights", [](GameObject& root) {
        const Rect& pier = CityLayout::Get().pier;
        // The rectangle lies on the ground, so its centre's y is a world z. A pier 100 long gets
        // three lamps, at 10, 50 and 90 from its x0 end.
        for (float x = pier.x0 + 10; x < pier.x1; x += 40) LitLamp(root, {x, 26.0f, pier.Centre().y}, Hex(0xFFD27A), 16, 1.8f);
    });
    Templates::Register("AirPlaeLights", [](GameObject& root) {
        const Rect& runway = CityLayout::Get().runway;
        for (const float x : {runway.x0, runway.x1}) LitLamp(root, {x, 22.0f, runway.Centre().y}, Hex(0xA8C8FF), 30, 1.5f);
        // Red beacons on the tower and the hangars, pulsing.
        for (const Vector3 at : {Vector3{1425, 56, 640}, Vector3{1510, 38, 610}, Vector3{1670, 38, 610}}) {
            auto glow = Material::Create("Beacon", Hex(0xFF3A3A));
            glow->lit = false;
            GameObject* beacon = Primitives::Create(PrimitiveType::Sphere, "Beacon", glow, root.transform());
            beacon->transform()->SetPosition(at);
            beacon->transform()->SetLocalScale(Vector3(1.2f));
            auto* pulse = beacon->AddComponent<colorChange>();
            pulse->color01 = Hex(0xFF2020);
            pulse->color02 = Hex(0x401010);
        }
        LitLamp(root, {1275, 30, 600}, Hex(0xFFE0A0), 40, 1.2f);
    });
}

}  // namespace content::city
