#include "content/HospitalScenes.h"

#include <string>

#include "content/HospitalDebug.h"
#include "content/HospitalSettings.h"
#include "content/Outdoors.h"
#include "content/hospital/CarersContent.h"
#include "content/hospital/MoneyContent.h"
#include "content/hospital/PatientsContent.h"
#include "content/hospital/PlayerContent.h"
#include "content/hospital/RoomsContent.h"
#include "content/hospital/SecretaryContent.h"
#include "content/hospital/TablesContent.h"
#include "content/hospital/TutorialContent.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/core/items/ItemController.h"
#include "hospital/core/items/WaitingIndicatorBehaviour.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/pools/PoolManager.h"
#include "hospital/core/zones/PurchaseAreaAdTrigger.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/GameController.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Ray.h"
#include "platform/loading/GameLoading.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "platform/scene/World.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "content/hospital/HospitalStreet.h"

namespace content {
namespace {

using namespace engine;

constexpr const char* kPurchaseAreaTemplate = "Zone Purchase Area";
constexpr const char* kAdTriggerTemplate = "Purchase Area Ad Trigger";

// Splits 0xRRGGBB into channels from 0 to 1: 0xFFB347 becomes about (1.0, 0.70, 0.28). Alpha is a
// separate argument and not part of the number.
Color Hex(unsigned rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, a};
}
MaterialPtr Mat(const std::string& name, unsigned rgb, float alpha = 1.0f) {
    return Material::Create(name, Hex(rgb, alpha));
}

void Lighting(unsigned sky) {
    OutdoorLook look;
    look.skyTint = sky;
    LightOutdoors(look);
}

Camera* MakeCamera(const Vector3& at, const Vector3& lookAt) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 45;
    camera->farClipPlane = 200;
    // The position comes first, because LookAt derives the direction from where the camera stands
    // at that moment.
    cam->transform()->SetPosition(at);
    cam->transform()->LookAt(lookAt);
    return camera;
}

// A solid box: drawn, collided with, and kept out of the walkable mesh.
GameObject* Solid(Transform* parent, const std::string& name, const Vector3& centre, const Vector3& size,
                  const MaterialPtr& material) {
    GameObject* go = Primitives::Create(PrimitiveType::Cube, name, material, parent);
    // The centre is a world position, so callers give level coordinates whatever the parent is.
    // The scale is local and equals the size in the world only while the parents are unscaled, as
    // they are in this file.
    go->transform()->SetPosition(centre);
    go->transform()->SetLocalScale(size);
    go->AddComponent<BoxCollider>();
    go->AddComponent<NavMeshSource>()->walkable = false;
    return go;
}

// A floor slab whose top is at y = 0.
GameObject* Floor(Transform* parent, const std::string& name, float x0, float z0, float x1, float z1,
                  const MaterialPtr& material) {
    GameObject* go = Primitives::Create(PrimitiveType::Cube, name, material, parent);
    // A slab 0.2 thick centred at y = -0.1 ends at y = 0. The corners must be given low to high,
    // or the scale turns negative. The lawn is moved to y = -0.12 afterwards, which puts its top
    // 0.02 below the room floors, so the two surfaces do not coincide.
    go->transform()->SetPosition({(x0 + x1) * 0.5f, -0.1f, (z0 + z1) * 0.5f});
    go->transform()->SetLocalScale({x1 - x0, 0.2f, z1 - z0});
    go->AddComponent<BoxCollider>();
    go->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    return go;
}

constexpr float kWallHeight = 1.6f;
constexpr float kWallThickness = 0.3f;

// A wall along x (at z) or along z (at x), with optional door gaps given as [from, to] ranges.
void WallAlongX(Transform* parent, float z, float x0, float x1, const MaterialPtr& m,
                std::initializer_list<std::pair<float, float>> doors = {}) {
    // Walks from x0 to x1: each door ends the piece before it and the next piece starts at the
    // door's far side. Doors must therefore be in ascending order and must not overlap. A wall
    // from -18 to 18 with gaps [-13.5, -10.5] and [10.5, 13.5] becomes pieces of length 4.5, 21
    // and 4.5.
    float from = x0;
    auto piece = [&](float a, float b) {
        // Drops slivers, and also the empty piece that arises when a door starts right at the end
        // of a wall.
        if (b - a > 0.05f) {
            Solid(parent, "Wall", {(a + b) * 0.5f, kWallHeight * 0.5f, z},
                  {b - a, kWallHeight, kWallThickness}, m);
        }
    };
    for (const auto& [a, b] : doors) {
        piece(from, a);
        from = b;
    }
    piece(from, x1);
}
void WallAlongZ(Transform* parent, float x, float z0, float z1, const MaterialPtr& m,
                std::initializer_list<std::pair<float, float>> doors = {}) {
    // The same walk with the axes exchanged, so the door ranges are z values here. Reception's
    // side wall from -6 to 6 with the gap [-1.5, 1.5] becomes two pieces of length 4.5, centred at
    // z = -3.75 and 3.75.
    float from = z0;
    auto piece = [&](float a, float b) {
        if (b - a > 0.05f) {
            Solid(parent, "Wall", {x, kWallHeight * 0.5f, (a + b) * 0.5f},
                  {kWallThickness, kWallHeight, b - a}, m);
        }
    };
    for (const auto& [a, b] : doors) {
        piece(from, a);
        from = b;
    }
    piece(from, z1);
}

