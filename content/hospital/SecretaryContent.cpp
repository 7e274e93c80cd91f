/*
 * Builds what the player needs to hire nurses and buy upgrades: the secretaries at their desks,
 * the window with its two tabs, the row templates for its lists, and the page that asks for a
 * rating. Objects are put together in code, and their parts are handed to behaviour components
 * through public fields. Touches come back through button listeners that hold a checked reference
 * to the component. Window and rows are tied by template name, so the templates have to be
 * registered before the window creates a row. Desks are matched to zones by the zone's name.
 */
#include "content/hospital/SecretaryContent.h"

#include <map>
#include <memory>
#include <string>

#include "hospital/actors/secretary/DoctorUIPanel.h"
#include "hospital/actors/secretary/SecretaryBehaviour.h"
#include "hospital/actors/secretary/SecretaryInteractionZone.h"
#include "hospital/actors/secretary/UISecretaryWindow.h"
#include "hospital/actors/texts/UIRateUs.h"
#include "hospital/actors/upgrades/UpgradeUIPanel.h"
#include "hospital/core/zones/Zone.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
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

// Splits 0xRRGGBB into channels from 0 to 1, with the alpha given apart; an alpha of 0 gives a
// graphic that is there but can't be seen.
Color Hex(unsigned rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, a};
}
MaterialPtr Mat(const std::string& name, unsigned rgb, float alpha = 1.0f) {
    return Material::Create(name, Hex(rgb, alpha));
}

constexpr unsigned kInk = 0x3A3F55;
constexpr unsigned kAccent = 0xFF8FB1;
constexpr unsigned kBuy = 0x5DBB6B;
constexpr unsigned kAd = 0x7AB8FF;

// A bank picture with its colours dulled: the disabled form of a button or a tab.
const engine::Image* Dulled(const char* name) {
    // One dulled copy per sprite name, made at the first request and kept until the program ends,
    // so sprites may hold the plain pointer. The unique_ptr keeps the image where it is while the
    // map grows.
    static std::map<std::string, std::unique_ptr<engine::Image>> made;
    auto& slot = made[name];
    if (!slot) {
        const engine::Image* source = ui::SpriteBank::Get(name);
        // An unknown name gives an empty image, over which the pixel loop does nothing, so the
        // function doesn't return null.
        slot = std::make_unique<engine::Image>(source ? *source : engine::Image{});
        // The copy brings the source's id along; without a new one the two different pictures
        // would share an identity.
        slot->id = engine::Image::NextId();
        slot->version = 1;
        slot->name = std::string(name) + " dulled";
        // Steps by whole RGBA pixels and stops before an incomplete one. The alpha byte is left
        // alone, so the shape's edges stay as they were.
        for (std::size_t i = 0; i + 3 < slot->rgba.size(); i += 4) {
            // Towards a light grey, so a tint still shows but reads as switched off.
            for (int k = 0; k < 3; ++k) {
                // Keeps 45 % of the channel and adds 55 % of grey 150: 255 becomes 197 and 0
                // becomes 82. Results stay within those bounds, so the cast to a byte can't
                // overflow.
                slot->rgba[i + static_cast<std::size_t>(k)] =
                    static_cast<std::uint8_t>(slot->rgba[i + static_cast<std::size_t>(k)] * 0.45f + 150 * 0.55f);
            }
        }
    }
    return slot.get();
}

ui::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, unsigned colour,
                Vector2 anchor, Vector2 at, Vector2 box, UITextAlign align = UITextAlign::MiddleCenter) {
    ui::Text* t = ui::UIBuilder::CreateText(parent, name, text, size, Hex(colour), align);
    t->bold = true;
    // Labels lie on top of buttons; if they took touches themselves, the button below could miss
    // its click.
    t->raycastTarget = false;
    ui::UIBuilder::Place(t->gameObject(), anchor, at, box);
    return t;
}

