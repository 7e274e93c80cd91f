/*
 * Builds the garage: a showroom with a turntable, a camera that looks at it, and the screen on
 * which cars are bought, chosen and painted. PlaceGarage is the entry point; it creates the root,
 * the stage, the data components, the camera and the GaragePanel, and then calls Panel, which
 * needs all of them to wire the buttons. The buttons do no work of their own but call the
 * GaragePanel, or the Garage component for paints. Turntable and FitOnStand run each frame on the
 * stage, one turning the disc and the other scaling the model shown on it.
 */
#include "content/city/shops/GarageScreen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "city/WalletView.h"
#include "city/garage/CarDataBase.h"
#include "city/garage/CarView.h"
#include "city/garage/Garage.h"
#include "city/garage/GaragePanel.h"
#include "content/city/ShapeKit.h"
#include "content/city/shops/ShopSettings.h"
#include "content/city/shops/ShopsUI.h"
#include "content/city/vehicles/VehicleModels.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content::city {
namespace {

using namespace engine;
using namespace shops;
using ui::UIBuilder;
using V = Vector3;

// These two ids have no car template and are handled apart in ShowcaseModel; they are also the
// drone's and the UFO's places in the picture table of CarIcons.cpp.
constexpr int kDroneId = 8;
constexpr int kUfoId = 9;

// Turns the showroom's platform slowly, so the car on it is seen from every side.
class Turntable final : public Component {
public:
    float degreesPerSecond = 14.0f;
    void Update() override {
        // Scaling by deltaTime keeps the speed independent of the frame rate: 14 degrees per
        // second is a full turn in about 26 seconds. x and z are written as 0, so a tilt given to
        // this object would be lost.
        transform()->SetLocalEulerAngles({0, transform()->LocalEulerAngles().y + degreesPerSecond * Time::deltaTime, 0});
    }
};

// Keeps whatever stands on the turntable within its disc: a bus or the UFO is shown smaller, as
// a model on a stand would be.
class FitOnStand final : public Component {
public:
    float largest = 6.2f;  // metres across, at most
    void LateUpdate() override {
        Transform* t = transform();
        // The last child counts as the car on show, so an older model still attached before it is
        // ignored.
        GameObject* shown = t->ChildCount() > 0 ? t->GetChild(t->ChildCount() - 1)->gameObject() : nullptr;
        // Measuring happens only when the shown object changes; a model that grows later is not
        // fitted again.
        if (shown == fitted.Get()) return;
        fitted = shown;
        // The scale must go back to 1 before measuring, or the bounds of the new model would
        // include the shrinking done for the previous one.
        t->SetLocalScale(Vector3(1.0f));
        if (!shown) return;
        // Starting from reversed infinities lets the first renderer set both corners. With no
        // renderer at all, across becomes minus infinity and the scale stays 1.
        Vector3 lo(Mathf::Infinity), hi(-Mathf::Infinity);
        for (const Renderer* r : shown->GetComponentsInChildren<Renderer>()) {
            const Bounds b = r->WorldBounds();
            lo = glm::min(lo, b.center - b.extents);
            hi = glm::max(hi, b.center + b.extents);
        }
        // Only the footprint counts, the larger of the x and z extents; height is not limited.
        const float across = std::max(hi.x - lo.x, hi.z - lo.z);
        // A model 9 metres across gets 6.2 / 9, about 0.69, on all axes. Smaller ones are never
        // enlarged.
        if (across > largest) t->SetLocalScale(Vector3(largest / across));
    }

private:
    // The object measured last, or null when the stand is empty.
    Ref<GameObject> fitted;
};

// The paints as they are shown on the swatches: the material's name, a word, the colour.
struct Swatch {
    // The same string is used to fetch the material in PlaceGarage and to pick it in
    // Garage::SetTemplate, so it must be a name vehicles::Paint accepts.
    const char* paint;
    const char* word;
    unsigned rgb;
};
// Panel places exactly five chips, so a change in the number of rows needs its loop and spacing
// changed too.
const Swatch kSwatches[] = {{"RealisticCar01_Body", "Blue", 0x4FA3F7},
                            {"RealisticCar01_Body_Black", "Black", 0x2C2F36},
                            {"RealisticCar01_Body_Paint01", "Mint", 0x5FD6B0},
                            {"RealisticCar01_Body_Paint02", "Gold", 0xFFC23D},
                            {"RealisticCar01_Body_Red", "Red", 0xE5383B}};

// The showroom: a polished floor, walls with the garage's orange band, a roller door, tyres and
// tools, spotlights over the turntable.
Transform* Showroom(Transform* root) {
    // Returns the transform of the "Showcase" object, under which the chosen car is to be placed,
    // not that of the turntable.
    GameObject* shell = Pivot(root, "Garage Room", {0, 0, 0});
    ShapeKit room(shell);
    // There are a back wall and two side walls but none at the front, where the camera stands at z
    // = 10, still above the floor that reaches to z = 13.
    room.Box({0, -0.05f, 1}, {30, 0.1f, 24}, 0xBFC7D2)
        .Box({0, 3.5f, -9}, {30, 7.2f, 0.3f}, 0xEEF1F5)
        .Box({-13, 3.5f, 1}, {0.3f, 7.2f, 24}, 0xE4E8EE)
        .Box({13, 3.5f, 1}, {0.3f, 7.2f, 24}, 0xE4E8EE)
        .Box({0, 1.1f, -8.8f}, {30, 0.5f, 0.1f}, kAccent)  // the band round the room
        .Box({-12.8f, 1.1f, 1}, {0.1f, 0.5f, 24}, kAccent)
        .Box({12.8f, 1.1f, 1}, {0.1f, 0.5f, 24}, kAccent);
    // The roller door behind the car.
    for (int i = 0; i < 12; ++i)
        room.Box({0, 0.3f + 0.42f * static_cast<float>(i), -8.75f}, {7.6f, 0.36f, 0.12f}, i % 2 ? 0xB8C0CC : 0xC8CFD9);
    // The casing sits just above the top slat, whose centre is at 0.3 + 0.42 * 11 = 4.92.
    room.Box({0, 5.4f, -8.7f}, {8.2f, 0.5f, 0.4f}, 0x8D99AE);
    // Stacks of tyres and a tool board at the sides.
    for (float x : {-9.5f, 9.5f})
        for (int i = 0; i < 4; ++i) room.Cylinder({x, 0.15f + 0.3f * static_cast<float>(i), -6.8f}, {1.1f, 0.28f, 1.1f}, 0x2B2D42);
    room.Box({8.5f, 2.6f, -8.8f}, {3.2f, 2.0f, 0.1f}, 0x9AA5B5);
    for (int i = 0; i < 5; ++i)
        room.Box({7.4f + 0.55f * static_cast<float>(i), 2.6f, -8.7f}, {0.12f, 1.2f, 0.08f}, i % 2 ? kAccent : 0x3A3F4A);
    // Has to come after the shapes are added: the renderer is used without a check, so it must be
    // on the object by now.
    shell->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;

    // The base is an object of its own, beside the turntable and not under it, so it stands still
    // while the disc turns.
    GameObject* base = Pivot(root, "Turntable Base", {0, 0, 0});
    ShapeKit(base).Cylinder({0, 0.1f, 0}, {8.4f, 0.2f, 8.4f}, 0x3A3F4A).Cylinder({0, 0.21f, 0}, {8.6f, 0.04f, 8.6f}, kAccent);
    GameObject* table = Pivot(root, kTurntable, {0, 0.24f, 0});
    // Stripes on the turning disc, so that its turn shows.
    ShapeKit disc(table);
    disc.Cylinder({0, 0.02f, 0}, {8.0f, 0.04f, 8.0f}, 0x5C6675);
    // Each stripe crosses the whole disc, so four of them at 45 degree steps look like eight
    // spokes.
    for (int i = 0; i < 4; ++i) disc.Box({0, 0.045f, 0}, {7.6f, 0.01f, 0.18f}, 0x8D99AE, {0, 45.0f * static_cast<float>(i), 0});
    table->AddComponent<Turntable>();
    for (float x : {-4.0f, 4.0f}) {
        GameObject* spot = Pivot(root, "Garage Spot", {x, 6.0f, 3.0f});
        auto* light = spot->AddComponent<Light>();
        // These are point lights in spite of the object's name, so they have no direction to set.
        // From (4, 6, 3) it is about 7.8 metres to the middle of the floor, within the range of
        // 11.
        light->type = LightType::Point;
        light->color = RgbColor(0xFFF4E0);
        light->intensity = 0.7f;
        light->range = 11.0f;
    }
    // The car stands on a child of the disc: it turns with the table, while FitOnStand scales only
    // this child and leaves the disc its size. The height of 0.05 is the top of the stripes.
    GameObject* showcase = Pivot(table->transform(), "Showcase", {0, 0.05f, 0});
    showcase->AddComponent<FitOnStand>();
    return showcase->transform();
}

Camera* GarageCamera(Transform* root, bool ownCamera) {
    // The camera is not parented to the garage, so its place is worked out in world space from the
    // root, which must already be in position. Moving the root later would not move the camera.
    GameObject* go = GameObject::Create(kGarageCamera);
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<Camera>();
    camera->fieldOfView = 42;
    camera->nearClipPlane = 0.2f;
    camera->farClipPlane = 120;
    camera->depth = 10;
    // The car a little left of the middle, clear of the paint column and above the tiles.
    const V eye = root->TransformPoint({1.5f, 3.9f, 10.0f});
    const V target = root->TransformPoint({1.5f, 0.7f, 0});
    // The view runs 3.2 down over 10 metres, about 18 degrees below level, without any sideways
    // turn relative to the room.
    go->transform()->SetPositionAndRotation(eye, Quat::LookRotation(target - eye));
    // Without a camera of its own the screen begins with this one off; WireOpenClose receives the
    // object in Panel.
    go->SetActive(ownCamera);
    return camera;
}

// A car's tile: its picture, its name, a price badge and the frame of the tile clicked.
CarView* CarTile(GameObject* row, const CarInfo& info, GaragePanel* panel, float x) {
    ui::Image* tile = UIBuilder::CreateImage(row, "Car " + info.nameCar, RgbColor(0xFFFFFF), TileSprite(false));
    UIBuilder::Place(tile->gameObject(), {0, 0.5f}, {x, 0}, {112, 132});
    auto* button = tile->gameObject()->AddComponent<ui::Button>();
    button->targetGraphic = tile;
    ui::Image* picture = UIBuilder::CreateImage(tile->gameObject(), info.nameCar + " Picture", RgbColor(0xFFFFFF), CarIcon(info.id));
    // The picture lies over the tile's button, and as a raycast target it would catch the clicks
    // meant for it. The badge and the coin are switched off for the same reason.
    picture->raycastTarget = false;
    UIBuilder::Place(picture->gameObject(), {0.5f, 1}, {0, -6}, {88, 70});
    ui::Text* name = Label(tile->gameObject(), info.nameCar + " Name", info.nameCar, 15, kInk, {0.5f, 0}, {0, 34}, {108, 22}, true);
    ui::Image* badge = Card(tile->gameObject(), info.nameCar + " Price", {0.5f, 0}, {0, 6}, {92, 26}, 0xFFF1C1);
    badge->cornerRadius = 12;
    badge->raycastTarget = false;
    ui::Image* coin = UIBuilder::CreateImage(badge->gameObject(), info.nameCar + " Coin", RgbColor(0xFFFFFF), ui::SpriteBank::Get("coin"));
    coin->raycastTarget = false;
    UIBuilder::Place(coin->gameObject(), {0, 0.5f}, {4, 0}, {22, 22});
    // Created empty and handed to the CarView below as its priceText.
    ui::Text* price = Label(badge->gameObject(), info.nameCar + " Price Text", "", 16, 0x7A4B00, {0, 0.5f}, {28, 0}, {60, 24}, true);
    price->alignment = UITextAlign::MiddleLeft;

    auto* view = tile->gameObject()->AddComponent<CarView>();
    view->panelImage = tile;
    view->activeSprite = TileSprite(true);
    view->noActiveSprite = TileSprite(false);
    view->nameText = name;
    view->priceText = price;
    view->priceObject = badge->gameObject();
    view->outline = SelectionFrame(tile->gameObject(), info.nameCar + " Clicked", kAccent, false);
    // The listener keeps Refs and tests both before the call, so a click after the panel or the
    // tile has gone does nothing.
    button->onClick.AddListener([panel = Ref<GaragePanel>(panel), tileRef = Ref<CarView>(view)] {
        if (panel && tileRef) panel->ClickCar(tileRef.Get());
    });
    return view;
}

void Panel(GarageScreen& g, bool ownCamera) {
    GaragePanel* panel = g.panel;
    GameObject* screen = ShopScreen("Garage", "Buy a car, then choose it to drive it.");
    // The parent of the screen holds the open button, which must stay visible while the screen
    // itself is hidden.
    GameObject* ui = screen->transform()->Parent()->gameObject();

    // The wallet.
    ui::Image* wallet = Card(screen, "Garage Wallet", {1, 1}, {-24, -20}, {230, 70}, kPaper, 0.94f);
    ui::Image* coin = UIBuilder::CreateImage(wallet->gameObject(), "Garage Wallet Coin", RgbColor(0xFFFFFF), ui::SpriteBank::Get("coin"));
    coin->raycastTarget = false;
    UIBuilder::Place(coin->gameObject(), {0, 0.5f}, {14, 0}, {48, 48});
    ui::Text* money = Label(wallet->gameObject(), "Garage Wallet Text", "0", 34, kInk, {0, 0.5f}, {72, 0}, {150, 50}, true);
    money->alignment = UITextAlign::MiddleLeft;
    wallet->gameObject()->AddComponent<WalletView>()->cointText = money;

    // The paints, buy and select.
    ui::Image* side = Card(screen, "Garage Actions", {1, 0.5f}, {-24, 60}, {300, 360}, kPaper, 0.94f);
    GameObject* s = side->gameObject();
    Label(s, "Paint Title", "Paint", 26, kInk, {0.5f, 1}, {0, -12}, {260, 36}, true);
    for (int i = 0; i < 5; ++i) {
        const Swatch& sw = kSwatches[i];
        ui::Image* chip = UIBuilder::CreateImage(s, std::string("Paint ") + sw.word, RgbColor(sw.rgb), ui::SpriteBank::Get("circle"));
        // Chips 48 wide at steps of 56 run from -112 to 112, which centres the row of five; the
        // words below use the same formula.
        UIBuilder::Place(chip->gameObject(), {0.5f, 1}, {-112.0f + 56.0f * static_cast<float>(i), -62}, {48, 48});
        auto* b = chip->gameObject()->AddComponent<ui::Button>();
        b->targetGraphic = chip;
        // Copied into a string that the listener captures by value, since the loop variables are
        // gone when the chip is clicked.
        const std::string paint = sw.paint;
        b->onClick.AddListener(On(g.paintShop, [paint](Garage& garage) { garage.SetTemplate(paint); }));
        Label(s, std::string("Paint ") + sw.word + " Word", sw.word, 14, 0x6C6F7F, {0.5f, 1}, {-112.0f + 56.0f * static_cast<float>(i), -112},
              {56, 20});
    }
    // The button's own caption is empty because a word, a coin and a price are laid out on it by
    // hand.
    ui::Button* buy = Button(s, "Buy Car", "", {0.5f, 0}, {0, 118}, {250, 76}, kAccent);
    ui::Text* buyCaption = Label(buy->gameObject(), "Buy Car Caption", "Buy", 28, 0xFFFFFF, {0, 0.5f}, {18, 0}, {80, 50}, true);
    buyCaption->alignment = UITextAlign::MiddleLeft;
    ui::Image* buyCoin = UIBuilder::CreateImage(buy->gameObject(), "Buy Car Coin", RgbColor(0xFFFFFF), ui::SpriteBank::Get("coin"));
    buyCoin->raycastTarget = false;
    UIBuilder::Place(buyCoin->gameObject(), {0, 0.5f}, {104, 0}, {38, 38});
    ui::Text* price = Label(buy->gameObject(), "Buy Car Price", "", 28, 0xFFFFFF, {0, 0.5f}, {148, 0}, {100, 50}, true);
    price->alignment = UITextAlign::MiddleLeft;
    buy->onClick.AddListener(On(panel, [](GaragePanel& p) { p.BuyItem(); }));
    ui::Button* select = Button(s, "Select Car", "Drive this one", {0.5f, 0}, {0, 24}, {250, 76}, kPick);
    select->onClick.AddListener(On(panel, [](GaragePanel& p) { p.Select(); }));

    ui::Button* close = Button(screen, "Close Garage", "Done", {1, 0}, {-24, 176}, {160, 62}, 0x8D99AE);
    close->onClick.AddListener(On(panel, [](GaragePanel& p) { p.Open(false); }));

    // The tiles along the bottom, in id order: a tile's place is its car's id.
    ui::Image* strip = Card(screen, "Car Tiles", {0.5f, 0}, {0, 12}, {1250, 150}, kPaper, 0.9f);
    const auto& cars = ShopSettings::Shared().cars;
    // A tile takes 112 of each 124 step. The tenth starts at 1126 and ends at 1238, inside the
    // strip of 1250; an eleventh would begin at its very edge.
    for (std::size_t i = 0; i < cars.size(); ++i)
        panel->cars.emplace_back(CarTile(strip->gameObject(), cars[i], panel, 10.0f + 124.0f * static_cast<float>(i)));

    // The way in, on the HUD's right side, below the settings and clear of the driving buttons.
    ui::Button* open = IconTile(ui, "Open Garage", CarIcon(3), "Garage", {1, 0.5f}, {-24, 80}, {130, 140});
    open->onClick.AddListener(On(panel, [](GaragePanel& p) { p.Open(true); }));

    // The panel gets its buttons and tiles before WireOpenClose is called with it.
    panel->buyButton = buy->gameObject();
    panel->priceText = price;
    panel->select = select->gameObject();
    WireOpenClose(*panel, screen, open->gameObject(), g.camera->gameObject(), g.stage, ownCamera);
    g.openButton = open->gameObject();
}

// An exclusive edition keeps its own paint: it is not one of the bodies the garage repaints.
void Edition(const char* name, int model, unsigned paint) {
    // Model and paint are captured by value because the registered function outlives this call.
    Templates::Register(name, [model, paint](GameObject& root) { vehicles::BuildCarModel(root, model, false, paint); });
}

}  // namespace