// A board on two posts with the room's name, readable from the camera above.
void Sign(Transform* parent, const std::string& text, const Vector3& at, unsigned accent) {
    GameObject* sign = GameObject::Create("Sign " + text, parent);
    sign->transform()->SetPosition(at);
    Primitives::AddPart(sign->transform(), PrimitiveType::Cube, {0, 1.9f, 0}, {4.6f, 1.2f, 0.12f},
                        Mat("Sign Board", accent));
    for (float x : {-2.0f, 2.0f}) {
        Primitives::AddPart(sign->transform(), PrimitiveType::Cylinder, {x, 0.75f, 0}, {0.1f, 0.75f, 0.1f},
                            Mat("Sign Post", 0xFFFFFF));
    }
    GameObject* canvasObject = GameObject::Create("Sign Canvas", sign->transform());
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::WorldSpace;
    ui::RectOf(canvasObject)->sizeDelta = {440, 110};
    // The board is 0.12 thick, so its face lies at z = -0.06 and the text floats 0.02 in front of
    // it, on the side towards the camera. At scale 0.01 the 440 x 110 canvas measures 4.4 x 1.1,
    // just inside the 4.6 x 1.2 board.
    canvasObject->transform()->SetLocalPosition({0, 1.9f, -0.08f});
    canvasObject->transform()->SetLocalScale(Vector3(0.01f));
    auto* label = ui::UIBuilder::CreateText(canvasObject, "Label", text, 72, Hex(0xFFFFFF));
    label->bold = true;
    ui::UIBuilder::Place(label->gameObject(), {0.5f, 0.5f}, {0, 0}, {440, 110});
}

// The square on the floor that sells a zone: a pale pad with a trigger volume, the rest of the price
// with a coin, and a lock shown while it is blocked.
void RegisterPurchaseArea() {
    Templates::Register(kPurchaseAreaTemplate, [](GameObject& root) {
        // The volume is 1 high and centred at 0.5, so it stands on the floor. As a trigger it
        // notices whoever steps in without blocking the way.
        auto* box = root.AddComponent<BoxCollider>();
        box->size = {2.4f, 1.0f, 2.4f};
        box->center = {0, 0.5f, 0};
        box->isTrigger = true;
        auto* area = root.AddComponent<Tarvel::PurchaseAreaBehaviour>();
        Primitives::AddPart(root.transform(), PrimitiveType::Cube, {0, 0.02f, 0}, {2.4f, 0.04f, 2.4f},
                            Mat("Purchase Pad Border", 0xFFFFFF));
        // Raised 0.01 above the white square, so the two tops do not flicker against each other;
        // being 0.4 narrower, it leaves a white rim 0.2 wide on each side.
        Primitives::AddPart(root.transform(), PrimitiveType::Cube, {0, 0.03f, 0}, {2.0f, 0.04f, 2.0f},
                            Mat("Purchase Pad", 0x8FD9A8));
        GameObject* canvasObject = GameObject::Create("Canvas", root.transform());
        auto* canvas = canvasObject->AddComponent<ui::Canvas>();
        canvas->renderMode = ui::RenderMode::WorldSpace;
        auto* rect = ui::RectOf(canvasObject);
        rect->sizeDelta = {200, 200};
        // Laid flat by the 90 degree turn and kept above the pad's top, which is at 0.05. Scaled
        // by 0.01, its 200 units match the pad's width of 2.
        canvasObject->transform()->SetLocalPosition({0, 0.08f, 0});
        canvasObject->transform()->SetLocalEulerAngles({90, 0, 0});
        canvasObject->transform()->SetLocalScale(Vector3(0.01f));
        area->canvasRectTransform = rect;
        // Starts fully transparent: the image is there for the area component to use, but shows
        // nothing yet.
        auto* border = ui::UIBuilder::CreateImage(canvasObject, "Border", Hex(0xFFFFFF, 0.0f));
        ui::UIBuilder::Place(border->gameObject(), {0.5f, 0.5f}, {0, 0}, {200, 200});
        area->borderImage = border;
        auto* coin =
            ui::UIBuilder::CreateImage(canvasObject, "Currency", Color(1), ui::SpriteBank::Get("coin"));
        ui::UIBuilder::Place(coin->gameObject(), {0.5f, 0.5f}, {0, 40}, {70, 70});
        area->currencyImage = coin;
        // The "0" is just a starting text; the component receives the label through amountText
        // below.
        auto* amount = ui::UIBuilder::CreateText(canvasObject, "Amount", "0", 64, Hex(0xFFFFFF));
        amount->bold = true;
        ui::UIBuilder::Place(amount->gameObject(), {0.5f, 0.5f}, {0, -40}, {200, 80});
        area->amountText = amount;
        auto* lock = ui::UIBuilder::CreateImage(canvasObject, "Lock", Color(1), ui::SpriteBank::Get("lock"));
        ui::UIBuilder::Place(lock->gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 100});
        // Switched off in the template, so a new area starts without the lock.
        lock->gameObject()->SetActive(false);
        area->blockImage = lock;
    });
    Templates::Register(kAdTriggerTemplate, [](GameObject& root) {
        // A volume with nothing to see. No centre is set here, unlike the purchase pad, so it
        // extends equally above and below the point where it is placed.
        auto* box = root.AddComponent<BoxCollider>();
        box->size = {2.4f, 1.0f, 2.4f};
        box->isTrigger = true;
        root.AddComponent<Tarvel::PurchaseAreaAdTrigger>();
    });
}

