#include "content/hospital/TablesContent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/ZonesDatabase.h"
#include "content/hospital/SicknessLooksContent.h"
#include "hospital/core/effects/ParticlesController.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/items/InteractableZoneBehaviour.h"
#include "hospital/core/items/ItemController.h"
#include "hospital/core/items/ItemIndicatorBehaviour.h"
#include "hospital/core/items/WaitingIndicatorBehaviour.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/tables/TableCorralBehaviour.h"
#include "hospital/core/tables/TableZoneAdButtonBehaviour.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/LevelController.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content {
namespace {

using namespace engine;
using Tarvel::Animal;
using Tarvel::Item;

Color Hex(unsigned rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, a};
}
MaterialPtr Mat(const std::string& name, unsigned rgb) {
    return Material::Create(name, Hex(rgb));
}

// ---- bindings of the behaviours' drawing state to their pictures ----

// Turns a world canvas to face the main camera, so bubbles and icons read from above.
void FaceCamera(Transform* t) {
    if (Camera* camera = Camera::main()) {
        t->SetRotation(camera->transform()->Rotation());
    }
}

// The bubble above a patient: the indicator's opacity and icon, facing the camera.
class ItemIndicatorLook : public Component {
public:
    Tarvel::ItemIndicatorBehaviour* indicator = nullptr;
    ui::CanvasGroup* group = nullptr;
    ui::Image* icon = nullptr;
    void LateUpdate() override {
        group->alpha = indicator->alpha;
        if (shown != indicator->iconName) {
            shown = indicator->iconName;
            icon->sprite = shown.empty() ? nullptr : ui::SpriteBank::Get(shown);
        }
        FaceCamera(group->transform());
    }

private:
    std::string shown;
};

// The filling circle of a dispenser: its opacity and fill.
class WaitingIndicatorLook : public Component {
public:
    Tarvel::WaitingIndicatorBehaviour* indicator = nullptr;
    ui::CanvasGroup* group = nullptr;
    ui::Image* fill = nullptr;
    void LateUpdate() override {
        group->alpha = indicator->alpha;
        fill->fillAmount = indicator->fillAmount;
        FaceCamera(group->transform());
    }
};

// The item's icon on a dispenser's board, once the dispenser has started. The board turns to the
// camera: a machine against the wall nearest the camera would otherwise show it its back.
class DispenserIconLook : public Component {
public:
    Tarvel::DispenserBuilding* dispenser = nullptr;
    ui::Image* icon = nullptr;
    Transform* board = nullptr;
    void LateUpdate() override {
        if (shown != dispenser->iconName && !dispenser->iconName.empty()) {
            shown = dispenser->iconName;
            icon->sprite = ui::SpriteBank::Get(shown);
            board->gameObject()->SetActive(true);
        }
        FaceCamera(board);
    }

private:
    std::string shown;
};

// A purchase pad follows its canvas rectangle (set by TransformInitialise), up to a size a player
// can stand in; the trigger volume matches the pad.
class PadFit : public Component {
public:
    ui::RectTransform* canvas = nullptr;
    Transform* pad = nullptr;
    Transform* border = nullptr;
    BoxCollider* volume = nullptr;
    float maxSize = 3.2f;
    void LateUpdate() override {
        const float scale = canvas->transform()->LocalScale().x;
        const float w = std::min(canvas->sizeDelta.x * scale, maxSize);
        const float d = std::min(canvas->sizeDelta.y * scale, maxSize);
        // Only on a change: a volume resized under a standing player would make it step out and in.
        if (w == width && d == depth) {
            return;
        }
        width = w;
        depth = d;
        border->SetLocalScale({w, 0.04f, d});
        pad->SetLocalScale({w - 0.3f, 0.04f, d - 0.3f});
        volume->size = {w, 1.0f, d};
    }

private:
    float width = -1.0f;
    float depth = -1.0f;
};

// ---- templates ----

