/*
 * Builds the wardrobe in the scene and wires its screen to the clothes panel. The settings'
 * catalogue fills both the database and the tiles, so an item's index means the same in both, and
 * a click hands the panel a slot and that index. The camera moves through animator states whose
 * names StatePoses matches to poses, so the controller and the pose list must use the same names.
 * The root is placed first, since the camera's poses are worked out from it, and the panel is
 * wired last, since it needs the camera and the stage.
 */
#include "content/city/shops/WardrobeScreen.h"

#include <memory>
#include <string>

#include "city/clothes/ClothesDataBase.h"
#include "city/clothes/PlayerClothes.h"
#include "city/clothes/PlayerClothesPanel.h"
#include "content/city/ShapeKit.h"
#include "content/city/shops/ClothesModels.h"
#include "content/city/shops/ShopSettings.h"
#include "content/city/shops/ShopsUI.h"
#include "content/city/shops/StatePoses.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content::city {
namespace {

using namespace engine;
using namespace shops;
using ui::UIBuilder;
using V = Vector3;

// Where the camera looks from and at, in the wardrobe's own space, for the whole figure and for
// each slot. The figure stands on the podium at the origin facing +z; the lists take the right of
// the screen, so the close-ups keep the figure to the left.
struct Shot {
    V position, lookAt;
};
const Shot kWholeFigure{{-0.55f, 1.45f, 4.1f}, {-0.55f, 1.15f, 0}};
// Rows go by slot number. Position and target share their x, so the camera looks straight along
// -z, and the sideways shift grows with the distance to keep the figure about as far off centre:
// 0.32 / 1.35 is 0.24 for the head, 0.48 / 2.05 is 0.23 for the torso.
const Shot kSlotShots[ClothesDataBase::kSlots] = {
    {{-0.32f, 2.08f, 1.35f}, {-0.32f, 1.98f, 0}},  // head
    {{-0.48f, 1.78f, 2.05f}, {-0.48f, 1.55f, 0}},  // torso
    {{-0.55f, 1.25f, 2.45f}, {-0.55f, 0.85f, 0}},  // pants
    {{-0.4f, 0.85f, 1.6f}, {-0.4f, 0.32f, 0}},     // shoes
};
// The length of the camera's states, and so the time StatePoses takes to ease into a close-up or
// back.
constexpr float kMoveSeconds = 0.6f;

std::shared_ptr<const AnimatorController> CameraController() {
    // Built on the first call and shared after that, hence handed out as const.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddLayer("Base Layer");
        c->AddState(0, "Wardrobe View", 1.0f, false);
        // Slots 0-3 for the wardrobe panel; 4 as well, since the older wardrobe counts its
        // displays from 1 to 4.
        for (int n = 0; n <= ClothesDataBase::kSlots; ++n) {
            // "CamerAnim2" goes in to the pants and "CamerAnim2 0" back out to the whole figure.
            // WardrobeCamera adds a pose for both names over the same range of n; a state without
            // one would leave the camera where it is.
            c->AddState(0, "CamerAnim" + std::to_string(n), kMoveSeconds, false);
            c->AddState(0, "CamerAnim" + std::to_string(n) + " 0", kMoveSeconds, false);
        }
        c->SetDefaultState(0, "Wardrobe View");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> FigureController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("Run", AnimatorControllerParameterType::Bool);
        c->AddParameter("Movement Multiplier", AnimatorControllerParameterType::Float, 1.0f);
        c->AddLayer("Base Layer");
        // The figure on the podium only idles; layer 1 holds a single still state.
        c->AddState(0, "Idle", 3.0f, true, RigMotion::Idle);
        c->AddLayer("Hands", 0.0f);
        c->AddState(1, "Still", 1.0f, true);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// The boutique corner: a wooden floor, pink walls, a mirror, racks of clothes and the podium.
void Room(Transform* root) {
    // Sizes are in the wardrobe's own space with the floor's top at y 0: its box is 0.1 thick and
    // centred at -0.05.
    GameObject* shell = Pivot(root, "Wardrobe Room", {0, 0, 0});
    ShapeKit room(shell);
    room.Box({0, -0.05f, 0.5f}, {9, 0.1f, 8}, 0xE9D8C4)                // floor
        .Box({0, 2.0f, -2.6f}, {9, 4.2f, 0.2f}, 0xF6D5DF)              // back wall
        .Box({-4.4f, 2.0f, 0.5f}, {0.2f, 4.2f, 8}, 0xF9E3EA)           // side walls
        .Box({4.4f, 2.0f, 0.5f}, {0.2f, 4.2f, 8}, 0xF9E3EA)
        .Box({0, 0.12f, -2.48f}, {9, 0.24f, 0.06f}, 0xFFFFFF)          // skirting
        .Cylinder({0, 0.12f, 0}, {1.5f, 0.24f, 1.5f}, 0xFFFFFF)        // the podium
        .Cylinder({0, 0.245f, 0}, {1.3f, 0.012f, 1.3f}, 0xA8E6DF)     // its ring
        .Box({1.6f, 1.6f, -2.45f}, {1.3f, 2.6f, 0.08f}, 0xC9A227)      // the mirror's frame
        .Box({1.6f, 1.6f, -2.4f}, {1.1f, 2.4f, 0.04f}, 0xCFE8F5)
        .Box({1.35f, 2.2f, -2.37f}, {0.12f, 0.9f, 0.01f}, 0xF4FBFF, {0, 0, 20})  // a glint
        .Box({-1.9f, 2.35f, -2.3f}, {2.6f, 0.06f, 0.36f}, 0xFFFFFF)   // a shelf of hats
        .Box({-1.9f, 2.25f, -2.42f}, {0.08f, 0.2f, 0.1f}, 0xD9D9D9);
    const unsigned hats[] = {0xE63946, 0x22222A, 0x2A9D8F, 0x9C6B3C};
    for (int i = 0; i < 4; ++i) {
        // The hats stand at x -2.85, -2.22, -1.59 and -0.96, within the shelf's -3.2 to -0.6.
        // Their brims start at y 2.38, the shelf's top.
        const float x = -2.85f + 0.63f * static_cast<float>(i);
        room.Cylinder({x, 2.39f, -2.3f}, {0.42f, 0.02f, 0.34f}, hats[i])
            .Ball({x, 2.45f, -2.3f}, {0.26f, 0.2f, 0.26f}, hats[i]);
    }
    // Racks at both sides, hung with tops in many colours.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 3.4f;
        room.Rod({x, 0, -1.4f}, {x, 1.9f, -1.4f}, 0.06f, 0x8D99AE)
            .Rod({x, 0, 1.4f}, {x, 1.9f, 1.4f}, 0.06f, 0x8D99AE)
            .Rod({x, 1.9f, -1.4f}, {x, 1.9f, 1.4f}, 0.05f, 0x8D99AE);
        const unsigned colours[] = {0xFFD23F, 0x7B5CD6, 0xE63946, 0x2DC653, 0x3A86FF, 0xF4A261};
        for (int i = 0; i < 6; ++i) {
            // Six tops from z -1.1 to 1.1, between the rack's posts at -1.4 and 1.4.
            const float z = -1.1f + 0.44f * static_cast<float>(i);
            // The right rack starts three colours further on, so the two sides differ: its first
            // top takes colour 3, its fifth (4 + 3) % 6 = 1.
            room.Box({x, 1.45f, z}, {0.5f, 0.75f, 0.08f}, colours[(i + (side > 0 ? 3 : 0)) % 6], {0, 90, 0})
                .Box({x, 1.82f, z}, {0.02f, 0.12f, 0.02f}, 0x8D99AE);
        }
    }
    shell->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    // A warm lamp above the podium.
    GameObject* lamp = Pivot(root, "Wardrobe Lamp", {0, 3.6f, 1.2f});
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->color = RgbColor(0xFFE8C8);
    light->intensity = 1.4f;
    light->range = 8.0f;
}

PlayerClothes* Figure(Transform* root) {
    // Raised by 0.25 to stand on the podium, which is 0.24 high with its ring just above.
    GameObject* figure = Pivot(root, kWardrobeFigure, {0, 0.25f, 0});
    auto* animator = figure->AddComponent<Animator>();
    animator->SetController(FigureController());
    auto* rig = figure->AddComponent<ProceduralRig>();
    // The body's kind and colours are set before Build, which makes the body from them; Skin() is
    // asked for only afterwards, when there is a body for the clothes to go on.
    rig->skinnedBody = true;
    rig->shirtColor = RgbColor(0xF1F1F1);
    rig->pantsColor = RgbColor(0xD9D9D9);
    rig->shoeColor = RgbColor(0xBDBDBD);
    rig->Build(RigKind::Person);
    auto* clothes = figure->AddComponent<PlayerClothes>();
    clothes->playerSkin = rig->Skin();
    return clothes;
}

Camera* WardrobeCamera(Transform* root, bool ownCamera) {
    // Created without the root as parent, so its poses are in world space and turning off the
    // stage does not touch it.
    GameObject* go = GameObject::Create(kWardrobeCamera);
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<Camera>();
    camera->fieldOfView = 40;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 60;
    camera->depth = 10;  // over the city's camera while it is on
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(CameraController());
    // No animator is set on it, so its Start takes the one added to this object above.
    auto* poses = go->AddComponent<StatePoses>();
    // The shots are turned into world space once, here. The root must already stand in its place,
    // and moving it later would leave the camera's poses behind.
    const auto world = [root](const Shot& s) {
        return Shot{root->TransformPoint(s.position), root->TransformPoint(s.lookAt)};
    };
    const Shot whole = world(kWholeFigure);
    poses->poses.push_back({"Wardrobe View", whole.position, whole.lookAt});
    for (int n = 0; n <= ClothesDataBase::kSlots; ++n) {
        // There are four close-ups but n runs to 4, so the last index is held at 3: "CamerAnim4"
        // shows the shoes, as "CamerAnim3" does.
        const Shot close = world(kSlotShots[std::min(n, ClothesDataBase::kSlots - 1)]);
        poses->poses.push_back({"CamerAnim" + std::to_string(n), close.position, close.lookAt});
        poses->poses.push_back({"CamerAnim" + std::to_string(n) + " 0", whole.position, whole.lookAt});
    }
    // Starts on the pose of the default state, so the view does not drift before the first move.
    go->transform()->SetPositionAndRotation(whole.position, Quat::LookRotation(whole.lookAt - whole.position));
    // In a city it stays off until the panel opens, as WireOpenClose lists it among the objects to
    // open.
    go->SetActive(ownCamera);
    return camera;
}

// One slot's list: a tile per item with its frame, in rows of three.
PlayerClothesPanel::Clothes ItemList(GameObject* lists, int slot, const std::vector<std::string>& items,
                                     PlayerClothesPanel* panel) {
    static const char* const kListNames[] = {"Head List", "Torso List", "Pants List", "Shoes List"};
    PlayerClothesPanel::Clothes list;
    GameObject* scroll = UIBuilder::CreateObject(lists, kListNames[slot]);
    UIBuilder::Place(scroll, {0.5f, 1}, {0, -110}, {480, 520});
    list.clothesScroll = scroll;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int n = static_cast<int>(i);
        // Three columns at x -160, 0 and 160, with rows 180 apart. Item 4 has 4 % 3 = 1 and 4 / 3
        // = 1, so it sits at (0, -180). The row is divided as an integer before the cast; a float
        // division would make the tiles slope down.
        const Vector2 at{-160.0f + 160.0f * static_cast<float>(i % 3), -180.0f * static_cast<float>(i / 3)};
        ui::Button* tile = IconTile(scroll, "Wear " + items[i], ClothesIcon(items[i]), items[i], {0.5f, 1}, at, {148, 168});
        // The index is captured by value and is the item's place in the catalogue, the same as in
        // the database and in clothesChose. Sorting or filtering the tiles alone would dress the
        // figure in the wrong item.
        tile->onClick.AddListener(On(panel, [slot, n](PlayerClothesPanel& p) { p.Wearing(slot, n); }));
        list.clothesChose.emplace_back(SelectionFrame(tile->gameObject(), "Worn " + items[i]));
    }
    scroll->SetActive(false);
    return list;
}