struct ZoneLook {
    const char* name;  // also the zone's key in zones.json, which prices it
    unsigned floor;
    unsigned accent;
};
// Reception, the two wards, the pharmacy hall and surgery.
constexpr ZoneLook kZones[] = {
    {"Reception", 0xFFE6BF, 0xFFB347}, {"Ward A", 0xFFD3E2, 0xFF8FB1},  {"Ward B", 0xCFE5FF, 0x7AB8FF},
    {"Pharmacy", 0xCDEFD9, 0x5DC98A},  {"Surgery", 0xE2D6FF, 0xB08CFF},
};

void BuildLevel() {
    const ZonesDatabase& prices = HospitalSettings::Shared().zonesDatabase;
    BuildHospitalStreet();
    GameObject* root = GameObject::Create("Level");
    auto* level = root->AddComponent<Tarvel::LevelSystem::Level>();
    root->AddComponent<NavMeshSurface>();
    Transform* building = GameObject::Create("Building", root->transform())->transform();
    const MaterialPtr wall = Mat("Wall", 0xFAF7F2);
    const MaterialPtr wood = Mat("Counter", 0xE8C49A);
    const MaterialPtr white = Mat("Bed", 0xFFFFFF);

    // Outside the walls: a lawn, so the building reads as one block.
    Floor(building, "Lawn", -24, -22, 24, 32, Mat("Lawn", 0xCDEBC0))
        ->transform()
        ->SetPosition({0, -0.12f, 5});

    // Outer walls (the entrance in the reception's front hall, to the south) and the walls between
    // the rooms. The front hall is the reception's own: its bays open as the first visit goes on.
    WallAlongX(building, -6, -18, -6, wall);
    WallAlongX(building, -6, 6, 18, wall);
    WallAlongX(building, -6, -6, 6, wall, {{-2.0f, 2.0f}});  // reception <-> its front hall
    WallAlongX(building, -16, -6, 6, wall, {{-2.0f, 2.0f}});  // the entrance
    WallAlongZ(building, -6, -16, -6, wall);
    WallAlongZ(building, 6, -16, -6, wall);
    WallAlongX(building, 26, -6, 6, wall);
    WallAlongX(building, 16, -18, -6, wall);
    WallAlongX(building, 16, 6, 18, wall);
    WallAlongZ(building, -18, -6, 16, wall);
    WallAlongZ(building, 18, -6, 16, wall);
    WallAlongZ(building, -6, 16, 26, wall);
    WallAlongZ(building, 6, 16, 26, wall);
    WallAlongZ(building, 6, -6, 6, wall, {{-1.5f, 1.5f}});                       // reception <-> ward A
    WallAlongZ(building, -6, -6, 6, wall, {{-1.5f, 1.5f}});                      // reception <-> ward B
    WallAlongX(building, 6, -18, 18, wall, {{-13.5f, -10.5f}, {10.5f, 13.5f}});  // wards <-> pharmacy hall
    WallAlongX(building, 16, -6, 6, wall, {{-1.5f, 1.5f}});                      // pharmacy hall <-> surgery

    struct Room {
        float x0, z0, x1, z1;
    };
    const Room rooms[] = {
        {-6, -16, 6, 6}, {6, -6, 18, 6}, {-18, -6, -6, 6}, {-18, 6, 18, 16}, {-6, 16, 6, 26}};
    const Vector3 signs[] = {{0, 0, 4.8f}, {12, 0, 4.8f}, {-12, 0, 4.8f}, {-4, 0, 14.8f}, {0, 0, 24.8f}};
    std::vector<Tarvel::Zone*> zones;
    for (int k = 0; k < 5; ++k) {
        const ZoneLook& look = kZones[k];
        const Room& r = rooms[k];
        GameObject* zoneObject = GameObject::Create(look.name, root->transform());
        // The reception stands at the middle of its desk room; its front hall lies beyond.
        zoneObject->transform()->SetPosition(
            k == 0 ? Vector3(0.0f) : Vector3((r.x0 + r.x1) * 0.5f, 0, (r.z0 + r.z1) * 0.5f));
        Floor(zoneObject->transform(), std::string(look.name) + " Floor", r.x0, r.z0, r.x1, r.z1,
              Mat(std::string(look.name) + " Floor", look.floor));
        // A strip of the zone's accent colour along its far wall.
        Primitives::Create(PrimitiveType::Cube, "Accent",
                           Mat(std::string(look.name) + " Accent", look.accent), zoneObject->transform())
            ->transform()
            ->SetPosition({(r.x0 + r.x1) * 0.5f, 0.01f, r.z1 - 0.6f});
        zoneObject->transform()->Find("Accent")->SetLocalScale({r.x1 - r.x0 - 0.6f, 0.02f, 0.6f});
        Sign(zoneObject->transform(), look.name, signs[k], look.accent);
        auto* zone = zoneObject->AddComponent<Tarvel::Zone>();
        // Free means open from the start, as for table areas and tables.
        zone->price = ZonesDatabase::OrUnpriced(prices.ZonePrice(look.name));
        zone->isPermanentOpened = zone->price == 0;
        if (const ZonesDatabase::ZoneRecord* record = prices.Find(look.name)) {
            zone->nurseZoneSettings.nurseSettings = record->nurses;
        }
        zone->nurseIdlePoint = zoneObject->transform();
        zone->nurseIdleZone = {1.5f, 1.0f};
        zones.push_back(zone);
    }

    // Furniture: the reception counter, pharmacy shelves, the operating table (beds and pens come
    // with the table areas).
    Solid(zones[0]->transform(), "Reception Counter", {0, 0.55f, 2.0f}, {5.0f, 1.1f, 0.9f}, wood);
    Solid(zones[0]->transform(), "Counter Top", {0, 1.12f, 2.0f}, {5.2f, 0.08f, 1.1f},
          Mat("Counter Top", 0xFFB347));
    // Behind the counter is for nobody: with both beds bought it is closed in, and a cat let off
    // a bed there, or a visitor come for it, would wait for ever. The pile there is taken across
    // the counter.
    GameObject* staffOnly = GameObject::Create("Behind The Counter", zones[0]->transform());
    staffOnly->transform()->SetPosition({0, 0.5f, 4.25f});
    staffOnly->AddComponent<NavMeshObstacle>()->size = {5.2f, 1.0f, 3.3f};
    for (float x : {-15.0f, -9.0f, 9.0f, 15.0f}) {
        Solid(zones[3]->transform(), "Shelf", {x, 0.8f, 15.2f}, {3.0f, 1.6f, 0.8f}, Mat("Shelf", 0xBFE8CF));
    }
    Solid(zones[4]->transform(), "Operating Table", {0, 0.5f, 21}, {1.4f, 1.0f, 3.0f}, white);
    Primitives::AddPart(zones[4]->transform(), PrimitiveType::Cylinder,
                        Vector3(0, 2.2f, 21) - zones[4]->transform()->Position(), {1.4f, 0.08f, 1.4f},
                        Mat("Lamp", 0xFFF3B0));

    // Which zone leads to which, and where each offer stands (inside the room that offers it).
    auto link = [&](int from, int to, const Vector3& at) {
        GameObject* spot = GameObject::Create(std::string("Buy ") + kZones[to].name,
                                              zones[static_cast<std::size_t>(from)]->transform());
        spot->transform()->SetPosition(at);
        zones[static_cast<std::size_t>(from)]->zonePurchaseCases.push_back(
            {spot->transform(), zones[static_cast<std::size_t>(to)]});
    };
    // Across the doorways, clear of the walks between the beds, the waiting area and the dispensers.
    link(0, 1, {6.0f, 0, -0.3f});
    link(0, 2, {-6.0f, 0, -0.3f});
    link(1, 3, {12.0f, 0, 4.3f});
    link(2, 3, {-12.0f, 0, 4.3f});
    link(3, 4, {0, 0, 13.8f});
    BuildRooms(zones);

    BuildTables(zones, prices);
    BuildMoneyStacks(zones);
    BuildSpawners(zones);
    BuildSecretaries(zones);
    BuildLevelTutorial(*level, zones);

    GameObject* spawn = GameObject::Create("Spawn Point", root->transform());
    spawn->transform()->SetPosition({0, 0, -3.5f});
    level->spawnPoint = spawn->transform();
    level->PickZones();
    // Built without a record, a zone, area or table is priced beyond reach; say which.
    if (const auto error = prices.Check(*level)) {
        Log::Error(error->Message());
    }
}