// A purchase pad designed for a canvas scale of 0.06: coin, amount and lock sized in those units.
void PurchasePad(GameObject& root, unsigned padColour, float maxSize) {
    auto* box = root.AddComponent<BoxCollider>();
    box->size = {2.4f, 1.0f, 2.4f};
    box->center = {0, 0.5f, 0};
    box->isTrigger = true;
    auto* area = root.AddComponent<Tarvel::PurchaseAreaBehaviour>();
    GameObject* border = Primitives::AddPart(root.transform(), PrimitiveType::Cube, {0, 0.02f, 0},
                                             {2.4f, 0.04f, 2.4f}, Mat("Table Pad Border", 0xFFFFFF));
    GameObject* pad = Primitives::AddPart(root.transform(), PrimitiveType::Cube, {0, 0.03f, 0},
                                          {2.1f, 0.04f, 2.1f}, Mat("Table Pad", padColour));
    GameObject* canvasObject = GameObject::Create("Canvas", root.transform());
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::WorldSpace;
    auto* rect = ui::RectOf(canvasObject);
    rect->sizeDelta = {40, 40};
    canvasObject->transform()->SetLocalPosition({0, 0.08f, 0});
    canvasObject->transform()->SetLocalEulerAngles({90, 0, 0});
    canvasObject->transform()->SetLocalScale(Vector3(0.06f));
    area->canvasRectTransform = rect;
    auto* frame = ui::UIBuilder::CreateImage(canvasObject, "Border", Hex(0xFFFFFF, 0.0f));
    ui::UIBuilder::Place(frame->gameObject(), {0.5f, 0.5f}, {0, 0}, {36, 36});
    area->borderImage = frame;
    auto* coin = ui::UIBuilder::CreateImage(canvasObject, "Currency", Color(1), ui::SpriteBank::Get("coin"));
    ui::UIBuilder::Place(coin->gameObject(), {0.5f, 0.5f}, {0, 7}, {13, 13});
    area->currencyImage = coin;
    auto* amount = ui::UIBuilder::CreateText(canvasObject, "Amount", "0", 11, Hex(0xFFFFFF));
    amount->bold = true;
    ui::UIBuilder::Place(amount->gameObject(), {0.5f, 0.5f}, {0, -7}, {40, 14});
    area->amountText = amount;
    auto* lock = ui::UIBuilder::CreateImage(canvasObject, "Lock", Color(1), ui::SpriteBank::Get("lock"));
    ui::UIBuilder::Place(lock->gameObject(), {0.5f, 0.5f}, {0, 0}, {18, 18});
    lock->gameObject()->SetActive(false);
    area->blockImage = lock;
    auto* fit = root.AddComponent<PadFit>();
    fit->canvas = rect;
    fit->pad = pad->transform();
    fit->border = border->transform();
    fit->volume = box;
    fit->maxSize = maxSize;
}

// Carried models: a bar of soap with bubbles, a syringe, a two-tone capsule. Each has its own
// outline so they read apart without their colours.
void RegisterItemModels() {
    Templates::Register("Item_Soap", [](GameObject& root) {
        Primitives::AddPart(root.transform(), PrimitiveType::Cube, {0, 0.14f, 0}, {0.55f, 0.26f, 0.36f},
                            Mat("Soap", 0x8FD3FF));
        for (const Vector3 at : {Vector3(-0.12f, 0.33f, 0.02f), Vector3(0.1f, 0.36f, -0.05f)}) {
            Primitives::AddPart(root.transform(), PrimitiveType::Sphere, at, Vector3(0.14f), Mat("Bubble", 0xFFFFFF));
        }
    });
    Templates::Register("Item_Injection", [](GameObject& root) {
        const Vector3 flat{0, 0, 90};
        Primitives::AddPart(root.transform(), PrimitiveType::Cylinder, {0, 0.12f, 0}, {0.2f, 0.25f, 0.2f},
                            Mat("Syringe", 0xF2F6FF), flat);
        Primitives::AddPart(root.transform(), PrimitiveType::Cylinder, {0.05f, 0.12f, 0}, {0.13f, 0.18f, 0.13f},
                            Mat("Syringe Fluid", 0xFF6F91), flat);
        Primitives::AddPart(root.transform(), PrimitiveType::Cylinder, {0.36f, 0.12f, 0}, {0.03f, 0.12f, 0.03f},
                            Mat("Needle", 0x9AA3B0), flat);
        Primitives::AddPart(root.transform(), PrimitiveType::Cube, {-0.3f, 0.12f, 0}, {0.05f, 0.24f, 0.24f},
                            Mat("Plunger", 0x5B6B7F));
    });
    Templates::Register("Item_Pill", [](GameObject& root) {
        Primitives::AddPart(root.transform(), PrimitiveType::Capsule, {-0.09f, 0.12f, 0}, {0.22f, 0.2f, 0.22f},
                            Mat("Pill Red", 0xFF5A6E), {0, 0, 90});
        Primitives::AddPart(root.transform(), PrimitiveType::Capsule, {0.09f, 0.12f, 0}, {0.22f, 0.2f, 0.22f},
                            Mat("Pill White", 0xFFF3C4), {0, 0, 90});
    });
}

