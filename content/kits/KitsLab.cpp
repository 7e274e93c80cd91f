/*
 * Builds a self-contained outdoor test scene in which a figure, a helicopter and an aeroplane can
 * be tried along with an orbit camera, a waypoint marker and a typewriter message panel.
 * Registering the scene stores a builder; running it sets the sky and fog, lays out the ground,
 * and then creates the camera, the models and the controller. The controller is the hub: the
 * builder hands it references to the models, camera, markers and HUD parts, and the HUD's buttons
 * call back into it. It must therefore exist before the HUD is built.
 */
#include "content/kits/KitsLab.h"

#include "content/kits/KitsLabController.h"
#include "content/kits/KitsLabModels.h"
#include "content/Outdoors.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/kits/typewriter/TypewriterText.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/UIBuilder.h"

namespace content {

using namespace engine;
using kitslab::Hex;
using kitslab::Paint;

namespace {

using P = PrimitiveType;

// The strip runs from z -30 to 590 and from x 28 to 52. The markings, the hangar and the
// aeroplane's start are placed from these values, but the trees are not, so moving the runway
// means checking them.
constexpr float kRunwayX = 40.0f;
constexpr float kRunwayStart = -30.0f, kRunwayLength = 620.0f, kRunwayWidth = 24.0f;

// Position is in world space and the object has no parent. Scale multiplies the primitive's own
// size: a cube is 1 unit high, a cylinder 2, and a plane is 10 wide.
GameObject* Block(const char* name, P type, Vector3 at, Vector3 scale, const MaterialPtr& m, Vector3 euler = {}) {
    GameObject* go = Primitives::Create(type, name, m);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(scale);
    go->transform()->SetEulerAngles(euler);
    return go;
}

// Markings lie flat on the ground: they cast no shadow.
GameObject* Marking(const char* name, Vector3 at, Vector3 scale, const MaterialPtr& m) {
    GameObject* go = Block(name, P::Cube, at, scale, m);
    go->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    return go;
}

// The box is measured in the object's local space and grows with its scale. A size of {1, 1, 1}
// therefore fits a cube of whatever scale, while an unscaled object needs its full dimensions.
void Solid(GameObject* go, Vector3 size, Vector3 centre = {}) {
    auto* c = go->AddComponent<BoxCollider>();
    c->size = size;
    c->center = centre;
}

void BuildSky() {
    OutdoorLook look;
    look.skyTint = 0x6FBFF2;
    look.horizon = 0xE6F4FF;
    look.ground = 0xDDE6EE;
    look.ambient = 0x8A92A6;
    look.sunEuler = {52, 35, 0};
    look.sunColor = 0xFFF4E0;
    LightOutdoors(look);
    // A far haze, so that the edge of the field never shows from the air.
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    // The same colour as the sky's horizon, so distant ground fades into the sky without a seam.
    // Change both together.
    RenderSettings::fogColor = Hex(0xE6F4FF);
    RenderSettings::fogStartDistance = 180;
    // Fog is complete at 800, inside the camera's far plane of 900, so objects are already hidden
    // in haze when they are clipped.
    RenderSettings::fogEndDistance = 800;
}

void BuildGround() {
    // A plane scaled by 320 is 3200 units across, the same extent as the collider below.
    GameObject* grass = Block("Grass", P::Plane, {0, 0, 200}, {320, 1, 320}, Paint("Grass", 0x9ED67F));
    grass->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    GameObject* ground = GameObject::Create("Ground");
    // The collider is 1 thick and centred at -0.5, which puts its top at y 0, level with the
    // grass.
    ground->transform()->SetPosition({0, -0.5f, 200});
    Solid(ground, {3200, 1, 3200});

    // The runway: asphalt, edge lines, a dashed centre line and the threshold bars at its start.
    const auto asphalt = Paint("Asphalt", 0x5B6470);
    const auto white = Paint("Runway Paint", 0xFFFFFF);
    const float middle = kRunwayStart + kRunwayLength * 0.5f;
    // Asphalt tops out at y 0.04 and the paint at 0.055. The small step keeps the two surfaces
    // from flickering where they overlap.
    Marking("Runway", {kRunwayX, 0.02f, middle}, {kRunwayWidth, 0.04f, kRunwayLength}, asphalt);
    for (float side : {-1.0f, 1.0f})
        Marking("Runway Edge", {kRunwayX + side * (kRunwayWidth * 0.5f - 0.8f), 0.045f, middle},
                {0.4f, 0.02f, kRunwayLength - 4}, white);
    // Dashes are 10 long and start every 24, leaving gaps of 14. Their centres run from z 10 to
    // 562, which keeps them clear of the threshold bars and the far end.
    for (float z = kRunwayStart + 40; z < kRunwayStart + kRunwayLength - 20; z += 24)
        Marking("Centre Line", {kRunwayX, 0.045f, z}, {0.5f, 0.02f, 10}, white);
    for (float x : {-9.0f, -6.5f, -4.0f, 4.0f, 6.5f, 9.0f})
        Marking("Threshold", {kRunwayX + x, 0.045f, kRunwayStart + 8}, {1.4f, 0.02f, 10}, white);

    // A hangar beside the runway, its door facing the runway.
    const auto wall = Paint("Hangar Wall", 0xA9C8E8);
    // Centred at x 74 and 22 wide, so the wall nearest the runway is at x 63. The door below is a
    // thin slab reaching from 62.8 to 63, just proud of that wall.
    GameObject* hangar = Block("Hangar", P::Cube, {kRunwayX + 34, 5, 30}, {22, 10, 26}, wall);
    Solid(hangar, {1, 1, 1});
    // Turned by 90 degrees about x, the cylinder lies along z. Its y scale of 13.2 becomes a
    // length of 26.4, slightly over the hangar's 26, and its lower half is sunk in the box to
    // leave a low vault.
    Block("Hangar Roof", P::Cylinder, {kRunwayX + 34, 10, 30}, {22, 13.2f, 6}, Paint("Hangar Roof", 0x6E8FB8),
          {90, 0, 0});
    Block("Hangar Door", P::Cube, {kRunwayX + 22.9f, 4, 30}, {0.2f, 8, 18}, Paint("Hangar Door", 0x47566B));

    // The helipad: a concrete disc with a yellow ring and a white H.
    const Vector3 pad{-22, 0, 12};
    // Each disc sits 0.01 above the one before, so the smaller one shows on top: the ring is the
    // 0.8 of yellow left between diameters 15 and 13.4. BuildLab repeats the pad's x and z as
    // plain numbers for the helicopter, so move both together.
    Block("Helipad", P::Cylinder, pad + Vector3(0, 0.02f, 0), {17, 0.02f, 17}, Paint("Concrete", 0xD4D8DE));
    Block("Helipad Ring", P::Cylinder, pad + Vector3(0, 0.03f, 0), {15, 0.02f, 15}, Paint("Pad Yellow", 0xFFD23F));
    Block("Helipad Inner", P::Cylinder, pad + Vector3(0, 0.04f, 0), {13.4f, 0.02f, 13.4f}, Paint("Concrete", 0xD4D8DE));
    for (float x : {-1.6f, 1.6f}) Marking("Helipad H", pad + Vector3(x, 0.06f, 0), {0.8f, 0.02f, 5}, white);
    // The crossbar is 3.2 long and ends at the centre of each upright, at x -1.6 and 1.6.
    Marking("Helipad H", pad + Vector3(0, 0.06f, 0), {3.2f, 0.02f, 0.8f}, white);

    // A garden wall behind the figure, for the camera to meet as the figure backs up to it, and a shed.
    GameObject* garden = Block("Garden Wall", P::Cube, {0, 1.7f, -7.5f}, {8, 3.4f, 0.4f}, Paint("Brick", 0xC9735B));
    Solid(garden, {1, 1, 1});
    // The cap's underside is at 3.46 - 0.06 = 3.4, exactly the top of the wall.
    GameObject* cap = Block("Wall Cap", P::Cube, {0, 3.46f, -7.5f}, {8.2f, 0.12f, 0.56f}, Paint("Stone", 0xE8DCC8));
    Solid(cap, {1, 1, 1});
    GameObject* shed = Block("Shed", P::Cube, {-7, 1.4f, -1}, {3, 2.8f, 3}, Paint("Shed", 0xF2C6A0));
    Solid(shed, {1, 1, 1});
    GameObject* roof = Block("Shed Roof", P::Cube, {-7, 2.95f, -1}, {3.4f, 0.3f, 3.4f}, Paint("Shed Roof", 0x8E5B4A),
                             {0, 0, 8});
    // The collider is on the tilted object itself, so it leans by the same 8 degrees as the roof.
    Solid(roof, {1, 1, 1});

    // Trees dotted about, clear of the runway.
    const auto trunk = Paint("Trunk", 0x8B5E3C);
    const auto leaves = Paint("Leaves", 0x5DBB63);
    // The second number of each pair is the world z, not a height.
    const Vector2 trees[] = {{-12, 22}, {-35, -8},  {-45, 40}, {10, 30},  {-28, 70}, {-60, 10},
                             {12, -14}, {-16, -18}, {85, 80},  {90, 140}, {-70, 120}, {-8, 90}};
    for (const Vector2& p : trees) {
        // The cylinder is 2 high before scaling, hence the collider's 2: the trunk spans y 0 to 3.
        // The crown starts at 2.5 and hides its top.
        Solid(Block("Tree Trunk", P::Cylinder, {p.x, 1.5f, p.y}, {0.5f, 1.5f, 0.5f}, trunk), {1, 2, 1});
        // A box as wide as the sphere would stick out at the corners, so it is cut to 0.8 of the
        // crown's size.
        Solid(Block("Tree Crown", P::Sphere, {p.x, 4.2f, p.y}, {3.6f, 3.4f, 3.6f}, leaves), {0.8f, 0.8f, 0.8f});
    }
}

// Returns the empty hint text for the caller to store, but writes the typer and message panel
// straight into the lab, which must not be null.
ui::Text* BuildHud(kitslab::KitsLabController* lab) {
    using ui::UIBuilder;
    ui::Canvas* canvas = UIBuilder::CreateCanvas("Lab HUD", 10);
    GameObject* root = canvas->gameObject();
    const Color ink = Hex(0x2E3A55);

    ui::Image* title = UIBuilder::CreateImage(root, "Title", Hex(0xFFFFFF, 0.88f));
    title->cornerRadius = 16;
    // Title, name and hint are for show only; with this off they don't catch the pointer over the
    // scene.
    title->raycastTarget = false;
    // The first pair picks the screen corner, {0, 1} being top left, followed by the offset from
    // it and the size. Offsets from the top are negative.
    UIBuilder::Place(title->gameObject(), {0, 1}, {20, -20}, {540, 112});
    ui::Text* name = UIBuilder::CreateText(title->gameObject(), "Title Text", "Kits Lab", 34, ink,
                                           UITextAlign::UpperLeft);
    name->bold = true;
    name->raycastTarget = false;
    UIBuilder::Place(name->gameObject(), {0, 1}, {18, -10}, {520, 40});
    ui::Text* hint = UIBuilder::CreateText(title->gameObject(), "Hint", "", 17, ink, UITextAlign::UpperLeft);
    hint->raycastTarget = false;
    UIBuilder::Place(hint->gameObject(), {0, 1}, {18, -54}, {510, 50});

    const struct {
        const char* name;
        const char* label;
        unsigned color;
    } buttons[] = {{"Walk Button", "1 Walk", 0x7BD88F},     {"Helicopter Button", "2 Helicopter", 0xFF8A6B},
                   {"Aeroplane Button", "3 Aeroplane", 0x6FA8FF}, {"Marker Button", "4 Marker", 0xFFC44D},
                   {"Message Button", "5 Message", 0xC49BFF}};
    // The index decides both place and action, so the table's order matters. Buttons are 160 wide
    // at steps of 172, leaving gaps of 12; the fifth starts at x 708.
    for (int i = 0; i < 5; ++i) {
        ui::Button* b = UIBuilder::CreateButton(root, buttons[i].name, buttons[i].label, Hex(buttons[i].color));
        UIBuilder::Place(b->gameObject(), {0, 0}, {20.0f + 172.0f * static_cast<float>(i), 20}, {160, 58});
        // The label is a child found by name. If it is missing, the button keeps its default look
        // and still works.
        if (auto* label = b->gameObject()->transform()->Find("Text"))
            if (auto* t = label->gameObject()->GetComponent<ui::Text>()) {
                t->fontSize = 22;
                t->bold = true;
                t->color = Hex(0xFFFFFF);
            }
        // The listener outlives this function, so it keeps a Ref and looks the lab up at each
        // click, doing nothing if it is gone.
        Ref<kitslab::KitsLabController> ref = lab;
        b->onClick.AddListener([ref, i] {
            kitslab::KitsLabController* c = ref.Get();
            if (!c) return;
            // The first three indexes are cast straight to Mode, so those buttons must stay in the
            // order of the enum's values.
            if (i < 3) c->SetMode(static_cast<kitslab::KitsLabController::Mode>(i));
            if (i == 3) c->ToggleMarker();
            if (i == 4) c->NextMessage();
        });
    }

    // A message panel at the top, as a phone shows a notice; tapping it finishes the typing.
    ui::Image* panel = UIBuilder::CreateImage(root, "Message Panel", Hex(0xFFFFFF));
    panel->cornerRadius = 18;
    UIBuilder::Place(panel->gameObject(), {1, 1}, {-20, -20}, {600, 150});
    ui::Image* badge = UIBuilder::CreateImage(panel->gameObject(), "Sender Badge", Hex(0xC49BFF),
                                              ui::SpriteBank::Get("circle"));
    // The badge and the sender's name let the pointer through, so a tap over them lands on the
    // panel beneath.
    badge->raycastTarget = false;
    UIBuilder::Place(badge->gameObject(), {0, 1}, {16, -14}, {34, 34});
    ui::Text* sender = UIBuilder::CreateText(panel->gameObject(), "Sender", "Message", 20, Hex(0x7A55C8),
                                             UITextAlign::MiddleLeft);
    sender->bold = true;
    sender->raycastTarget = false;
    UIBuilder::Place(sender->gameObject(), {0, 1}, {60, -14}, {400, 34});
    ui::Text* body = UIBuilder::CreateText(panel->gameObject(), "Message Text", "", 22, ink, UITextAlign::UpperLeft);
    UIBuilder::Place(body->gameObject(), {0, 1}, {18, -56}, {566, 86});
    // The typer sits on the body text's own object. At 28 characters per second, a message of 56
    // takes about two seconds.
    auto* typer = body->gameObject()->AddComponent<TypewriterText>();
    typer->charactersPerSecond = 28.0f;
    lab->typer = typer;
    lab->messagePanel = panel->gameObject();
    return hint;
}

void BuildLab() {
    BuildSky();
    BuildGround();

    GameObject* cam = GameObject::Create("Main Camera");
    // The tag marks this as the scene's main camera for code that looks it up that way.
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 55;
    camera->farClipPlane = 900;
    auto* orbit = cam->AddComponent<OrbitCamera>();

    GameObject* figure = kitslab::BuildFigure("Figure", {0, 0, 0}, 0.0f);
    GameObject* heli = kitslab::BuildHelicopter("Helicopter", {-22, kitslab::kHelicopterRestHeight, 12}, 20.0f);
    // The start is at z -8, just past the threshold bars, which end at -17, and on the runway's
    // centre line.
    GameObject* plane = kitslab::BuildAeroplane("Aeroplane", {kRunwayX, kitslab::kAeroplaneRestHeight, kRunwayStart + 22},
                                                0.0f);
    GameObject* beacon = kitslab::BuildBeacon("Beacon", {-20, 0, 300});

    GameObject* labObject = GameObject::Create("Kits Lab");
    auto* lab = labObject->AddComponent<kitslab::KitsLabController>();
    lab->figure = figure;
    lab->helicopter = heli;
    lab->aeroplane = plane;
    lab->beacon = beacon;
    lab->orbit = orbit;
    // The HUD needs the finished lab object for its button listeners and for the fields it fills
    // in, so this cannot move above AddComponent.
    lab->hint = BuildHud(lab);
    // The third text has characters of more than one byte, written as UTF-8 escapes. A hex escape
    // goes on for as long as hex digits follow, so take care with what comes straight after one.
    lab->messages = {
        "Welcome to the Kits Lab!\nPress 2 to fly the helicopter, 3 for the aeroplane.",
        "Find the beacon: follow the arrow at the edge\nof the screen. The figure shows how far it is.",
        "Caf\xC3\xA9 stop at the hangar? \xE2\x9C\x93\nTap this panel to finish a message at once.",
    };

    auto* hud = GameObject::Create("Waypoint Markers")->AddComponent<WaypointMarkerHud>();
    // Adds one default marker, which the next lines fill in place; index 0 is valid only after
    // this call.
    hud->markers.emplace_back();
    hud->markers[0].m_Target = beacon->transform();
    // Lifts the marker 30 units above the beacon's origin on the ground.
    hud->markers[0].offset = {0, 30, 0};
    hud->markers[0].color = Hex(0xFF8A3D);
    lab->markers = hud;
}

}  // namespace

// Nothing is built here: the world is created when the registered function runs for the scene.
void RegisterKitsLab() {
    SceneRegistry::Register(kKitsLabScene, [](Scene&) { BuildLab(); });
}

}  // namespace content