void BuildMain() {
    Lighting(0x9AD1F5);
    MakeCamera({0, 30, -16}, {0, 0, 8});
    const HospitalSettings& settings = HospitalSettings::Shared();

    GameObject* game = GameObject::Create("Game Controller");
    auto* pools = game->AddComponent<Tarvel::PoolManager>();
    auto* wallet = game->AddComponent<Tarvel::CurrenciesController>();
    wallet->currenciesDatabase = settings.currenciesDatabase;
    auto* items = game->AddComponent<Tarvel::ItemController>();
    items->itemsDatabase = settings.itemsDatabase;
    auto* upgrades = game->AddComponent<Tarvel::Upgrades::UpgradesController>();
    upgrades->upgradesDatabase = settings.upgradesDatabase;
    auto* levels = game->AddComponent<Tarvel::LevelSystem::LevelController>();
    levels->levelsDatabase = settings.levelsDatabase;
    levels->animalsDatabase = settings.animalsDatabase;
    // Visitors are pooled only once their templates are built; until then the level runs without.
    std::erase_if(levels->animalsDatabase.visitorTemplates,
                  [](const Template& t) { return !Templates::Exists(t.name); });
    levels->sicknessDatabase = settings.sicknessDatabase;
    AddCarers(game, levels);
    levels->purchaseZoneObject = kPurchaseAreaTemplate;
    levels->purchaseAreaAdTriggerObject = kAdTriggerTemplate;
    BuildPatientsMain(game, *levels);
    levels->playerTemplateObject = kHospitalPlayerTemplate;
    BuildTablesMain(*levels, *items);
    auto* controller = game->AddComponent<Tarvel::GameController>();
    controller->poolManager = pools;
    controller->currenciesController = wallet;
    controller->itemController = items;
    controller->upgradesController = upgrades;
    controller->levelController = levels;
    game->AddComponent<HospitalDebug>();
    BuildTutorialMain(*controller);
    BuildPlayerContent(*controller);
}

}  // namespace