void RegisterItemIndicator() {
    Templates::Register(kItemIndicatorTemplate, [](GameObject& root) {
        auto* indicator = root.AddComponent<Tarvel::ItemIndicatorBehaviour>();
        GameObject* canvasObject = GameObject::Create("Canvas", root.transform());
        auto* canvas = canvasObject->AddComponent<ui::Canvas>();
        canvas->renderMode = ui::RenderMode::WorldSpace;
        ui::RectOf(canvasObject)->sizeDelta = {120, 120};
        canvasObject->transform()->SetLocalScale(Vector3(0.012f));
        auto* group = canvasObject->AddComponent<ui::CanvasGroup>();
        group->alpha = 0.0f;
        auto* bubble =
            ui::UIBuilder::CreateImage(canvasObject, "Bubble", Hex(0xFFFFFF), ui::SpriteBank::Get("circle"));
        ui::UIBuilder::Place(bubble->gameObject(), {0.5f, 0.5f}, {0, 0}, {120, 120});
        auto* icon = ui::UIBuilder::CreateImage(canvasObject, "Icon", Hex(0x3A4A66));
        ui::UIBuilder::Place(icon->gameObject(), {0.5f, 0.5f}, {0, 0}, {80, 80});
        auto* look = root.AddComponent<ItemIndicatorLook>();
        look->indicator = indicator;
        look->group = group;
        look->icon = icon;
    });
}

// ---- level pieces ----

GameObject* Solid(Transform* parent, const std::string& name, const Vector3& centre, const Vector3& size,
                  const MaterialPtr& material) {
    GameObject* go = Primitives::Create(PrimitiveType::Cube, name, material, parent);
    go->transform()->SetPosition(centre);
    go->transform()->SetLocalScale(size);
    go->AddComponent<BoxCollider>();
    go->AddComponent<NavMeshSource>()->walkable = false;
    return go;
}

struct ItemLook {
    Item::Type type;
    const char* name;
    unsigned colour;
};
constexpr ItemLook kItems[] = {
    {Item::Type::Soap, "Soap", 0x8FD3FF}, {Item::Type::Injection, "Injection", 0xFF8FB1}, {Item::Type::Pill, "Pill", 0xFFC857}};