// A picture for show: like Label, it lets touches through to whatever lies under it.
ui::Image* Picture(GameObject* parent, const std::string& name, const char* sprite, Vector2 anchor, Vector2 at,
                   Vector2 box, Color colour = Color(1)) {
    ui::Image* image = ui::UIBuilder::CreateImage(parent, name, colour, ui::SpriteBank::Get(sprite));
    image->raycastTarget = false;
    ui::UIBuilder::Place(image->gameObject(), anchor, at, box);
    return image;
}

// A price button: a coin and the price on a green pill, its text in a group of its own (it fades
// while the money is short).
ui::Button* PriceButton(GameObject* row, ui::Text*& price) {
    // The button's own caption is left empty, as the coin and the price take its place. `price` is
    // an output: the label shows "0" until the row's panel writes the real price.
    ui::Button* button = ui::UIBuilder::CreateButton(row, "Buy", "", Hex(kBuy));
    ui::UIBuilder::Place(button->gameObject(), {1, 0.5f}, {-150, 0}, {150, 70});
    Picture(button->gameObject(), "Coin", "coin", {0, 0.5f}, {8, 0}, {46, 46});
    price = Label(button->gameObject(), "Price", "0", 34, 0xFFFFFF, {0, 0.5f}, {58, 0}, {86, 60},
                  UITextAlign::MiddleLeft);
    // A group on the label alone lets the price fade without the coin or the pill.
    price->gameObject()->AddComponent<ui::CanvasGroup>();
    return button;
}

// The advertisement button: a video sign, for the one thing free.
ui::Button* AdButton(GameObject* row) {
    ui::Button* button = ui::UIBuilder::CreateButton(row, "Ad", "", Hex(kAd));
    // Both buttons hang from the row's right edge, this one at -16 and the price button at -150,
    // so the price stands to the left of it.
    ui::UIBuilder::Place(button->gameObject(), {1, 0.5f}, {-16, 0}, {120, 70});
    Picture(button->gameObject(), "Play", "play", {0, 0.5f}, {8, 0}, {46, 46});
    Label(button->gameObject(), "Free", "FREE", 26, 0xFFFFFF, {0, 0.5f}, {56, 0}, {62, 50}, UITextAlign::MiddleLeft);
    return button;
}

// Dresses the root that the template hands over instead of creating an object. `icon` and `name`
// are outputs for the caller to pass to its panel; the heart and the empty name are there until
// they are replaced.
GameObject* RowBase(GameObject& root, ui::Image*& icon, ui::Text*& name) {
    auto* back = root.AddComponent<ui::Image>();
    back->sprite = ui::SpriteBank::Get("rounded");
    back->color = Hex(0xFFF4F7);
    // The height of 100 goes with the window's rowSpacing of 110, which leaves 10 between rows,
    // and the width of 660 equals that of the tab containers. Change them together.
    ui::RectOf(&root)->sizeDelta = {660, 100};
    root.AddComponent<ui::CanvasGroup>();
    icon = Picture(&root, "Icon", "heart", {0, 0.5f}, {16, 0}, {76, 76});
    name = Label(&root, "Name", "", 32, kInk, {0, 0.5f}, {104, 14}, {300, 44}, UITextAlign::MiddleLeft);
    return &root;
}

// A row's price and advertisement buttons, wired to the row's panel (a nurse's or an upgrade's).
template <class TPanel>
void RowButtons(GameObject& root, TPanel* panel) {
    // Works for either panel type because both have fields and purchase methods of the same names;
    // a third kind of row needs the same members to compile. The price label is written straight
    // into the panel's field through the reference parameter.
    ui::Button* buy = PriceButton(&root, panel->priceText);
    panel->buttonImage = buy->gameObject()->GetComponent<ui::Image>();
    panel->buttonActiveSprite = ui::SpriteBank::Get("rounded");
    // The active and the disabled sprite come from the same picture, so the button keeps its
    // outline when it is switched off.
    panel->buttonDisableSprite = Dulled("rounded");
    ui::Button* ad = AdButton(&root);
    panel->adsButtonObject = ad->gameObject();
    // The listeners capture this reference by value and test it before the call, so a click that
    // arrives after the panel is gone does nothing.
    Ref<TPanel> self(panel);
    buy->onClick.AddListener([self] {
        if (self) self->PurchaseButton();
    });
    ad->onClick.AddListener([self] {
        if (self) self->PurchaseAdButton();
    });
}