void RegisterHospitalScenes() {
    // World-space canvases (signs, purchase areas) are placed on screen through the main camera.
    {
        ui::Canvas::SetCameraProjection(
            [](const Vector3& world, Vector2& screen) {
                // Asked for every corner of every world-space graphic: look the camera up once
                // a frame, not each time.
                static std::int64_t frame = -1;
                static Ref<Camera> cached;
                if (frame != Time::frameCount || !cached) {
                    frame = Time::frameCount;
                    cached = Camera::main();
                }
                Camera* camera = cached.Get();
                if (!camera) return false;
                const Vector3 p = camera->WorldToScreenPoint(world);
                screen = {p.x, p.y};
                return p.z > 0.0f;
            },
            [](Vector2 screen, Vector3& origin, Vector3& direction) {
                Camera* camera = Camera::main();
                if (!camera) return false;
                const Ray ray = camera->ScreenPointToRay(Vector3(screen, 0.0f));
                origin = ray.origin;
                direction = ray.direction;
                return true;
            });
    }
    RegisterPurchaseArea();
    RegisterCarersTemplates();
    RegisterMoneyTemplates();
    RegisterPatientsTemplates();
    RegisterTablesTemplates();
    RegisterPlayerTemplates();
    RegisterSecretaryTemplates();
    RegisterTutorialTemplates();
    SceneRegistry::Register(kHospitalScene, [](Scene&) { BuildMain(); });
    SceneRegistry::Register(kHospitalLevelScene, [](Scene&) { BuildLevel(); });
}

}  // namespace content