// A machine with the item's icon on a board, a flap that swings when an item comes out, a padlock
// shown while locked, a filling circle above it and the volume the player stands in (in front).
Tarvel::DispenserBuilding* MakeDispenser(Tarvel::Zone& zone, const ItemLook& item, const Vector3& at, float yaw) {
    GameObject* root = GameObject::Create(std::string(item.name) + " Dispenser", zone.transform());
    root->transform()->SetPosition(at);
    root->transform()->SetEulerAngles({0, yaw, 0});
    auto* dispenser = root->AddComponent<Tarvel::DispenserBuilding>();
    dispenser->itemType = item.type;
    dispenser->openTime = 0.12f;
    dispenser->openEasing = Ease::Type::CubicOut;
    dispenser->closeTime = 0.2f;
    dispenser->closeEasing = Ease::Type::CubicIn;

    GameObject* machine = GameObject::Create("Machine", root->transform());
    Solid(machine->transform(), "Body", at + Vector3(0, 0.7f, 0), {1.1f, 1.4f, 0.8f},
          Mat(std::string(item.name) + " Machine", item.colour))
        ->transform()
        ->SetLocalPosition({0, 0.7f, 0});
    Primitives::AddPart(machine->transform(), PrimitiveType::Cube, {0, 1.45f, 0}, {1.2f, 0.1f, 0.9f},
                        Mat("Machine Top", 0xFFFFFF));
    dispenser->graphicsObject = machine;
    GameObject* flap = Primitives::AddPart(machine->transform(), PrimitiveType::Cube, {0, 0.35f, -0.42f},
                                           {0.6f, 0.3f, 0.05f}, Mat("Flap", 0x3A4A66));
    dispenser->rotateTransform = flap->transform();

    // The board with the item's icon, above the machine.
    GameObject* board = GameObject::Create("Icon Board", root->transform());
    board->transform()->SetLocalPosition({0, 2.3f, 0});
    auto* boardCanvas = board->AddComponent<ui::Canvas>();
    boardCanvas->renderMode = ui::RenderMode::WorldSpace;
    ui::RectOf(board)->sizeDelta = {100, 100};
    board->transform()->SetLocalScale(Vector3(0.011f));
    auto* plate = ui::UIBuilder::CreateImage(board, "Plate", Hex(0xFFFFFF), ui::SpriteBank::Get("circle"));
    ui::UIBuilder::Place(plate->gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* icon = ui::UIBuilder::CreateImage(board, "Icon", Hex(0x3A4A66));
    ui::UIBuilder::Place(icon->gameObject(), {0.5f, 0.5f}, {0, 0}, {70, 70});
    auto* iconLook = root->AddComponent<DispenserIconLook>();
    iconLook->dispenser = dispenser;
    iconLook->icon = icon;
    iconLook->board = board->transform();
    board->SetActive(false);  // blank until the dispenser starts and names its item

    GameObject* padlock = GameObject::Create("Lock", root->transform());
    Primitives::AddPart(padlock->transform(), PrimitiveType::Cube, {0, 1.0f, -0.5f}, {0.5f, 0.4f, 0.12f},
                        Mat("Padlock", 0x7A8494));
    Primitives::AddPart(padlock->transform(), PrimitiveType::Cylinder, {0, 1.3f, -0.5f}, {0.3f, 0.05f, 0.3f},
                        Mat("Padlock Ring", 0x9AA3B0), {90, 0, 0});
    dispenser->lockedObject = padlock;

    // The filling circle above the machine.
    GameObject* waiting = GameObject::Create("Waiting Indicator", root->transform());
    waiting->transform()->SetLocalPosition({0, 3.0f, 0});
    auto* waitingBehaviour = waiting->AddComponent<Tarvel::WaitingIndicatorBehaviour>();
    GameObject* ring = GameObject::Create("Canvas", waiting->transform());
    auto* ringCanvas = ring->AddComponent<ui::Canvas>();
    ringCanvas->renderMode = ui::RenderMode::WorldSpace;
    ui::RectOf(ring)->sizeDelta = {100, 100};
    ring->transform()->SetLocalScale(Vector3(0.01f));
    auto* ringGroup = ring->AddComponent<ui::CanvasGroup>();
    ringGroup->alpha = 0.0f;
    auto* back = ui::UIBuilder::CreateImage(ring, "Back", Hex(0x3A4A66, 0.5f), ui::SpriteBank::Get("circle"));
    ui::UIBuilder::Place(back->gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* fill = ui::UIBuilder::CreateImage(ring, "Fill", Hex(0x5DDB8A), ui::SpriteBank::Get("ring"));
    ui::UIBuilder::Place(fill->gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 100});
    fill->type = ui::Image::Type::Filled;
    fill->fillMethod = ui::Image::FillMethod::Radial360;
    fill->fillOrigin = ui::Image::Top;
    auto* waitingLook = waiting->AddComponent<WaitingIndicatorLook>();
    waitingLook->indicator = waitingBehaviour;
    waitingLook->group = ringGroup;
    waitingLook->fill = fill;
    dispenser->waitingIndicatorBehaviour = waitingBehaviour;

    // The volume in front of the machine, with a ring on the floor.
    GameObject* volume = GameObject::Create("Zone", root->transform());
    volume->transform()->SetLocalPosition({0, 0, -1.0f});
    auto* box = volume->AddComponent<BoxCollider>();
    box->size = {1.4f, 1.0f, 1.2f};
    box->center = {0, 0.5f, 0};
    box->isTrigger = true;
    dispenser->interactableZoneBehaviour = volume->AddComponent<Tarvel::InteractableZoneBehaviour>();
    Primitives::AddPart(volume->transform(), PrimitiveType::Cylinder, {0, 0.02f, 0}, {1.2f, 0.02f, 1.0f},
                        Mat(std::string(item.name) + " Ring", item.colour));
    zone.dispensers.emplace_back(dispenser);
    return dispenser;
}

// The barrier of a closed area, from one world point to another: a solid fence while closed, and
// for sale two striped arms hinged at the fence's ends that fold away when the area is bought.
void MakeBarrier(Tarvel::TableZoneBehaviour& area, const Vector3& from, const Vector3& to, unsigned accent) {
    GameObject* lock = GameObject::Create("Barrier", area.transform());
    const Vector3 mid = (from + to) * 0.5f;
    const Vector3 along = to - from;
    const float length = glm::length(along);
    lock->transform()->SetPosition(mid);
    lock->transform()->SetRotation(Quat::LookRotation(glm::normalize(Vector3(along.z, 0, -along.x))));
    GameObject* solid = GameObject::Create("Solid", lock->transform());
    GameObject* fence = Primitives::AddPart(solid->transform(), PrimitiveType::Cube, {0, 0.55f, 0},
                                            {length, 1.1f, 0.25f}, Mat("Closed Fence", 0xC9CED8));
    fence->AddComponent<BoxCollider>();
    fence->AddComponent<NavMeshSource>()->walkable = false;
    for (float x = -length * 0.5f + 0.4f; x < length * 0.5f; x += 0.8f) {
        Primitives::AddPart(solid->transform(), PrimitiveType::Cube, {x, 0.55f, -0.14f}, {0.3f, 1.0f, 0.04f},
                            Mat("Closed Stripe", 0x8A93A6), {0, 0, 30});
    }
    GameObject* forSale = GameObject::Create("For Sale", lock->transform());
    forSale->SetActive(false);
    auto arm = [&](const char* name, float hingeX, float sign) {
        GameObject* half = GameObject::Create(name, forSale->transform());
        half->transform()->SetLocalPosition({hingeX, 0, 0});
        half->transform()->SetLocalScale({sign, 1, 1});
        GameObject* bar = Primitives::AddPart(half->transform(), PrimitiveType::Cube, {length * 0.25f, 0.6f, 0},
                                              {length * 0.5f, 0.35f, 0.3f}, Mat("For Sale Arm", 0xFFFFFF));
        bar->AddComponent<BoxCollider>();
        bar->AddComponent<NavMeshSource>()->walkable = false;
        for (float x = 0.3f; x < length * 0.5f; x += 0.7f) {
            Primitives::AddPart(half->transform(), PrimitiveType::Cube, {x, 0.6f, -0.16f}, {0.3f, 0.36f, 0.03f},
                                Mat("For Sale Stripe", accent));
        }
        Primitives::AddPart(half->transform(), PrimitiveType::Cylinder, {0, 0.5f, 0}, {0.3f, 0.5f, 0.3f},
                            Mat("Barrier Post", accent));
        return half->transform();
    };
    area.purchaseLeftSideTransform = arm("Left", -length * 0.5f, 1.0f);
    area.purchaseRightSideTransform = arm("Right", length * 0.5f, -1.0f);
    area.lockObject = lock;
    area.solidLockContainer = solid;
    area.purchaseLockContainer = forSale;
    area.scaleZSize = 0.1f;
}

struct TableSpot {
    Vector3 at;
    float yaw;
    int price;  // 0: open from the start; from zones.json (Priced)
    bool pen;
    Vector3 padOffset;
};

// A bed (a white mattress with the ward's sheet and a pillow) or a pen (a low fence with a gate).
Tarvel::TableBehaviour* MakeTable(Tarvel::TableZoneBehaviour& area, int index, const TableSpot& spot,
                                  unsigned accent, bool permanent) {
    GameObject* go = GameObject::Create((spot.pen ? "Pen " : "Bed ") + std::to_string(index), area.transform());
    go->transform()->SetPosition(spot.at);
    go->transform()->SetEulerAngles({0, spot.yaw, 0});
    Tarvel::TableBehaviour* table = nullptr;
    GameObject* model = GameObject::Create("Model", go->transform());
    GameObject* storage = GameObject::Create("Storage", go->transform());
    if (spot.pen) {
        auto* corral = go->AddComponent<Tarvel::TableCorralBehaviour>();
        Primitives::AddPart(model->transform(), PrimitiveType::Cube, {0, 0.05f, 0}, {2.0f, 0.1f, 2.0f},
                            Mat("Pen Straw", 0xF4DE9A));
        const MaterialPtr rail = Mat("Pen Rail", 0xD9A66B);
        Primitives::AddPart(model->transform(), PrimitiveType::Cube, {0, 0.4f, 0.95f}, {2.0f, 0.6f, 0.1f}, rail);
        Primitives::AddPart(model->transform(), PrimitiveType::Cube, {-0.95f, 0.4f, 0}, {0.1f, 0.6f, 2.0f}, rail);
        Primitives::AddPart(model->transform(), PrimitiveType::Cube, {0.95f, 0.4f, 0}, {0.1f, 0.6f, 2.0f}, rail);
        Primitives::AddPart(model->transform(), PrimitiveType::Cube, {0.55f, 0.4f, -0.95f}, {0.9f, 0.6f, 0.1f}, rail);
        GameObject* gate = GameObject::Create("Gate", model->transform());
        gate->transform()->SetLocalPosition({-0.95f, 0, -0.95f});  // hinge at the front left post
        Primitives::AddPart(gate->transform(), PrimitiveType::Cube, {0.5f, 0.4f, 0}, {1.0f, 0.55f, 0.08f},
                            Mat("Pen Gate", accent));
        corral->doorTransform = gate->transform();
        storage->transform()->SetLocalPosition({0, 0.15f, 0});
        table = corral;
    } else {
        table = go->AddComponent<Tarvel::TableBehaviour>();
        Primitives::AddPart(model->transform(), PrimitiveType::Cube, {0, 0.3f, 0}, {1.3f, 0.6f, 2.1f},
                            Mat("Bed Frame", 0xE8EDF4));
        Primitives::AddPart(model->transform(), PrimitiveType::Cube, {0, 0.66f, 0.1f}, {1.2f, 0.12f, 1.8f},
                            Mat("Ward Sheet " + std::to_string(accent), accent));
        Primitives::AddPart(model->transform(), PrimitiveType::Cube, {0, 0.72f, 0.8f}, {0.9f, 0.12f, 0.35f},
                            Mat("Pillow", 0xFFFFFF));
        storage->transform()->SetLocalPosition({0, 0.75f, 0});
    }
    // The cat lies facing the side the player comes from, the pad's side, and hops off that way
    // when cured: facing the wall, it would land off the floor.
    Vector3 open{spot.padOffset.x, 0.0f, spot.padOffset.z};
    if (const float length = std::sqrt(open.x * open.x + open.z * open.z); length > 1e-3f) {
        storage->transform()->SetRotation(Quat::LookRotation(open / length));
    }
    auto* body = model->AddComponent<BoxCollider>();
    body->size = {spot.pen ? 2.0f : 1.3f, 0.7f, spot.pen ? 2.0f : 2.1f};
    body->center = {0, 0.35f, 0};
    model->AddComponent<NavMeshSource>()->walkable = false;
    auto* volume = go->AddComponent<BoxCollider>();
    volume->size = {spot.pen ? 3.2f : 2.6f, 1.5f, spot.pen ? 3.2f : 3.4f};
    volume->center = {0, 0.75f, 0};
    volume->isTrigger = true;
    table->id = index;
    table->isPermanentOpened = permanent;
    table->priceAmount = spot.price;
    table->purchaseZonePosition = spot.padOffset;
    table->purchaseZoneSize = {36, 36};
    table->graphicsObject = model;
    table->storageContainer = storage->transform();
    table->allowedAnimalTypes = {Animal::Type::Cat_01, Animal::Type::Cat_02, Animal::Type::Cat_03,
                                 Animal::Type::Cat_04, Animal::Type::Cat_05};
    area.tableBehaviours.emplace_back(table);
    return table;
}

struct AreaPlan {
    const char* name;
    int id;
    int price;  // 0: open from the start; from zones.json (Priced)
    bool adOpening;
    std::vector<TableSpot> tables;
    Vector3 purchaseSpot;
    Vector3 barrierFrom, barrierTo;
    Vector3 floorCentre, floorSize;
    Vector3 plantAt;
};

Tarvel::TableZoneBehaviour* MakeArea(Tarvel::Zone& zone, const AreaPlan& plan, unsigned accent) {
    GameObject* root = GameObject::Create(plan.name, zone.transform());
    root->transform()->SetPosition(plan.floorCentre);
    auto* area = root->AddComponent<Tarvel::TableZoneBehaviour>();
    area->tableZoneID = plan.id;
    area->isPermanentOpened = plan.price == 0;
    area->priceAmount = plan.price;
    area->isAllowedAdOpening = plan.adOpening;
    GameObject* spot = GameObject::Create("Buy " + std::string(plan.name), root->transform());
    spot->transform()->SetPosition(plan.purchaseSpot);
    area->purchaseZoneTransform = spot->transform();
    const bool closed = plan.price > 0;
    if (closed) {
        MakeBarrier(*area, plan.barrierFrom, plan.barrierTo, accent);
    }
    // The area's floor mat, shown with the room.
    GameObject* mat = Primitives::AddPart(root->transform(), PrimitiveType::Cube, {0, 0.015f, 0},
                                          {plan.floorSize.x, 0.02f, plan.floorSize.z},
                                          Mat("Area Mat " + std::to_string(accent), accent));
    mat->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    area->walkableZone = mat;
    // A potted plant and a cabinet: furniture that grows in when the area opens.
    GameObject* plant = GameObject::Create("Plant", root->transform());
    plant->transform()->SetPosition(plan.plantAt);
    Primitives::AddPart(plant->transform(), PrimitiveType::Cylinder, {0, 0.25f, 0}, {0.5f, 0.25f, 0.5f},
                        Mat("Pot", 0xE38B6D));
    Primitives::AddPart(plant->transform(), PrimitiveType::Sphere, {0, 0.85f, 0}, {0.8f, 0.8f, 0.8f},
                        Mat("Leaves", 0x6CC98A));
    area->environmentObjects.emplace_back(plant);
    for (std::size_t i = 0; i < plan.tables.size(); ++i) {
        const TableSpot& t = plan.tables[i];
        Tarvel::TableBehaviour* table = MakeTable(*area, static_cast<int>(i), t, accent, t.price == 0);
        if (t.price != 0) {
            // Where the table's pad comes: a name to walk to ("goto Buy Reception Bay Bed 1").
            GameObject* padSpot =
                GameObject::Create("Buy " + std::string(plan.name) + " " + table->gameObject()->Name(), root->transform());
            padSpot->transform()->SetPosition(t.at + t.padOffset);
        }
        // A closed area's tables stay out of sight until the room opens.
        if (closed) {
            table->gameObject()->SetActive(false);
        }
    }
    if (closed) {
        mat->SetActive(false);
        plant->SetActive(false);
    }
    zone.tableZones.emplace_back(area);
    return area;
}

// The plan with the prices zones.json gives its area and tables in that zone.
AreaPlan Priced(AreaPlan plan, const Tarvel::Zone& zone, const ZonesDatabase& prices) {
    const std::string& name = zone.gameObject()->Name();
    plan.price = ZonesDatabase::OrUnpriced(prices.AreaPrice(name, plan.id));
    for (std::size_t i = 0; i < plan.tables.size(); ++i) {
        plan.tables[i].price = ZonesDatabase::OrUnpriced(prices.TablePrice(name, plan.id, i));
    }
    return plan;
}

void Chain(const std::vector<Tarvel::TableZoneBehaviour*>& areas) {
    for (std::size_t i = 0; i + 1 < areas.size(); ++i) {
        areas[i]->nextTableZoneBehaviour = areas[i + 1];
    }
}

// Ward A (x 6..18) and ward B, its mirror image: a first bay (priced to open from the start with
// one bed free and one for sale), then a pen bay in the far corner, behind a partition and a barrier
// on its open side, also sold for an ad.
std::vector<AreaPlan> WardPlans(float s) {
    auto at = [s](float x, float z) { return Vector3(s * x, 0, z); };
    const Vector3 south{0, 0, 2.2f};
    std::vector<AreaPlan> plans;
    plans.push_back({"Bay", 0, 0, false,
                     {{at(8.2f, -4.1f), 0, 0, false, south}, {at(10.6f, -4.1f), 0, 0, false, south}},
                     at(9.4f, -2.0f), {}, {}, at(9.4f, -3.6f), Vector3(5.4f, 0, 4.4f), at(7.0f, -1.9f)});
    plans.push_back({"Pens", 1, 0, true,
                     {{at(14.3f, -4.0f), 0, 0, true, south}, {at(16.6f, -4.0f), 0, 0, true, south}},
                     at(15.3f, 1.4f), at(12.75f, 0.0f), at(17.85f, 0.0f), at(15.3f, -3.0f), Vector3(5.0f, 0, 5.6f),
                     at(17.3f, -0.9f)});
    return plans;
}

}  // namespace