void Panel(PlayerClothesPanel* panel, Wardrobe& w, bool ownCamera) {
    GameObject* screen = ShopScreen("Wardrobe", "Pick a slot, then an item. Again takes it off.");
    // The canvas above the screen, for the way in: it has to stay visible while the screen is
    // closed.
    GameObject* ui = screen->transform()->Parent()->gameObject();

    // The four slot buttons.
    GameObject* slots = UIBuilder::CreateObject(screen, "Slot Buttons");
    UIBuilder::Place(slots, {1, 0.5f}, {-30, 0}, {420, 420});
    for (int n = 0; n < ClothesDataBase::kSlots; ++n) {
        // The panel's own slot names serve as the captions and pick the icons. They are read here
        // without being set first, so the panel must bring one for each slot.
        const std::string& name = panel->nameClothes[static_cast<std::size_t>(n)];
        // Two by two from the top right corner, with 15 between tiles of 200: slot 0 is at (-215,
        // 0), slot 3 at (0, -215).
        const Vector2 at{-215.0f + 215.0f * static_cast<float>(n % 2), -215.0f * static_cast<float>(n / 2)};
        ui::Button* b = IconTile(slots, "Slot " + name, ClothesIcon(name), name, {1, 1}, at, {200, 200});
        b->onClick.AddListener(On(panel, [n](PlayerClothesPanel& p) { p.OpenClothes(n); }));
    }

    // The item lists, one shown at a time, with the slot's title and the way back.
    ui::Image* card = Card(screen, "Clothes Lists", {1, 0.5f}, {-24, 0}, {520, 660}, kPaper, 0.96f);
    GameObject* lists = card->gameObject();
    // Empty for now; the panel receives it below as nameClothesText.
    ui::Text* slotTitle = Label(lists, "Clothes Title", "", 36, kInk, {0.5f, 1}, {40, -22}, {300, 50}, true);
    ui::Button* back = Button(lists, "Clothes Back", "Back", {0, 1}, {20, -20}, {130, 56}, 0x8D99AE);
    back->onClick.AddListener(On(panel, [](PlayerClothesPanel& p) { p.Back(); }));
    const auto& catalogue = ShopSettings::Shared().clothes;
    for (int n = 0; n < ClothesDataBase::kSlots; ++n)
        panel->clothes.push_back(ItemList(lists, n, catalogue[static_cast<std::size_t>(n)], panel));
    // The card lies over the same side of the screen as the slot buttons, so it starts hidden and
    // the buttons show first.
    lists->SetActive(false);

    ui::Button* close = Button(screen, "Close Wardrobe", "Done", {1, 0}, {-24, 20}, {160, 62}, kAccent);
    close->onClick.AddListener(On(panel, [](PlayerClothesPanel& p) { p.Open(false); }));

    // The way in, on the HUD's right side under the garage's.
    ui::Button* open = IconTile(ui, "Open Wardrobe", ClothesIcon("Torso"), "Wardrobe", {1, 0.5f}, {-24, -80}, {130, 140});
    open->onClick.AddListener(On(panel, [](PlayerClothesPanel& p) { p.Open(true); }));

    panel->clothesPanel = lists;
    panel->buttonPanel = slots;
    panel->nameClothesText = slotTitle;
    // Comes after the button, the camera and the stage exist, since it takes them all. In a city
    // it turns the stage off; with its own camera both stay on and only the screen is hidden.
    WireOpenClose(*panel, screen, open->gameObject(), w.camera->gameObject(), w.stage, ownCamera);
    w.openButton = open->gameObject();
}

}  // namespace