// Registering builds no row by itself: the function given here fills in a root object when it is
// handed one. It captures nothing, so it may run long after this call has returned.
void RegisterNurseRow() {
    Templates::Register(kNurseRowTemplate, [](GameObject& root) {
        ui::Image* icon = nullptr;
        ui::Text* name = nullptr;
        RowBase(root, icon, name);
        auto* panel = root.AddComponent<Tarvel::DoctorUIPanel>();
        panel->iconImage = icon;
        panel->nameText = name;
        Label(&root, "Role", "treats patients here", 20, 0x8A8FA3, {0, 0.5f}, {104, -22}, {320, 30},
              UITextAlign::MiddleLeft);
        RowButtons(root, panel);
        // Takes the same right-hand side of the row as the two buttons, so the two are meant for
        // different states of the row. The panel gets the object through hiredObject.
        GameObject* hired = ui::UIBuilder::CreateObject(&root, "Hired");
        ui::UIBuilder::Place(hired, {1, 0.5f}, {-20, 0}, {220, 70});
        Picture(hired, "Check", "check", {0, 0.5f}, {0, 0}, {56, 56});
        Label(hired, "Text", "HIRED", 32, 0x2FA84F, {0, 0.5f}, {66, 0}, {150, 60}, UITextAlign::MiddleLeft);
        panel->hiredObject = hired;
    });
}

void RegisterUpgradeRow() {
    Templates::Register(kUpgradeRowTemplate, [](GameObject& root) {
        ui::Image* icon = nullptr;
        ui::Text* name = nullptr;
        RowBase(root, icon, name);
        // RowBase has already set the heart; this puts the upgrade's default picture over it.
        icon->sprite = ui::SpriteBank::Get("star");
        auto* panel = root.AddComponent<Tarvel::UpgradeUIPanel>();
        panel->iconImage = icon;
        panel->nameText = name;
        panel->levelText = Label(&root, "Level", "LVL 1", 22, 0x8A8FA3, {0, 0.5f}, {104, -22}, {200, 30},
                                 UITextAlign::MiddleLeft);
        RowButtons(root, panel);
        // The counterpart of the nurse row's "Hired" object: it lies where the buttons are and is
        // passed on as maxObject.
        GameObject* max = ui::UIBuilder::CreateObject(&root, "Max");
        ui::UIBuilder::Place(max, {1, 0.5f}, {-20, 0}, {220, 70});
        Picture(max, "Stars", "stars", {0, 0.5f}, {0, 0}, {90, 40});
        Label(max, "Text", "MAX", 36, 0xFF6F61, {0, 0.5f}, {100, 0}, {110, 60}, UITextAlign::MiddleLeft);
        panel->maxObject = max;
    });
}

// With the anchors at the parent's opposite corners, sizeDelta is what is added to the parent's
// size; zero makes the rectangle fill the parent and follow it when it changes.
void Stretch(GameObject* go) {
    auto* rt = ui::RectOf(go);
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {0, 0};
}