void RegisterTablesTemplates() {
    // A short burst of coloured paper when a table opens.
    Templates::Register(Tarvel::TableBehaviour::kConfettiParticle, [](GameObject& root) {
        auto* ps = root.AddComponent<ParticleSystem>();
        ps->loop = false;
        ps->duration = 0.3f;
        ps->rateOverTime = 0;
        ps->bursts.push_back({0.0f, 40});
        ps->startSpeed = 5.5f;
        ps->gravityModifier = 0.6f;
        ps->startLifetime = 1.2f;
        ps->startSize = 0.25f;
        ps->endSize = 0.15f;
        ps->coneAngle = 70;
        ps->startColor = Hex(0xFFD27A);
        ps->endColor = Hex(0xFF8FB1, 0.0f);
    });
    RegisterItemModels();
    RegisterItemIndicator();
    RegisterSicknessLooks();
    Templates::Register(kTablePurchaseAreaTemplate, [](GameObject& root) { PurchasePad(root, 0x9ED8F5, 2.4f); });
    Templates::Register(kTableAreaPurchaseAreaTemplate,
                        [](GameObject& root) { PurchasePad(root, 0xFFD27A, 2.4f); });
}

void BuildTablesMain(Tarvel::LevelSystem::LevelController& levels, Tarvel::ItemController& items) {
    levels.tablePurchaseZoneObject = kTablePurchaseAreaTemplate;
    levels.tableAreaPurchaseZoneObject = kTableAreaPurchaseAreaTemplate;
    items.indicatorObject = kItemIndicatorTemplate;
    Tarvel::ParticlesController::RegisterParticle(Tarvel::TableBehaviour::kConfettiParticle,
                                                  Tarvel::TableBehaviour::kConfettiParticle);

    // The ad button over a table area's purchase area, on a canvas of its own above the HUD.
    ui::Canvas* canvas = ui::UIBuilder::CreateCanvas("Table Ad Canvas", 5);
    ui::Button* button =
        ui::UIBuilder::CreateButton(canvas->gameObject(), "TableAdButton", "OPEN FOR AD", Hex(0x7AB8FF));
    ui::UIBuilder::Place(button->gameObject(), {0.5f, 0.5f}, {0, 0}, {240, 80});
    auto* group = button->gameObject()->AddComponent<ui::CanvasGroup>();
    auto* ad = button->gameObject()->AddComponent<Tarvel::TableZoneAdButtonBehaviour>();
    ad->canvasGroup = group;
    Ref<Tarvel::TableZoneAdButtonBehaviour> adRef(ad);
    button->onClick.AddListener([adRef] {
        if (adRef) {
            adRef->OnButtonClick();
        }
    });
}

