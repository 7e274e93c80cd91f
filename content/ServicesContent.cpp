/*
 * Builds in code the interface and components for connectivity, error reporting, reviews and
 * graphics settings, plus a small seaside scene to show them in. The helpers at the top make the
 * labels, cards, dimmers and buttons that the panel builders put together. The no-connection,
 * review and settings panels are built hidden and handed to a component, and buttons reach their
 * components through On. PlacePersistentServices keeps one object across scene loads, while
 * PlaceServices builds a new set for the scene that calls it. RegisterServicesScene joins the two,
 * creating the camera before the services that need it.
 */
#include "content/ServicesContent.h"

#include <string>

#include <nlohmann/json.hpp>

#include "content/Outdoors.h"
#include "platform/input/DebugCommands.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/ReviewService.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/ControlsPage.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/UIBuilder.h"
#include "services/AnalyticsEvent.h"
#include "services/CheckConnect.h"
#include "services/ErrorListener.h"
#include "services/GraphicSettings.h"
#include "services/GraphicSettingsPanel.h"
#include "services/Rate.h"
#include "services/RateEvent.h"

namespace content {
namespace {

using namespace engine;
using ui::UIBuilder;

constexpr const char* kPersistentRoot = "Network Services";

// Shared palette: kPaper backs the panel cards, kInk and kGrey are main and secondary text, and
// kMuted is also the first colour of an option tile's bar and caption, until the settings panel
// recolours them.
const Color kInk(0.14f, 0.16f, 0.24f, 1);
const Color kGrey(0.42f, 0.45f, 0.52f, 1);
const Color kPaper(0.99f, 0.98f, 0.95f, 1);
const Color kAccent(0.10f, 0.50f, 0.88f, 1);
const Color kWarm(1.0f, 0.55f, 0.30f, 1);
const Color kMuted(0.86f, 0.87f, 0.90f, 1);

// Calls `method` on the component while it lives: buttons outlive nothing, but stay safe.
template <class T, class F>
auto On(T* component, F method) {
    // The listener captures a Ref and looks it up at each click, so it never calls through a
    // dangling pointer.
    Ref<T> ref(component);
    return [ref, method] {
        if (T* c = ref.Get()) {
            method(*c);
        }
    };
}

// Labels take no raycasts, so one lying over a button lets the touch through: the settings glyph
// has the same 88 by 88 area as its gear and could otherwise take the click. The position is an
// offset from the anchor, where {0, 0} is the parent's lower left corner and {1, 1} its upper
// right.
ui::Text* Label(GameObject* parent, const char* name, const std::string& text, int size, Color color,
                Vector2 anchor, Vector2 position, Vector2 area, bool bold = false) {
    ui::Text* t = UIBuilder::CreateText(parent, name, text, size, color);
    t->bold = bold;
    t->raycastTarget = false;
    UIBuilder::Place(t->gameObject(), anchor, position, area);
    return t;
}

// Returns the image and not its object, so a caller can still turn its raycasts off, as the
// no-connection card does.
ui::Image* Card(GameObject* parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size, Color color) {
    ui::Image* card = UIBuilder::CreateImage(parent, name, color);
    card->cornerRadius = 26;
    UIBuilder::Place(card->gameObject(), anchor, position, size);
    return card;
}

// A modal layer: the whole screen dimmed, and touches kept from the game underneath.
GameObject* Dimmer(GameObject* parent, const char* name) {
    // The image's raycast setting is left alone, since taking raycasts is what holds the touches
    // back. Callers put the card in as a child, so one SetActive on the returned object shows or
    // hides the whole modal.
    ui::Image* dim = UIBuilder::CreateImage(parent, name, Color(0.05f, 0.07f, 0.12f, 0.5f));
    ui::RectOf(dim->gameObject())->Stretch();
    return dim->gameObject();
}

// Placed from the bottom centre of its parent and 240 wide: Later at -135 and Review at 135 are
// 270 apart, which leaves 30 between them. Setting the text colour relies on CreateButton having
// made a Text child.
ui::Button* PillButton(GameObject* parent, const char* name, const char* caption, Vector2 position, Color color,
                       Color textColor) {
    ui::Button* b = UIBuilder::CreateButton(parent, name, caption, color);
    UIBuilder::Place(b->gameObject(), {0.5f, 0}, position, {240, 72});
    b->GetComponentInChildren<ui::Text>()->color = textColor;
    return b;
}

// The no-connection notice: a card at the top of the screen that leaves the game playable.
GameObject* NoConnectionPanel(GameObject* canvas) {
    // The card, strip, icon and labels all have raycasts off, so a touch on the notice falls
    // through to the game. A new child needs the same setting.
    ui::Image* card = Card(canvas, "NoConnectionPanel", {0.5f, 1}, {0, -20}, {780, 128}, kPaper);
    card->raycastTarget = false;
    GameObject* c = card->gameObject();
    ui::Image* strip = UIBuilder::CreateImage(c, "NoConnectionStrip", RgbColor(0xE85D5D));
    strip->cornerRadius = 6;
    strip->raycastTarget = false;
    UIBuilder::Place(strip->gameObject(), {0, 0.5f}, {14, 0}, {12, 96});
    ui::Image* icon = UIBuilder::CreateImage(c, "NoConnectionIcon", RgbColor(0xE85D5D), ui::SpriteBank::Get("circle"));
    icon->raycastTarget = false;
    UIBuilder::Place(icon->gameObject(), {0, 0.5f}, {44, 0}, {80, 80});
    Label(icon->gameObject(), "NoConnectionMark", "!", 52, Color(1, 1, 1, 1), {0.5f, 0.5f}, {0, 0}, {80, 80}, true);
    Label(c, "NoConnectionTitle", "No internet connection", 32, kInk, {0, 1}, {150, -20}, {600, 44}, true)
        ->alignment = UITextAlign::MiddleLeft;
    Label(c, "NoConnectionText", "Check Wi-Fi or mobile data. The game goes on meanwhile.", 22, kGrey, {0, 0},
          {150, 22}, {610, 40})
        ->alignment = UITextAlign::MiddleLeft;
    // Starts hidden; PlacePersistentServices gives the returned object to CheckConnect as its
    // panel.
    c->SetActive(false);
    return c;
}

void PlaceReviewPanel() {
    // The canvas numbers are layers: 100 for the scene's own canvas, 500 for the settings, 600
    // here, 900 for the controls page and 30000 for the persistent services. A new canvas has to
    // find its place among them.
    ui::Canvas* canvas = UIBuilder::CreateCanvas("Review Panel", 600);
    GameObject* panel = Dimmer(canvas->gameObject(), "RatePanel");
    ui::Image* card = Card(panel, "RateCard", {0.5f, 0.5f}, {0, 0}, {700, 420}, kPaper);
    GameObject* c = card->gameObject();
    ui::Image* stars = UIBuilder::CreateImage(c, "RateStars", RgbColor(0xFFBE2E), ui::SpriteBank::Get("stars"));
    stars->raycastTarget = false;
    UIBuilder::Place(stars->gameObject(), {0.5f, 1}, {0, -20}, {330, 110});
    Label(c, "RateTitle", "Enjoying Sorvik?", 42, kInk, {0.5f, 1}, {0, -150}, {640, 56}, true);
    Label(c, "RateText", "A quick review helps other players find the city.", 25, kGrey, {0.5f, 1}, {0, -204},
          {640, 40});

    // Rate sits on the canvas object and not on the panel, so it stays active while the panel is
    // switched off. It is added before the buttons because their listeners capture it.
    Rate* rate = canvas->gameObject()->AddComponent<Rate>();
    rate->panel = panel;
    PillButton(c, "LaterButton", "Later", {-135, 36}, kMuted, kInk)
        ->onClick.AddListener(On(rate, [](Rate& r) { r.Close(); }));
    PillButton(c, "ReviewButton", "Review", {135, 36}, kWarm, Color(1, 1, 1, 1))
        ->onClick.AddListener(On(rate, [](Rate& r) { r.Review(); }));
    // ServicesState looks this object up by the name RatePanel, so a rename has to be made there
    // too.
    panel->SetActive(false);
}

// One of the two graphics choices: a white tile with stars for its level, and a bar and a label
// that take the panel's active or inactive colour.
ui::Button* OptionTile(GameObject* parent, const char* name, const char* caption, const char* stars, float x,
                       ui::Image*& bar, ui::Text*& label) {
    // The bar and label parameters are references to the caller's pointers, filled in here so that
    // PlaceGraphicsSettings can pass them on to the panel. With x at -130 and 130, tiles 220 wide
    // leave 40 between them.
    ui::Image* tile = UIBuilder::CreateImage(parent, name, Color(1, 1, 1, 1));
    tile->cornerRadius = 22;
    UIBuilder::Place(tile->gameObject(), {0.5f, 0.5f}, {x, 50}, {220, 150});
    // The button goes straight onto the tile, which brings its own stars, caption and bar, so the
    // tile has to be named as its target graphic.
    auto* button = tile->gameObject()->AddComponent<ui::Button>();
    button->targetGraphic = tile;
    Label(tile->gameObject(), (std::string(name) + "Stars").c_str(), stars, 44, RgbColor(0xFFB81C), {0.5f, 1},
          {0, -14}, {200, 56});
    label = Label(tile->gameObject(), (std::string(name) + "Text").c_str(), caption, 30, kMuted, {0.5f, 0},
                  {0, 34}, {200, 40}, true);
    bar = UIBuilder::CreateImage(tile->gameObject(), (std::string(name) + "Bar").c_str(), kMuted);
    bar->cornerRadius = 4;
    bar->raycastTarget = false;
    UIBuilder::Place(bar->gameObject(), {0.5f, 0}, {0, 16}, {120, 8});
    return button;
}

// Puts the effects on the camera, then builds the settings canvas, and last gives the panel its
// references. The camera must not be null; PlaceServices checks that before the call.
void PlaceGraphicsSettings(GameObject* camera) {
    // The colour effects start off; GraphicSettings switches them to the saved level.
    auto* filter = camera->AddComponent<ColorFilter>();
    filter->color = Color(1.0f, 0.84f, 0.64f, 1);
    filter->amount = 0.28f;
    filter->SetEnabled(false);
    auto* bcg = camera->AddComponent<BrightnessContrastGamma>();
    bcg->brightness = 0.01f;
    bcg->contrast = 1.14f;
    bcg->gamma = 1.06f;
    bcg->SetEnabled(false);
    auto* vignette = camera->AddComponent<Vignette>();
    vignette->intensity = 0.45f;
    vignette->smoothness = 0.5f;
    vignette->SetEnabled(false);
    auto* settings = camera->AddComponent<GraphicSettings>();
    // Each field takes a list, here with the one effect made above, so the effects must exist
    // before this point.
    settings->vintage = {filter};
    settings->brightnessContrastGamma = {bcg};
    settings->vignette = {vignette};

    ui::Canvas* canvas = UIBuilder::CreateCanvas("Settings", 500);
    GameObject* root = canvas->gameObject();
    // The panel component lives on the canvas root because the window is inactive while closed,
    // and the gear still needs an active component to open it.
    auto* panel = root->AddComponent<GraphicSettingsPanel>();
    panel->activeColor = kAccent;
    panel->noActiveColor = RgbColor(0xC5CAD3);

    ui::Image* gear = UIBuilder::CreateImage(root, "SettingsButton", Color(1, 1, 1, 0.92f), ui::SpriteBank::Get("circle"));
    UIBuilder::Place(gear->gameObject(), {1, 1}, {-24, -24}, {88, 88});
    gear->gameObject()->AddComponent<ui::Button>()->onClick.AddListener(
        On(panel, [](GraphicSettingsPanel& p) { p.Open(true); }));
    Label(gear->gameObject(), "SettingsGlyph", "\xE2\x9A\x99", 54, kInk, {0.5f, 0.5f}, {0, 2}, {88, 88});

    GameObject* window = Dimmer(root, "SettingsPanel");
    GameObject* c = Card(window, "SettingsCard", {0.5f, 0.5f}, {0, 0}, {720, 600}, kPaper)->gameObject();
    Label(c, "SettingsTitle", "Settings", 42, kInk, {0.5f, 1}, {0, -26}, {600, 56}, true);
    Label(c, "GraphicsLabel", "Graphics", 26, kGrey, {0.5f, 1}, {0, -86}, {600, 36});
    // OptionTile fills these through its reference parameters. The two images are the tiles' bars,
    // not the tiles themselves, so it is the bars that the panel recolours.
    ui::Image* lowIcon = nullptr;
    ui::Image* highIcon = nullptr;
    ui::Text* lowText = nullptr;
    ui::Text* highText = nullptr;
    // Graphics takes 0 for LOW and 1 for HIGH; keep each number with its caption if the tiles
    // change places.
    OptionTile(c, "GraphicsLow", "LOW", "\xE2\x98\x85", -130, lowIcon, lowText)
        ->onClick.AddListener(On(panel, [](GraphicSettingsPanel& p) { p.Graphics(0); }));
    OptionTile(c, "GraphicsHigh", "HIGH", "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85", 130, highIcon, highText)
        ->onClick.AddListener(On(panel, [](GraphicSettingsPanel& p) { p.Graphics(1); }));
    Label(c, "GraphicsHint", "High adds a warm film look and a soft vignette.", 22, kGrey, {0.5f, 0}, {0, 200},
          {640, 34});
    // Keys, gamepad buttons and the two volumes live on a page of their own, above this window.
    ui::ControlsPage* controls = ui::ControlsPage::Build(900);
    ui::Button* controlsButton = PillButton(c, "ControlsButton", "Controls and sound", {0, 104}, kAccent, Color(1, 1, 1, 1));
    // Replaces the 240 by 72 that PillButton has just set, giving the longer caption room, so it
    // must come after that call.
    ui::RectOf(controlsButton->gameObject())->sizeDelta = {360, 64};
    controlsButton->onClick.AddListener(On(controls, [](ui::ControlsPage& p) { p.Open(); }));
    // The button's face has the card's own colour, so only the accent caption stands out, much
    // like a link.
    ui::Button* privacy = UIBuilder::CreateButton(c, "PrivacyButton", "Privacy policy", kPaper);
    UIBuilder::Place(privacy->gameObject(), {0.5f, 0}, {0, 28}, {280, 56});
    privacy->GetComponentInChildren<ui::Text>()->color = kAccent;
    privacy->GetComponentInChildren<ui::Text>()->fontSize = 24;
    privacy->onClick.AddListener(On(panel, [](GraphicSettingsPanel& p) { p.Private(); }));
    ui::Button* close = UIBuilder::CreateButton(c, "SettingsClose", "\xC3\x97", kMuted);
    UIBuilder::Place(close->gameObject(), {1, 1}, {-18, -18}, {60, 60});
    close->GetComponentInChildren<ui::Text>()->color = kInk;
    close->GetComponentInChildren<ui::Text>()->fontSize = 36;
    close->onClick.AddListener(On(panel, [](GraphicSettingsPanel& p) { p.Open(false); }));
    window->SetActive(false);

    // The references are handed over once the window and both tiles exist. It all happens within
    // this one call, before a click can arrive.
    panel->settingPanel = window;
    panel->lowImage = lowIcon;
    panel->hightImage = highIcon;
    panel->lowText = lowText;
    panel->hightText = highText;
}

// --- The "Services" scene: a seaside corner of the city with the services on top. ---

MaterialPtr Mat(const std::string& name, unsigned rgb) {
    return Material::Create(name, RgbColor(rgb));
}

// The centre is the middle of the shape, not its foot: a door 2.2 high that stands on the ground
// needs y 1.1. The group parents in this scene are never moved or scaled, so the numbers can be
// read as scene coordinates.
GameObject* Block(Transform* parent, const std::string& name, const Vector3& centre, const Vector3& size,
                  unsigned rgb, PrimitiveType type = PrimitiveType::Cube) {
    GameObject* go = Primitives::Create(type, name, Mat(name, rgb), parent);
    go->transform()->SetPosition(centre);
    go->transform()->SetLocalScale(size);
    return go;
}

// Ground slabs: flat, and casting no shadow on what stands on them.
void Ground(Transform* parent, const std::string& name, const Vector3& centre, const Vector3& size, unsigned rgb) {
    Block(parent, name, centre, size, rgb)->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
}

void House(Transform* street, const std::string& name, float x, float z, float width, float height, unsigned wall,
           unsigned roof) {
    Transform* house = GameObject::Create(name, street)->transform();
    // The walls stand on y 0 and are 6 deep, so the front is at z - 3. The roof is 0.5 thick and
    // centred 0.25 above the wall top, so it rests exactly on the walls and overhangs them by 0.3
    // on each side.
    Block(house, name + " Walls", {x, height / 2, z}, {width, height, 6}, wall);
    Block(house, name + " Roof", {x, height + 0.25f, z}, {width + 0.6f, 0.5f, 6.6f}, roof);
    for (int i = 0; i < 2; ++i) {
        // The windows sit a quarter of the width either side of the middle: x 19 and width 8 give
        // 17 and 21. Centred at z - 3.02 and 0.1 thick, they stand 0.07 out from the wall, so the
        // two faces never share a plane and flicker.
        const float wx = x - width / 4 + static_cast<float>(i) * width / 2;
        Block(house, name + " Window", {wx, height * 0.62f, z - 3.02f}, {1.3f, 1.4f, 0.1f}, 0x6FB7E8);
    }
    Block(house, name + " Door", {x, 1.1f, z - 3.02f}, {1.2f, 2.2f, 0.1f}, 0x8A5A3C);
}

void Palm(Transform* street, float x, float z) {
    Transform* palm = GameObject::Create("Palm", street)->transform();
    // The trunk's centre height equals its y scale, as it does for the lamp and umbrella poles:
    // change one alone and the foot leaves ground level.
    Block(palm, "Palm Trunk", {x, 2.2f, z}, {0.45f, 2.2f, 0.45f}, 0xA9794B, PrimitiveType::Cylinder);
    Block(palm, "Palm Crown", {x, 4.7f, z}, {3.2f, 1.1f, 3.2f}, 0x58B85C, PrimitiveType::Sphere);
    Block(palm, "Palm Top", {x, 5.3f, z}, {1.6f, 0.9f, 1.6f}, 0x6FCB63, PrimitiveType::Sphere);
}

void Lamp(Transform* street, float x, float z) {
    Transform* lamp = GameObject::Create("Lamp Post", street)->transform();
    Block(lamp, "Lamp Pole", {x, 1.8f, z}, {0.16f, 1.8f, 0.16f}, 0x55606E, PrimitiveType::Cylinder);
    Block(lamp, "Lamp Light", {x, 3.75f, z}, {0.55f, 0.55f, 0.55f}, 0xFFE27A, PrimitiveType::Sphere);
}

void Umbrella(Transform* beach, float x, float z, unsigned rgb) {
    Transform* u = GameObject::Create("Beach Umbrella", beach)->transform();
    Block(u, "Umbrella Pole", {x, 1.1f, z}, {0.1f, 1.1f, 0.1f}, 0xF4F4F4, PrimitiveType::Cylinder);
    Block(u, "Umbrella Top", {x, 2.25f, z}, {2.6f, 0.5f, 2.6f}, rgb, PrimitiveType::Sphere);
}

// Lays the scene out in strips along z, from the pavement nearest the camera out to the sea. The
// camera is returned so that the scene builder can hang the graphics settings on it.
Camera* SeasideCorner() {
    OutdoorLook look;
    look.skyTint = 0x78C3F0;
    look.horizon = 0xF2FAFF;
    look.ambient = 0x8890A8;
    look.sunEuler = {50, 30, 0};
    look.sunColor = 0xFFF4E2;
    look.sunIntensity = 0.8f;
    // This resets the render settings, so it comes before anything else that might touch them. The
    // look's ground colour is not set above and keeps the struct's default.
    LightOutdoors(look);

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 50;
    camera->farClipPlane = 300;
    cam->transform()->SetPosition({0, 15, -30});
    cam->transform()->LookAt({0, 0, 7});

    Transform* street = GameObject::Create("Seafront")->transform();
    // The strips meet edge to edge in z: pavement from -16 to -14, road to -4, promenade to 4,
    // beach to 16, sea to 76. Each is 0.2 thick, so its top is 0.1 above its centre: road 0,
    // pavement 0.04, promenade 0.02, beach -0.02 and sea -0.1.
    Ground(street, "Road", {0, -0.1f, -9}, {80, 0.2f, 10}, 0xA9B0BB);
    // Nine dashes from x -24 to 24; 2.6 long on a step of 6, they leave gaps of 3.4. Their tops
    // are 0.02 above the road, which keeps the two surfaces from flickering.
    for (int i = -4; i <= 4; ++i) {
        Ground(street, "Road Marking", {static_cast<float>(i) * 6, 0.01f, -9}, {2.6f, 0.02f, 0.25f}, 0xFFFFFF);
    }
    Ground(street, "Pavement", {0, -0.06f, -15}, {80, 0.2f, 2}, 0xD8D2C8);
    Ground(street, "Promenade", {0, -0.08f, 0}, {80, 0.2f, 8}, 0xE2CFAE);
    Ground(street, "Beach", {0, -0.12f, 10}, {80, 0.2f, 12}, 0xF6D889);
    Ground(street, "Sea", {0, -0.2f, 46}, {200, 0.2f, 60}, 0x3EA6D8);
    // Centred at z -1 and 6 deep, the houses reach from -4 to 2, so their fronts stand on the line
    // between road and promenade, facing the camera.
    House(street, "Coral House", -19, -1, 7, 6, 0xFFB08A, 0xD9644A);
    House(street, "Lemon House", -28, -1, 8, 8, 0xFFE38A, 0xC9953A);
    House(street, "Mint House", 19, -1, 8, 7.5f, 0x9ADBC8, 0x3F8F7D);
    House(street, "Lilac House", 28, -1, 7, 5.5f, 0xCDB8F0, 0x7D63B8);
    for (const float x : {-8.0f, 0.0f, 8.0f}) {
        Palm(street, x, 3.2f);
    }
    for (const float x : {-4.0f, 4.0f}) {
        Lamp(street, x, -3.4f);
    }
    Umbrella(street, -6, 11, 0xFF6B6B);
    Umbrella(street, 3, 12.5f, 0x5BC0EB);
    Umbrella(street, 10, 10.5f, 0xFFD166);
    Transform* boat = GameObject::Create("Sailing Boat", street)->transform();
    // The hull is 1 high around y 0.3, so it reaches down to -0.2 and sits 0.1 deep in the sea.
    Block(boat, "Boat Hull", {-9, 0.3f, 34}, {5, 1, 1.8f}, 0xFFFFFF);
    Block(boat, "Boat Mast", {-9, 3.2f, 34}, {0.12f, 2.6f, 0.12f}, 0x8A5A3C, PrimitiveType::Cylinder);
    Block(boat, "Boat Sail", {-8.2f, 3.4f, 34}, {1.5f, 3.8f, 0.08f}, 0xFFF1C9);
    return camera;
}

// A prompt that closes into the review panel, as the city's own prompts do.
void ThanksPrompt() {
    ui::Canvas* canvas = UIBuilder::CreateCanvas("Services Canvas", 100);
    GameObject* root = canvas->gameObject();
    ui::Image* tag = Card(root, "ServicesTag", {0, 1}, {24, -24}, {300, 70}, Color(1, 1, 1, 0.9f));
    tag->raycastTarget = false;
    Label(tag->gameObject(), "ServicesTagText", "Seafront", 32, kInk, {0.5f, 0.5f}, {0, 0}, {280, 60}, true);

    ui::Image* prompt = Card(root, "ThanksPrompt", {0.5f, 0}, {0, 30}, {640, 150}, kPaper);
    GameObject* p = prompt->gameObject();
    // The OK button below only deactivates this object. The step to the review panel is left to
    // RateEvent, so the component has to stay on the object that gets hidden.
    p->AddComponent<RateEvent>();
    Label(p, "ThanksText", "Mission complete! The sea breeze is all yours.", 26, kInk, {0.5f, 1}, {0, -20},
          {600, 40}, true);
    ui::Button* ok = PillButton(p, "ThanksOk", "OK", {0, 18}, kAccent, Color(1, 1, 1, 1));
    Ref<GameObject> ref(p);
    ok->onClick.AddListener([ref] {
        if (GameObject* go = ref.Get()) {
            go->SetActive(false);
        }
    });
}

// What `state FILE` reports in this scene.
class ServicesState final : public Component {
public:
    // The provider captures nothing and looks everything up when it is asked, so it holds no
    // pointer that a scene change could leave dangling. A missing camera, checker or listener is
    // reported as false.
    void OnEnable() override {
        DebugCommands::SetStateProvider([] {
            nlohmann::json s;
            s["scene"] = SceneManager::ActiveSceneName();
            s["time"] = Time::time;
            s["timeScale"] = Time::timeScale;
            s["graph"] = PlayerPrefs::GetInt(GraphicSettings::kKey, 0);
            // The vignette alone is read to answer for the colour effects.
            auto* effects = Camera::main() ? Camera::main()->GetComponent<Vignette>() : nullptr;
            s["effectsOn"] = effects && effects->Enabled();
            // Only the object's being found counts as open, which relies on Find passing over
            // inactive objects.
            const GameObject* panel = GameObject::Find("RatePanel");
            s["reviewPanelOpen"] = panel != nullptr;
            s["reviewDialogOpen"] = World::Current().Get<ReviewService>().DialogOpen();
            const CheckConnect* check = FindObjectOfType<CheckConnect>();
            s["noConnect"] = check && check->noConnect;
            const ErrorListener* listener = FindObjectOfType<ErrorListener>();
            s["reporting"] = listener && listener->stop;
            return s.dump();
        });
    }
    // An empty provider takes the lambda's place, so this scene's report ends with the component.
    void OnDisable() override { DebugCommands::SetStateProvider({}); }
};

}  // namespace

void PlacePersistentServices() {
    // The Ref is static, so it outlasts scenes: while the kept object lives, a further call
    // returns at once.
    static Ref<GameObject> placed;
    if (placed) {
        return;
    }
    ui::Canvas* canvas = UIBuilder::CreateCanvas(kPersistentRoot, 30000);
    GameObject* root = canvas->gameObject();
    DontDestroyOnLoad(root);
    placed = root;
    root->AddComponent<ErrorListener>();
    // The right side of an assignment is evaluated first, so the panel is built before
    // CheckConnect is added. As a child of the root it is kept across scene loads too.
    root->AddComponent<CheckConnect>()->panel = NoConnectionPanel(root);
    root->AddComponent<AnalyticsEvent>();
}

void PlaceServices(GameObject* camera) {
    PlaceReviewPanel();
    // Without a camera the scene still gets its review panel, but no colour effects, settings
    // button or settings window.
    if (camera) {
        PlaceGraphicsSettings(camera);
    }
}

void RegisterServicesScene() {
    SceneRegistry::Register(kServicesScene, [](Scene&) {
        // Does nothing if an earlier scene has already placed them, so this scene can also be the
        // first one run.
        PlacePersistentServices();
        Camera* camera = SeasideCorner();
        PlaceServices(camera->gameObject());
        ThanksPrompt();
        GameObject::Create("Services State")->AddComponent<ServicesState>();
    });
}

}  // namespace content