void BuildSecretaryWindow(GameObject* parent) {
    GameObject* pageObject = ui::UIBuilder::CreateObject(parent, "UISecretaryWindow");
    Stretch(pageObject);
    // A see-through dimmer: the joystick under it still takes a touch, which closes the window.
    ui::Image* dimmer = ui::UIBuilder::CreateImage(pageObject, "Secretary Dimmer", Hex(0x1E2233, 0.0f));
    Stretch(dimmer->gameObject());
    dimmer->raycastTarget = false;

    ui::Image* panelImage =
        ui::UIBuilder::CreateImage(pageObject, "Secretary Panel", Hex(0xFFFFFF), ui::SpriteBank::Get("rounded"));
    ui::RectTransform* panel = ui::UIBuilder::Place(panelImage->gameObject(), {0.5f, 0.5f}, {0, 70}, {720, 530});
    GameObject* panelObject = panelImage->gameObject();

    // The component sits on the page's root, while the dimmer and the panel are its children, so
    // the window can fade the one and move the other independently.
    auto* window = pageObject->AddComponent<Tarvel::UISecretaryWindow>();
    window->fadeImage = dimmer;
    window->panelRectTransform = panel;
    window->tabSelectedSprite = ui::SpriteBank::Get("rounded");
    window->tabDisabledSprite = Dulled("rounded");
    window->tabSelectedColor = Hex(0xFFFFFF);
    window->tabDisabledColor = Hex(0x6E7387);
    // Rows are asked for by name, and the names must be the ones used in
    // RegisterSecretaryTemplates.
    window->doctorRowTemplate = kNurseRowTemplate;
    window->upgradeRowTemplate = kUpgradeRowTemplate;
    window->rowSpacing = 110.0f;

    struct TabLook {
        const char* button;
        const char* label;
        const char* icon;
        const char* container;
        float x;
    };
    // The order counts: the index of an entry is both its place in window->tabs and the number
    // passed to TabButton.
    const TabLook looks[] = {{"HireTab", "NURSES", "nurse", "Hire Container", -150.0f},
                             {"UpgradesTab", "UPGRADES", "bolt", "Upgrades Container", 160.0f}};
    Ref<Tarvel::UISecretaryWindow> windowRef(window);
    for (int i = 0; i < 2; ++i) {
        const TabLook& look = looks[i];
        ui::Button* tab = ui::UIBuilder::CreateButton(panelObject, look.button, "", Hex(kAccent));
        // With the shift of -40 the tabs are centred at -190 and 120. That is 310 apart at a width
        // of 290, so 20 remain between them.
        ui::UIBuilder::Place(tab->gameObject(), {0.5f, 1}, {look.x - 40.0f, -22}, {290, 64});
        Picture(tab->gameObject(), "Icon", look.icon, {0, 0.5f}, {14, 0}, {48, 48});
        ui::Text* text = Label(tab->gameObject(), "Label", look.label, 30, 0xFFFFFF, {0, 0.5f}, {72, 0}, {230, 56},
                               UITextAlign::MiddleLeft);
        GameObject* container = ui::UIBuilder::CreateObject(panelObject, look.container);
        // Both containers get the same place and size, so their contents would lie over each other
        // if they were shown together.
        ui::UIBuilder::Place(container, {0.5f, 1}, {0, -98}, {660, 430});
        window->tabs.push_back({tab->gameObject()->GetComponent<ui::Image>(), text, container});
        // The index is copied, since the loop variable is gone by the time of a click; `look` must
        // not be captured by reference either, as the array lives on this function's stack.
        tab->onClick.AddListener([windowRef, i] {
            if (windowRef) windowRef->TabButton(i);
        });
    }
    ui::Button* close = ui::UIBuilder::CreateButton(panelObject, "SecretaryClose", "X", Hex(0xFF6F61));
    ui::UIBuilder::Place(close->gameObject(), {1, 1}, {-16, -18}, {64, 64});
    // The caption is looked up by its object name. If it isn't found, the button keeps its default
    // font size and still works.
    if (Transform* t = close->transform()->Find("Text")) {
        if (auto* text = t->gameObject()->GetComponent<ui::Text>()) text->fontSize = 40;
    }
    // No listener is added here: the window receives the button itself and has it to connect.
    window->closeButton = close;
}