void RegisterWardrobeTemplates() { RegisterClothesModels(); }

Wardrobe PlaceWardrobe(const Vector3& anchor, float yaw, bool ownCamera) {
    Wardrobe w;
    w.root = GameObject::Create("Wardrobe");
    // Placed before anything is built under it, because WardrobeCamera reads this transform for
    // its poses.
    w.root->transform()->SetPositionAndRotation(anchor, Quat::Euler(0, yaw, 0));
    Transform* root = w.root->transform();
    // What is seen only through the screen's camera: off while the screen is closed in the city.
    w.stage = Pivot(root, "Wardrobe Stage", {0, 0, 0});
    Room(w.stage->transform());

    // The database and the panel sit on the root rather than the stage, so they stay active while
    // the stage is off and the panel can still be told to open.
    auto* db = w.root->AddComponent<ClothesDataBase>();
    const auto& catalogue = ShopSettings::Shared().clothes;
    // The items keep the settings' order, which the tiles' indices rely on. The database must have
    // a slot for each entry of the catalogue.
    for (std::size_t n = 0; n < catalogue.size(); ++n)
        for (const std::string& item : catalogue[n]) db->clothes[n].clothesPref.emplace_back(item);
    w.database = db;

    w.figure = Figure(w.stage->transform());
    w.camera = WardrobeCamera(root, ownCamera);
    w.panel = w.root->AddComponent<PlayerClothesPanel>();
    // The panel is given the camera's animator, since the view is moved by playing states and not
    // by setting positions.
    w.panel->mainCamera = w.camera->GetComponent<Animator>();
    // Last, as it reads the camera and the stage from `w` and writes the open button back into it
    // before it is returned.
    Panel(w.panel, w, ownCamera);
    return w;
}

}  // namespace content::city
