/*
 * Builds the player on foot with what a city scene needs around it, and returns the main objects
 * as plain pointers. BuildPlayer comes first, because its camera, canvas and orbit are used
 * further down. The hub and the pause menu refer to each other, so the hub is created before the
 * menu and receives it afterwards. The helicopter, its camera and the FLY and LAND buttons are
 * handed to HelicopterBoarding, which from then on decides which of the buttons is shown and who
 * is in control.
 */
#include "content/city/onfoot/CityOnFoot.h"

#include "city/onfoot/But.h"
#include "city/onfoot/LookAtCamera.h"
#include "content/city/flow/FlowKit.h"
#include "content/city/onfoot/HelicopterBoarding.h"
#include "content/city/onfoot/OnFootContent.h"
#include "content/kits/KitsLabModels.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content::onfoot {

using namespace engine;
using flow::Hex;
using flow::RoundButton;

namespace {

// The pause menu over the street: the way back to the game, slow motion, the menu, the hub, a reload.
GameObject* PauseMenu(But* hub) {
    GameObject* canvas = flow::ScreenCanvas("Pause Menu", 40);
    ui::Image* dim = ui::UIBuilder::CreateImage(canvas, "Dim", Hex(0x1A2333, 0.45f));
    ui::RectOf(dim->gameObject())->Stretch();
    ui::Image* card = ui::UIBuilder::CreateImage(canvas, "Pause Card", Hex(0xFFFBF2));
    card->cornerRadius = 28.0f;
    ui::UIBuilder::Place(card->gameObject(), {0.5f, 0.5f}, {0, 0}, {520, 600});
    flow::Label(card->gameObject(), "Paused", "PAUSED", 48, {0.5f, 1}, {0, -55}, {400, 70}, 0x2E3A4C, true);
    Ref<But> ref(hub);
    struct Entry {
        const char* name;
        const char* caption;
        unsigned colour;
        void (But::*call)();
    } entries[] = {
        {"Continue Button", "CONTINUE", 0x37B36B, &But::Continue},
        {"Slow Motion Button", "SLOW MOTION", 0x5E87C9, &But::BuSlowMotion},
        {"Normal Speed Button", "NORMAL SPEED", 0x5E87C9, &But::BuSlowMotionOff},
        {"Menu Button", "MENU", 0x8E6FC9, &But::MENU},
        {"Reload Button", "START AGAIN HERE", 0xE29B4A, &But::rlod1},
    };
    // Rows go down from 110 in steps of 80, so the fifth button is centred at -210 and its lower
    // edge at -243 is still inside the card, which reaches to -300. A sixth would be centred at
    // -290 and run over the edge, so it needs a taller card.
    float y = 110;
    for (const Entry& e : entries) {
        // The member pointer is copied because the table is local: a reference to e held by the
        // click handler would dangle once this function returns.
        auto call = e.call;
        RoundButton(card->gameObject(), e.name, e.caption, {0.5f, 0.5f}, {0, y}, {380, 66}, e.colour, [ref, call] {
            if (But* h = ref.Get()) (h->*call)();
        });
        y -= 80;
    }
    canvas->SetActive(false);
    return canvas;
}

}  // namespace