void BuildRateUs(GameObject* parent) {
    GameObject* pageObject = ui::UIBuilder::CreateObject(parent, "UIRateUs");
    Stretch(pageObject);
    ui::Image* dimmer = ui::UIBuilder::CreateImage(pageObject, "RateUsDimmer", Hex(0x1E2233, 0.0f));
    Stretch(dimmer->gameObject());
    // Here the invisible dimmer is a button and keeps taking touches, unlike the secretary
    // window's, so a tap beside the panel counts as a way to close the page.
    auto* bigClose = dimmer->gameObject()->AddComponent<ui::Button>();
    bigClose->targetGraphic = dimmer;
    ui::Image* panelImage =
        ui::UIBuilder::CreateImage(pageObject, "RateUs Panel", Hex(0xFFFFFF), ui::SpriteBank::Get("rounded"));
    // The panel starts 1500 below the middle, out of the way, and the page gets its rectangle to
    // move it in. Placed at 0, it would be in view from the start.
    ui::RectTransform* panel = ui::UIBuilder::Place(panelImage->gameObject(), {0.5f, 0.5f}, {0, -1500}, {620, 420});
    GameObject* p = panelImage->gameObject();
    Label(p, "Title", "Do you like our cat hospital?", 36, kInk, {0.5f, 1}, {0, -40}, {580, 60});
    Label(p, "Ask", "Tell us with a few stars!", 26, 0x8A8FA3, {0.5f, 1}, {0, -92}, {560, 40});
    auto* page = pageObject->AddComponent<Tarvel::UIRateUs>();
    page->fadeImage = dimmer;
    page->panel = panel;
    for (int i = 0; i < 5; ++i) {
        // Centred row of five: x runs -200, -100, 0, 100, 200. The stars are pictures that take no
        // touches; the rating goes through the button below them.
        ui::Image* star = Picture(p, "Star " + std::to_string(i + 1), "star", {0.5f, 0.5f},
                                  {-200.0f + 100.0f * static_cast<float>(i), 20}, {84, 84});
        // Pushed from left to right, so index 0 is the leftmost star.
        page->starTransforms.push_back(ui::RectOf(star->gameObject()));
    }
    ui::Button* rate = ui::UIBuilder::CreateButton(p, "RateUsRate", "RATE US", Hex(kBuy));
    ui::UIBuilder::Place(rate->gameObject(), {0.5f, 0}, {0, 34}, {300, 84});
    if (Transform* t = rate->transform()->Find("Text")) {
        if (auto* text = t->gameObject()->GetComponent<ui::Text>()) text->fontSize = 38;
    }
    ui::Button* close = ui::UIBuilder::CreateButton(p, "RateUsClose", "X", Hex(0xFF6F61));
    ui::UIBuilder::Place(close->gameObject(), {1, 1}, {18, 18}, {72, 72});
    ui::Image* hand = Picture(p, "Hand", "pointer", {0.5f, 0.5f}, {160, -60}, {90, 90}, Hex(0xFFD27A));
    hand->transform()->SetLocalEulerAngles({0, 0, 35});
    page->hand = ui::RectOf(hand->gameObject());
    Ref<Tarvel::UIRateUs> self(page);
    // The three ways out of the page stay apart: rating, the small X and the tap beside the panel
    // call different methods.
    rate->onClick.AddListener([self] {
        if (self) self->RateButton();
    });
    close->onClick.AddListener([self] {
        if (self) self->CloseButton();
    });
    bigClose->onClick.AddListener([self] {
        if (self) self->BigCloseButton();
    });
}