void BuildTables(const std::vector<Tarvel::Zone*>& zones, const ZonesDatabase& prices) {
    if (zones.size() < 3) {
        return;
    }
    // Reception: three dispensers along the south wall and one bay by the north wall, with a bed
    // free from the start and one that a few cured cats pay for. The beds lie across the room, long
    // side to the south: the wall and the counter leave no room beside them, and from the foot end
    // a small cat's trigger lay out of the player's reach.
    Tarvel::Zone& reception = *zones[0];
    // Turned round (yaw 180) so that their volumes open towards the room.
    MakeDispenser(reception, kItems[0], {-4.2f, 0, -5.5f}, 180);
    MakeDispenser(reception, kItems[1], {-2.7f, 0, -5.5f}, 180);
    MakeDispenser(reception, kItems[2], {3.6f, 0, -5.5f}, 180);
    // The first bay: the two beds by the north wall, and two more just inside the front hall, by
    // the doorway (the first visit sells them one after another).
    AreaPlan bay{"Reception Bay", 0, 0, false,
                 {{{-4.2f, 0, 4.0f}, 90, 0, false, {0, 0, -1.9f}},
                  {{4.2f, 0, 4.0f}, -90, 0, false, {0, 0, -1.9f}},
                  {{-4.6f, 0, -7.6f}, 90, 0, false, {1.9f, 0, 0}},
                  {{4.6f, 0, -7.6f}, -90, 0, false, {-1.9f, 0, 0}}},
                 {0, 0, 3.0f}, {}, {}, {0, 0, 4.0f}, {11.4f, 0, 3.6f}, {-5.3f, 0, 5.3f}};
    // The front hall's two bays, either side of the way in, each behind a barrier along the way.
    // The beds keep to the walls, so the way down the middle to the bays' pads crosses no bed's pad.
    auto hallBay = [](const char* name, int id, float s) {
        return AreaPlan{name, id, 0, true,
                        {{{s * 4.6f, 0, -10.6f}, s * 90, 0, false, {-s * 1.9f, 0, 0}},
                         {{s * 4.6f, 0, -13.4f}, s * 90, 0, false, {-s * 1.9f, 0, 0}}},
                        {s * 1.3f, 0, -12.3f}, {s * 3.0f, 0, -9.2f}, {s * 3.0f, 0, -14.8f},
                        {s * 4.5f, 0, -12.0f}, {3.0f, 0, 5.6f}, {s * 5.3f, 0, -15.3f}};
    };
    std::vector<Tarvel::TableZoneBehaviour*> receptionChain;
    receptionChain.push_back(MakeArea(reception, Priced(bay, reception, prices), 0xFFB347));
    receptionChain.push_back(MakeArea(reception, Priced(hallBay("Reception West Bay", 1, -1.0f), reception, prices), 0xFFB347));
    receptionChain.push_back(MakeArea(reception, Priced(hallBay("Reception East Bay", 2, 1.0f), reception, prices), 0xFFB347));
    Chain(receptionChain);

    // The wards: their own dispensers by the door wall's north end, then their chains of areas.
    const struct {
        float side;
        unsigned accent;
    } wards[] = {{1.0f, 0xFF8FB1}, {-1.0f, 0x7AB8FF}};
    for (int w = 0; w < 2; ++w) {
        Tarvel::Zone& ward = *zones[static_cast<std::size_t>(w + 1)];
        const float s = wards[w].side;
        const float yaw = s > 0 ? -90.0f : 90.0f;  // volumes towards the room's middle
        for (int i = 0; i < 3; ++i) {
            MakeDispenser(ward, kItems[i], {s * 6.8f, 0, 2.2f + 1.4f * static_cast<float>(i)}, yaw);
        }
        std::vector<Tarvel::TableZoneBehaviour*> chain;
        // The partition between the bay and the pen corner; the pens open to the north.
        Solid(ward.transform(), "Partition", {s * 12.6f, 0.55f, -3.0f}, {0.25f, 1.1f, 6.0f},
              Mat("Partition", 0xF3EEE6));
        for (const AreaPlan& plan : WardPlans(s)) {
            AreaPlan named = Priced(plan, ward, prices);
            const std::string name = std::string(w == 0 ? "Ward A " : "Ward B ") + plan.name;
            named.name = name.c_str();
            chain.push_back(MakeArea(ward, named, wards[w].accent));
        }
        Chain(chain);
    }
}

}  // namespace content