CityOnFoot BuildCityOnFoot(const CityOnFootSetup& setup) {
    CityOnFoot out;
    PlayerSetup walker;
    walker.at = setup.spawn;
    walker.yaw = setup.spawnYaw;
    walker.vehicles = true;
    walker.skinned = true;  // the garage's wardrobe dresses it
    walker.canvasName = "OnFoot Canvas";
    OnFootPlayer p = BuildPlayer(walker);
    out.player = p.player;
    out.camera = p.camera;
    out.hud = p.canvas;
    GameObject* camObject = p.camera->gameObject();

    // The helicopter on its pad, its follow camera off until the player flies.
    GameObject* pad = GameObject::Create("Helipad");
    pad->transform()->SetPosition(setup.helipad);
    pad->transform()->SetEulerAngles({0, setup.helipadYaw, 0});
    // Paint on the ground, not a step: a walker's capsule could not climb even a low slab's edge.
    flow::Box(pad->transform(), "Pad", {0, 0.02f, 0}, {9, 0.04f, 9}, 0x4A5568, false);
    // The smaller grey disc lies over the white one, so only the white rim shows, as a ring.
    flow::Part(pad->transform(), PrimitiveType::Cylinder, {0, 0.045f, 0}, {6.0f, 0.01f, 6.0f}, 0xFFFFFF);
    flow::Part(pad->transform(), PrimitiveType::Cylinder, {0, 0.05f, 0}, {5.2f, 0.01f, 5.2f}, 0x4A5568);
    for (float x : {-1.1f, 1.1f}) flow::Box(pad->transform(), "H", {x, 0.055f, 0}, {0.5f, 0.01f, 3.2f}, 0xFFE14D);
    flow::Box(pad->transform(), "H", {0, 0.055f, 0}, {2.2f, 0.01f, 0.5f}, 0xFFE14D);
    // A sign on a post by the pad, turned to whoever looks at it.
    GameObject* sign = GameObject::Create("Helipad Sign", pad->transform());
    sign->transform()->SetLocalPosition({5.5f, 0, -4.5f});
    flow::Part(sign->transform(), PrimitiveType::Cylinder, {0, 1.2f, 0}, {0.12f, 1.2f, 0.12f}, 0x4A5568);
    // The board is an object of its own, so LookAtCamera turns it and leaves the post alone.
    GameObject* signBoard = GameObject::Create("Helipad Board", sign->transform());
    signBoard->transform()->SetLocalPosition({0, 2.7f, 0});
    flow::WallSign(signBoard->transform(), "HELICOPTER", {0, 0, 0}, 2.4f, 0xFF7F50);
    signBoard->AddComponent<LookAtCamera>();
    // The rest height lifts the body so that it stands on the pad. Altitude in HelicopterBoarding
    // takes off the same constant, which makes the height read 0 at rest.
    out.helicopter = BuildHelicopter(setup.helipad + Vector3(0, kitslab::kHelicopterRestHeight, 0), setup.helipadYaw,
                                     "Player1", false);
    Camera* follow = BuildHelicopterCamera("Helicopter Camera", false);
    follow->gameObject()->transform()->SetPosition(setup.helipad + Vector3(0, 4, -6));

    // The HUD's own buttons: the pause menu (left of the map's), the controls switch, the helicopter's.
    auto* hub = camObject->AddComponent<But>();
    hub->Canvas = p.canvas;
    hub->menuCanvas = PauseMenu(hub);
    Ref<But> hubRef(hub);
    Ref<GameObject> menuRef(hub->menuCanvas.Get()), hudRef(p.canvas), camRef(camObject);
    // The HUD is the button's own parent, so it goes away with the press and the button cannot be
    // pressed again under the open menu. A camera without a Vignette is simply skipped.
    RoundButton(p.canvas, "Pause Button", "II", {1, 1}, {-470, -95}, {80, 80}, 0x2E3A4C, [menuRef, hudRef, camRef] {
        if (GameObject* m = menuRef.Get()) m->SetActive(true);
        if (GameObject* h = hudRef.Get()) h->SetActive(false);
        if (GameObject* c = camRef.Get())
            if (auto* v = c->GetComponent<Vignette>()) v->SetEnabled(true);
    });
    ui::Button* touch = RoundButton(p.canvas, "Touch Button", "TOUCH", {0, 1}, {105, -210}, {150, 60}, 0x5E87C9, {});
    Ref<ui::Text> touchLabel(touch->GetComponentInChildren<ui::Text>());
    // The listener is added after the button is built because it needs the button's label. The
    // label names the mode the next press will bring: once the controls are on screen it reads
    // KEYS. Any mode other than kOnScreen switches to the screen controls.
    touch->onClick.AddListener([touchLabel] {
        const bool onScreen = GameControl::controlMode != GameControl::kOnScreen;
        GameControl::controlMode = onScreen ? GameControl::kOnScreen : GameControl::kKeyboard;
        if (ui::Text* t = touchLabel.Get()) t->text = onScreen ? "KEYS" : "TOUCH";
    });
    // FLY and LAND can share one place, since boarding requires that the player is not flying and
    // landing that it is.
    ui::Button* fly = RoundButton(p.canvas, "Fly Button", "FLY", {0.5f, 0}, {0, 200}, {240, 90}, 0xFF7F50, {});
    ui::Button* land = RoundButton(p.canvas, "Land Button", "LAND", {0.5f, 0}, {0, 200}, {240, 90}, 0x37B36B, {});
    // Boarding gets its own object because the walker is switched off in flight, and a component
    // on the walker would stop updating.
    GameObject* boarding = GameObject::Create("Helicopter Boarding");
    auto* board = boarding->AddComponent<HelicopterBoarding>();
    board->player = p.player;
    board->helicopter = out.helicopter;
    board->followCamera = follow->gameObject();
    board->flyButton = fly->gameObject();
    board->landButton = land->gameObject();
    board->orbit = p.orbit;
    Ref<HelicopterBoarding> boardRef(board);
    fly->onClick.AddListener([boardRef] {
        if (HelicopterBoarding* b = boardRef.Get()) b->Board();
    });
    land->onClick.AddListener([boardRef] {
        if (HelicopterBoarding* b = boardRef.Get()) b->Land();
    });
    fly->gameObject()->SetActive(false);
    land->gameObject()->SetActive(false);
    return out;
}

}  // namespace content::onfoot