// The secretaries' animator: one idle, the arms at rest.
std::shared_ptr<const AnimatorController> SecretaryController() {
    // Built at the first call and shared by the secretaries after that. The pointer is to const,
    // because a change would show on all who use it.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddLayer("Base Layer");
        c->AddState(0, "Idle", 2.4f, true, RigMotion::Idle);
        // Follows AddState, so that the name refers to a state that exists.
        c->SetDefaultState(0, "Idle");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

struct DeskPlace {
    // Must equal the zone object's name to the letter; a zone whose name isn't in the table gets
    // no desk.
    const char* zone;
    Vector3 secretary;  // where she stands, facing -z
    // World position of the floor marker. In the wards it is 1.7 in front of the secretary, which
    // is beyond her desk.
    Vector3 marker;
    bool ownDesk;       // a desk of her own; in the reception the counter serves
};
// Out of the beds', dispensers', pads' and waiting patients' ways.
constexpr DeskPlace kDesks[] = {
    {"Reception", {-1.8f, 0, 3.0f}, {-2.0f, 0, 0.7f}, false},
    {"Ward A", {10.0f, 0, 5.4f}, {10.0f, 0, 3.7f}, true},
    {"Ward B", {-10.0f, 0, 5.4f}, {-10.0f, 0, 3.7f}, true},
};

void BuildDesk(Tarvel::Zone& zone, const DeskPlace& place) {
    const std::string name = zone.gameObject()->Name();
    GameObject* root = GameObject::Create(name + " Secretary", zone.transform());
    // The position is in world space although the zone is the parent, so the table's numbers don't
    // depend on where the zone's origin lies.
    root->transform()->SetPosition(place.secretary);
    if (place.ownDesk) {
        // Half of the 0.9 height as y stands the desk on the floor, and z = -0.7 puts it in front
        // of her, as she faces -z.
        GameObject* desk = Primitives::AddPart(root->transform(), PrimitiveType::Cube, {0, 0.45f, -0.7f},
                                               {1.5f, 0.9f, 0.7f}, Mat("Secretary Desk", 0xE8C49A));
        desk->AddComponent<BoxCollider>();
        desk->AddComponent<NavMeshSource>()->walkable = false;
        Primitives::AddPart(root->transform(), PrimitiveType::Cube, {0, 0.93f, -0.7f}, {1.6f, 0.06f, 0.8f},
                            Mat("Secretary Desk Top", kAccent));
        // Her corner is nobody's way: the mesh leaves it out.
        GameObject* corner = Primitives::AddPart(root->transform(), PrimitiveType::Cube, {0, 0.5f, 0.1f},
                                                 {1.3f, 1.0f, 0.6f}, nullptr);
        // An unseen block from z = -0.2 to 0.4, around the spot where she stands. Its renderer is
        // off because it is there for the navigation alone.
        corner->GetComponent<MeshRenderer>()->SetEnabled(false);
        corner->AddComponent<NavMeshSource>()->walkable = false;
    }
    // Built with or without a desk of her own: at this height the papers lie on her desk top or,
    // in the reception, on the counter.
    Primitives::AddPart(root->transform(), PrimitiveType::Cube, {0.55f, 0.98f, -0.8f}, {0.5f, 0.05f, 0.35f},
                        Mat("Secretary Papers", 0xFFFFFF));
    GameObject* person = GameObject::Create("Graphics", root->transform());
    // The half turn is on the figure alone. Turning the root instead would carry the desk and the
    // sign round to her other side.
    person->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* animator = person->AddComponent<Animator>();
    animator->SetController(SecretaryController());
    auto* rig = person->AddComponent<ProceduralRig>();
    // Size and colours come before Build, which makes the figure from them.
    rig->size = 1.0f;
    rig->shirtColor = Hex(0xB08CFF);  // a lilac blouse: nobody else wears it
    rig->pantsColor = Hex(0x4F5B66);
    rig->hairColor = Hex(0xC46A3A);
    rig->Build(RigKind::Person);

    // A sign over the desk with the nurse's face, so the desk reads as where nurses are hired.
    GameObject* sign = GameObject::Create("Hire Sign", root->transform());
    sign->transform()->SetLocalPosition({0, 2.55f, -0.6f});
    auto* canvas = sign->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::WorldSpace;
    ui::RectOf(sign)->sizeDelta = {120, 120};
    sign->transform()->SetLocalScale(Vector3(0.009f));
    // The sign is turned to match the camera once, here, so the camera has to be in place before
    // the desks are built. Without a main camera it keeps its default direction.
    if (Camera* camera = Camera::main()) {
        sign->transform()->SetRotation(camera->transform()->Rotation());
    }
    ui::Image* bubble = ui::UIBuilder::CreateImage(sign, "Bubble", Hex(0xFFFFFF), ui::SpriteBank::Get("circle"));
    ui::UIBuilder::Place(bubble->gameObject(), {0.5f, 0.5f}, {0, 0}, {120, 120});
    ui::Image* face = ui::UIBuilder::CreateImage(sign, "Face", Color(1), ui::SpriteBank::Get("nurse"));
    ui::UIBuilder::Place(face->gameObject(), {0.5f, 0.5f}, {0, 0}, {96, 96});

    // The marker on the floor: a ring, the fill that grows while the player stands, and a lock.
    GameObject* marker = GameObject::Create(name + std::string(SecretaryMarkerSuffix()), zone.transform());
    // A child of the zone rather than of the secretary, found by a name such as "Ward A Secretary
    // Marker".
    marker->transform()->SetPosition(place.marker);
    auto* volume = marker->AddComponent<BoxCollider>();
    volume->size = {1.4f, 1.0f, 1.4f};
    volume->center = {0, 0.5f, 0};
    // As a trigger the box senses the player without stopping him; he has to be able to stand in
    // it.
    volume->isTrigger = true;
    Primitives::AddPart(marker->transform(), PrimitiveType::Cylinder, {0, 0.02f, 0}, {1.5f, 0.02f, 1.5f},
                        Mat("Secretary Marker Rim", kAccent));
    Primitives::AddPart(marker->transform(), PrimitiveType::Cylinder, {0, 0.025f, 0}, {1.25f, 0.02f, 1.25f},
                        Mat("Secretary Marker", 0xFFF4F7));
    // An empty parent carries the disc, so scaling that parent from 0 to 1 grows the fill from the
    // centre to the full 1.25 of the pale disc. The heights 0.02, 0.025 and 0.03 stack rim, disc
    // and fill so that they don't flicker.
    GameObject* fill = GameObject::Create("Fill", marker->transform());
    fill->transform()->SetLocalPosition({0, 0.03f, 0});
    Primitives::AddPart(fill->transform(), PrimitiveType::Cylinder, {0, 0, 0}, {1.25f, 0.02f, 1.25f},
                        Mat("Secretary Marker Fill", kAccent));
    // Zero is the empty state: the ring starts without any fill.
    fill->transform()->SetLocalScale(Vector3(0.0f));
    GameObject* lock = GameObject::Create("Lock", marker->transform());
    Primitives::AddPart(lock->transform(), PrimitiveType::Cube, {0, 0.35f, 0}, {0.55f, 0.45f, 0.18f},
                        Mat("Padlock", 0x7A8494));
    Primitives::AddPart(lock->transform(), PrimitiveType::Cylinder, {0, 0.68f, 0}, {0.34f, 0.06f, 0.34f},
                        Mat("Padlock Ring", 0x9AA3B0), {90, 0, 0});
    // Hidden at first; the interaction component gets it below and can show it.
    lock->SetActive(false);
    auto* interaction = marker->AddComponent<Tarvel::SecretaryInteractionZone>();
    interaction->fillTransform = fill->transform();
    interaction->lockObject = lock;

    auto* secretary = root->AddComponent<Tarvel::SecretaryBehaviour>();
    // Secretary and marker hang on different branches of the zone, so this field is the link
    // between them. The entry in the zone's list then makes her known to the zone.
    secretary->secretaryInteractionZone = interaction;
    zone.secretaryBehaviours.emplace_back(secretary);
}

}  // namespace

// The one place where the suffix is written, so code that looks a marker up by name should call
// this. The leading space is part of it, as the zone's name is put directly before it.
const char* SecretaryMarkerSuffix() {
    return " Secretary Marker";
}

// Has to come before the secretary window asks for its first row, since the window knows the
// templates by name alone.
void RegisterSecretaryTemplates() {
    RegisterNurseRow();
    RegisterUpgradeRow();
}

// The page created later is the later sibling, so the rating page comes after the secretary window
// under the same parent.
void BuildSecretaryPages(GameObject* pageParent) {
    BuildSecretaryWindow(pageParent);
    BuildRateUs(pageParent);
}

void BuildSecretaries(const std::vector<Tarvel::Zone*>& zones) {
    for (Tarvel::Zone* zone : zones) {
        // The null test comes first so that an empty entry is skipped before it is used. Zones
        // without nurse settings have nobody to hire and get no secretary, even if kDesks has a
        // place for them.
        if (!zone || zone->GetNurseZoneSettings().NurseSettingsList().empty()) {
            continue;
        }
        for (const DeskPlace& place : kDesks) {
            if (zone->gameObject()->Name() == place.zone) {
                BuildDesk(*zone, place);
            }
        }
    }
}

}  // namespace content