// Gives the template name for a car's id; every id other than the two flying ones is passed on to
// CarTemplate unchecked.
std::string ShowcaseModel(int id) {
    if (id == kDroneId) return vehicles::kDrone;
    if (id == kUfoId) return vehicles::kUfo;
    return vehicles::CarTemplate(id);
}

void RegisterGarageTemplates() {
    // The older spawner's exclusive editions: the models in paints of their own.
    Edition("Exlusive (1)", 3, 0xE0B33A);
    // The number in the name is not the model: "Exlusive (6)" is model 1. The names are lookup
    // keys, so their spelling must stay as it is.
    Edition("Exlusive (6)", 1, 0x1B1B1F);
    Edition("Exlusive (7)", 6, 0xFF70A6);
    Edition("Exlusive (8)", 0, 0x6EE7B7);
    Edition("Exlusive (9)", 2, 0x8E5CF7);
    Edition("NewCar", 4, 0xFF9F1C);
}

GarageScreen PlaceGarage(const Vector3& anchor, float yaw, bool ownCamera) {
    GarageScreen g;
    g.root = GameObject::Create("Garage");
    // Placed first, because GarageCamera turns local points into world ones through this
    // transform.
    g.root->transform()->SetPositionAndRotation(anchor, Quat::Euler(0, yaw, 0));
    Transform* root = g.root->transform();
    // What is seen only through the screen's camera: off while the screen is closed in the city.
    g.stage = Pivot(root, "Garage Stage", {0, 0, 0});
    Transform* stand = Showroom(g.stage->transform());

    auto* db = g.root->AddComponent<CarDataBase>();
    // The same shared list feeds the tiles in Panel, so both agree on the order of the cars.
    db->cars = ShopSettings::Shared().cars;
    g.database = db;
    g.paintShop = g.root->AddComponent<Garage>();
    // The paints are loaded in the order of the swatches.
    for (const Swatch& sw : kSwatches) g.paintShop->paints.push_back(vehicles::Paint(sw.paint));

    g.camera = GarageCamera(root, ownCamera);
    g.panel = g.root->AddComponent<GaragePanel>();
    g.panel->showcase = stand;
    g.panel->droneTemplate = vehicles::kDrone;
    g.panel->ufoTemplate = vehicles::kUfo;
    // Comes last, since it reads the panel, the paint shop, the camera and the stage from g, and
    // fills in openButton.
    Panel(g, ownCamera);
    return g;
}

}  // namespace content::city
