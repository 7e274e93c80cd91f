#include "content/city/story/CityStory.h"

#include <cmath>
#include <memory>
#include <string>

#include "city/core/SaveSystem.h"
#include "city/core/Wallet.h"
#include "city/flow/lvl2.h"
#include "city/story/BuScript.h"
#include "city/story/Helicopter.h"
#include "city/story/MetroTicket.h"
#include "city/story/Mission2.h"
#include "city/story/MissionSystem.h"
#include "city/story/Pizza.h"
#include "city/story/Samalot.h"
#include "city/story/StoryBodies.h"
#include "city/story/Swimming.h"
#include "city/story/TextScript.h"
#include "city/story/Timeing.h"
#include "content/city/CityLayout.h"
#include "content/city/CityMovers.h"
#include "content/city/CityParts.h"
#include "content/city/flow/FlowKit.h"
#include "content/city/onfoot/OnFootContent.h"
#include "content/city/story/StoryHud.h"
#include "content/city/story/StoryPeople.h"
#include "content/city/story/StorySounds.h"
#include "content/kits/KitsLabModels.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/kits/typewriter/TypewriterText.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content::story {

using namespace engine;
using city::CityLayout;
using city::CityLook;
using flow::Box;
using flow::Hex;
using flow::Label;
using flow::Part;
using flow::RoundButton;
using PT = PrimitiveType;

namespace {

constexpr int kOwlMission = 1;
constexpr int kPizzaMission = 2;
constexpr int kPizzaTip = 50;
constexpr unsigned kRed = 0xD93A36;

GameObject* Site(const char* name, const Vector3& at, float yaw = 0.0f) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({0, yaw, 0});
    return go;
}

GameObject* Unlit(GameObject* go) {
    for (auto* mr : go->GetComponentsInChildren<MeshRenderer>(true)) {
        mr->material()->lit = false;
        mr->shadowCastingMode = ShadowCastingMode::Off;
    }
    return go;
}

// The shapes of a site drawn near only, as the city's moving things are.
void PropsOnly(GameObject* look) { look->SetLayerRecursively(city::PropsLayer()); }

// A solid block that is not drawn (rails and gates the eye reads from their shapes).
GameObject* Wall(Transform* parent, const char* name, const Vector3& at, const Vector3& size, float yaw = 0.0f) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalEulerAngles({0, yaw, 0});
    go->AddComponent<BoxCollider>()->size = size;
    return go;
}

// A glowing ring on the ground: where a waypoint was reached.
GameObject* ReachedRing(Transform* parent, const Vector3& at) {
    GameObject* ring = GameObject::Create("Reached", parent);
    ring->transform()->SetLocalPosition(at);
    Unlit(Part(ring->transform(), PT::Cylinder, {0, 0.05f, 0}, {3.2f, 0.03f, 3.2f}, 0xFFD54F));
    Unlit(Part(ring->transform(), PT::Cylinder, {0, 0.07f, 0}, {2.6f, 0.03f, 2.6f}, 0xFFF3B0));
    return ring;
}

AudioSource* Chime(GameObject* on) {
    auto* s = on->AddComponent<AudioSource>();
    s->clip = Reached();
    s->playOnAwake = false;
    return s;
}

MissionSystem* Point(Transform* parent, const char* name, const Vector3& at, const Vector3& size, int mission,
                     WaypointMarkerHud* hud) {
    GameObject* volume = flow::TriggerVolume(parent, name, at, size);
    auto* m = volume->AddComponent<MissionSystem>();
    m->missionID = mission;
    m->manager = hud;
    m->soundSfx = Chime(volume);
    return m;
}

TextScript* Speaker(Transform* parent, const char* name, int number, const Vector3& at, const Vector3& size,
                    const StoryHud& hud) {
    auto* t = flow::TriggerVolume(parent, name, at, size)->AddComponent<TextScript>();
    t->TextNumber = number;
    t->textConsole = hud.console;
    t->TextPanel = hud.panel;
    t->NkarColor = hud.picture;
    return t;
}

// A card in the middle of the screen with a line and one button.
ui::Button* Card(const StoryHud& hud, const char* name, const char* title, const char* line, const char* buttonName,
                 const char* caption, unsigned accent) {
    ui::Image* card = ui::UIBuilder::CreateImage(hud.canvas, name, Hex(0xFFFFFF, 0.97f));
    card->cornerRadius = 30.0f;
    ui::UIBuilder::Place(card->gameObject(), {0.5f, 0.5f}, {0, 30}, {560, 240});
    Label(card->gameObject(), "Card Title", title, 38, {0.5f, 0.5f}, {0, 62}, {520, 56}, accent, true)->alignment =
        UITextAlign::MiddleCenter;
    Label(card->gameObject(), "Card Line", line, 24, {0.5f, 0.5f}, {0, 8}, {520, 40})->alignment = UITextAlign::MiddleCenter;
    ui::Button* b = RoundButton(card->gameObject(), buttonName, caption, {0.5f, 0.5f}, {0, -66}, {300, 72}, accent, {});
    card->gameObject()->SetActive(false);
    return b;
}

// ---------------------------------------------------------------- the owl's park

struct OwlPark {
    MissionSystem* first = nullptr;
    GameObject* thanks = nullptr;
    ui::Button* thanksButton = nullptr;
};

OwlPark BuildOwlPark(const StoryHud& hud) {
    OwlPark out;
    GameObject* site = Site("Red Bridge Park", kRedBridge);
    Transform* s = site->transform();
    GameObject* look = GameObject::Create("Look", s);
    Transform* l = look->transform();
    // The pond, its rim of stones and reeds; the red bridge across it with an arch at its middle.
    Part(l, PT::Cylinder, {0, 0.03f, 0}, {26.0f, 0.04f, 13.0f}, 0x5FB8E6);
    Part(l, PT::Cylinder, {0, 0.02f, 0}, {27.6f, 0.03f, 14.4f}, 0x9C8F7A);
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 36.0f * Mathf::Deg2Rad;
        Part(l, PT::Cylinder, {std::cos(a) * 12.0f, 0.5f, std::sin(a) * 5.6f}, {0.12f, 0.9f, 0.12f}, 0x6B8E3A);
    }
    for (float x : {-7.0f, 6.0f}) Part(l, PT::Cylinder, {x, 0.06f, -3.0f}, {1.4f, 0.02f, 1.4f}, 0x59A84A);  // lily pads
    // The deck rises from each bank to a flat middle.
    const float top = 1.2f;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* ramp = Box(l, "Bridge Ramp", {side * 7.0f, top * 0.5f, 0}, {4.5f, 0.2f, 2.6f}, kRed);
        ramp->transform()->SetLocalEulerAngles({0, 0, -side * std::atan2(top, 4.2f) * Mathf::Rad2Deg});
        for (float z : {-1.3f, 1.3f}) {
            GameObject* rail = Box(l, "Bridge Rail", {side * 7.0f, top * 0.5f + 0.9f, z}, {4.5f, 0.12f, 0.12f}, kRed);
            rail->transform()->SetLocalEulerAngles({0, 0, -side * std::atan2(top, 4.2f) * Mathf::Rad2Deg});
            for (float x : {5.2f, 7.0f, 8.8f}) Box(l, "Bridge Post", {side * x, top * (9.0f - x) / 4.2f * 0.5f + 0.55f, z}, {0.16f, 1.0f, 0.16f}, kRed);
        }
    }
    Box(l, "Bridge Deck", {0, top, 0}, {10.0f, 0.2f, 2.6f}, kRed);
    for (float z : {-1.3f, 1.3f}) {
        Box(l, "Bridge Rail", {0, top + 0.9f, z}, {10.0f, 0.12f, 0.12f}, kRed);
        for (float x : {-4.5f, -1.5f, 1.5f, 4.5f}) Box(l, "Bridge Post", {x, top + 0.45f, z}, {0.16f, 0.9f, 0.16f}, kRed);
        // The arch over the middle, where the owl has settled.
        Box(l, "Arch Post", {0, top + 2.0f, z * 1.1f}, {0.3f, 4.0f, 0.3f}, kRed);
    }
    Box(l, "Arch Beam", {0, top + 4.1f, 0}, {0.4f, 0.35f, 3.6f}, kRed);
    Box(l, "Arch Cap", {0, top + 4.35f, 0}, {0.6f, 0.15f, 4.2f}, 0x2E2E2E);
    for (float z : {-1.6f, 1.6f}) Unlit(Part(l, PT::Sphere, {0, top + 3.7f, z}, Vector3(0.35f), 0xFFE082));
    PropsOnly(look);
    // What the walker stands on: ramps and the middle (the look's shapes carry no colliders).
    for (float side : {-1.0f, 1.0f}) {
        GameObject* ramp = Wall(s, "Bridge Ramp Floor", {side * 7.0f, top * 0.5f - 0.05f, 0}, {4.6f, 0.2f, 2.6f});
        ramp->transform()->SetLocalEulerAngles({0, 0, -side * std::atan2(top, 4.2f) * Mathf::Rad2Deg});
        for (float z : {-1.4f, 1.4f}) Wall(s, "Bridge Side", {side * 7.0f, top, z}, {4.6f, 1.6f, 0.1f});
    }
    Wall(s, "Bridge Floor", {0, top - 0.05f, 0}, {10.0f, 0.2f, 2.6f});
    for (float z : {-1.4f, 1.4f}) Wall(s, "Bridge Side", {0, top + 0.8f, z}, {10.0f, 1.6f, 0.1f});

    // The owl on the arch, its branch up the park's big tree.
    GameObject* branch = GameObject::Create("Owl Branch");
    branch->transform()->SetPosition(kOwlBranch);
    GameObject* owl = BuildOwl(s, kRedBridge + Vector3(0, top + 4.45f, 0), branch->transform());
    owl->transform()->SetEulerAngles({0, 180, 0});
    // Diana waits at the bridge's east end until the owl flies.
    BuildDiana(nullptr, kRedBridge + Vector3(11.5f, 0, 1.5f), 270.0f);

    // The mission: to the bridge, up to the owl, then to Diana under the tree.
    out.first = Point(s, "Red Bridge", {-11.0f, 1.0f, 0}, {4.0f, 2.0f, 6.0f}, kOwlMission, hud.markers);
    out.first->grvacq = ReachedRing(s, {-11.0f, 0, 0});
    MissionSystem* onBridge = Point(s, "Owl Point", {0, top + 1.0f, 0}, {4.0f, 2.0f, 2.4f}, kOwlMission, hud.markers);
    out.first->dst = onBridge->transform();
    onBridge->grvacq = ReachedRing(s, {0, top + 0.1f, 0});
    Speaker(s, "Diana Speaks", 1, {-11.0f, 1.0f, 0}, {4.5f, 2.0f, 6.5f}, hud);
    Speaker(s, "Owl Speaks", 2, {0, top + 1.0f, 0}, {4.5f, 2.0f, 2.6f}, hud);
    GameObject* treeVolume = flow::TriggerVolume(nullptr, "Tree Speaks", BuScript::kDianaInThePark + Vector3(-4, 1, 4), {6, 2, 6});
    auto* tree = treeVolume->AddComponent<TextScript>();
    tree->TextNumber = 3;
    tree->textConsole = hud.console;
    tree->TextPanel = hud.panel;
    tree->NkarColor = hud.picture;
    // Diana's own volume (switched on by the owl's flight) is the mission's last point.
    GameObject* diana = GameObject::Find("Diana");
    auto* last = diana->AddComponent<MissionSystem>();
    last->missionID = kOwlMission;
    last->manager = hud.markers;
    last->soundSfx = Chime(diana);
    onBridge->dst = diana->transform();
    out.thanksButton = Card(hud, "Owl Thanks", "THANK YOU!", "My owl is safe on its branch again.", "YoureWelcome",
                            "YOU'RE WELCOME", 0x37B36B);
    out.thanks = out.thanksButton->transform()->Parent()->gameObject();
    last->grvacq = out.thanks;
    return out;
}

// ---------------------------------------------------------------- the desert

GameObject* BuildDesert(const CityLayout& layout) {
    // On the beach's slope: the site stands at the ground's height at its middle.
    const Vector3 at{kDesert.x, layout.GroundHeight(kDesert.x, kDesert.z), kDesert.z};
    GameObject* site = Site("Desert", at);
    Transform* s = site->transform();
    GameObject* look = GameObject::Create("Look", s);
    Transform* l = look->transform();
    l->SetLocalScale({0.55f, 1.0f, 0.55f});  // squeezed into the dunes between the old town and the sea
    // Sand, dunes, rocks and cacti; the saucer crashed nose down in a scorched hollow.
    Box(l, "Sand", {0, 0.03f, 0}, {150, 0.06f, 170}, 0xE9C98A);
    const struct {
        Vector3 at, scale;
    } dunes[] = {{{-40, 0, 45}, {38, 5, 22}}, {{35, 0, -50}, {44, 6, 26}}, {{48, 0, 38}, {30, 4, 18}},
                 {{-45, 0, -40}, {34, 5, 20}}, {{5, 0, 70}, {40, 4, 16}}};
    for (const auto& d : dunes) Part(l, PT::Sphere, d.at, d.scale, 0xDDB774);
    for (int i = 0; i < 9; ++i) {
        const float x = -55.0f + static_cast<float>(i) * 13.0f, z = (i % 2 ? 1.0f : -1.0f) * (20.0f + static_cast<float>(i % 3) * 12.0f);
        const float h = 2.2f + static_cast<float>(i % 3) * 0.8f;
        Part(l, PT::Capsule, {x, h * 0.5f, z}, {0.6f, h * 0.5f, 0.6f}, 0x3F8F46);
        Part(l, PT::Capsule, {x + 0.7f, h * 0.6f, z}, {0.35f, 0.5f, 0.35f}, 0x3F8F46);
        Part(l, PT::Capsule, {x - 0.7f, h * 0.45f, z}, {0.35f, 0.4f, 0.35f}, 0x3F8F46);
    }
    for (int i = 0; i < 7; ++i)
        Part(l, PT::Cube, {-30.0f + static_cast<float>(i) * 11.0f, 0.6f, (i % 2 ? 30.0f : -28.0f)}, {2.4f, 1.4f, 2.0f},
             0xB07A4A, {0, static_cast<float>(i) * 37.0f, 12});
    Part(l, PT::Cylinder, {6, 0.05f, 8}, {16, 0.05f, 12}, 0x5A4A3A);  // the scorched hollow
    if (GameObject* ufo = Instantiate(Template("UFO"), l)) {
        ufo->transform()->SetLocalPosition({6, 1.2f, 8});
        ufo->transform()->SetLocalEulerAngles({22, 30, 8});
        ufo->transform()->SetLocalScale(Vector3(1.6f));
    }
    GameObject* smoke = GameObject::Create("Saucer Smoke", l);
    smoke->transform()->SetLocalPosition({6, 2.5f, 8});
    smoke->transform()->SetLocalEulerAngles({-90, 0, 0});
    auto* ps = smoke->AddComponent<ParticleSystem>();
    ps->rateOverTime = 8;
    ps->startLifetime = 4.0f;
    ps->startSpeed = 1.8f;
    ps->startSize = 1.6f;
    ps->endSize = 4.5f;
    ps->startColor = Hex(0x555555, 0.7f);
    ps->endColor = Hex(0x999999, 0.0f);
    ps->coneAngle = 15;
    flow::WallSign(l, "THE DESERT", {-20, 3.0f, -60}, 7.0f, 0xC0652E);
    Box(l, "Sign Post", {-20, 1.2f, -59.9f}, {0.25f, 2.4f, 0.25f}, 0x6B4F3A);
    PropsOnly(look);
    // The sister calls the player over; her ground is where the fight begins.
    BuildSister(s, at + Vector3(-6, 0, -4), 90.0f);
    GameObject* volume = flow::TriggerVolume(s, "Desert Crash Site", {-6, 1.5f, -4}, {12, 3, 12});
    return volume;
}

// ---------------------------------------------------------------- the metro's stations

void StationGate(const CityLayout& layout, const char* anchor, const char* place, int destination, const StoryHud& hud) {
    const city::Anchor* a = layout.FindAnchor(anchor);
    if (!a) return;
    GameObject* site = Site((std::string("Metro Gate ") + place).c_str(), a->position, a->yaw);
    Transform* s = site->transform();
    // The stairs go down behind the anchor (its local -z): the gate at their foot, the way into
    // the hub just past it, solid rails along both sides so the gate is the only way through.
    for (float x : {-4.35f, 4.35f}) Wall(s, "Stair Rail", {x, 1.0f, -4.2f}, {0.3f, 2.0f, 7.6f});
    GameObject* barrier = flow::TriggerVolume(s, (std::string("Ticket Barrier ") + place).c_str(), {0, 1.0f, -4.8f},
                                              {8.4f, 2.0f, 5.0f});
    Transform* b = barrier->transform();
    Wall(b, "Gate", {0, 0, 0.3f}, {8.4f, 2.0f, 0.3f});
    for (float x : {-3.0f, -1.0f, 1.0f, 3.0f}) {
        Box(b, "Turnstile", {x, -0.4f, 0.3f}, {0.5f, 1.1f, 0.8f}, 0xB8C2CC);
        Box(b, "Turnstile Arm", {x + 0.5f, -0.1f, 0.3f}, {0.9f, 0.08f, 0.08f}, 0xE2504A);
        Unlit(Box(b, "Turnstile Light", {x, 0.18f, 0.3f}, {0.2f, 0.05f, 0.2f}, 0xFF5252));
    }
    // The ticket's panel.
    ui::Image* panel = ui::UIBuilder::CreateImage(hud.canvas, std::string("Ticket Panel ") + place, Hex(0xFFFFFF, 0.97f));
    panel->cornerRadius = 28.0f;
    ui::UIBuilder::Place(panel->gameObject(), {0.5f, 0.5f}, {0, 0}, {560, 290});
    GameObject* p = panel->gameObject();
    Label(p, "Ticket Title", "METRO TICKET", 38, {0.5f, 0.5f}, {0, 100}, {500, 50}, 0x2F6FDE, true)->alignment =
        UITextAlign::MiddleCenter;
    Label(p, "Ticket Line", std::string("to ") + (destination == 1 ? "the Upper Town" : "the Old Town") + ": 200 coins",
          24, {0.5f, 0.5f}, {0, 52}, {500, 36})
        ->alignment = UITextAlign::MiddleCenter;
    auto* ticket = barrier->AddComponent<MetroTicket>();
    ticket->panel = p;
    Ref<MetroTicket> ref(ticket);
    RoundButton(p, std::string("BuyTicket ") + place, "BUY FOR 200", {0.5f, 0.5f}, {-130, -20}, {230, 72}, 0x2EB872, [ref] {
        if (MetroTicket* t = ref.Get()) t->BuyClick();
    });
    RoundButton(p, std::string("AdTicket ") + place, "WATCH AN AD", {0.5f, 0.5f}, {130, -20}, {230, 72}, 0xE29B4A, [ref] {
        if (MetroTicket* t = ref.Get()) t->AdsClick();
    });
    RoundButton(p, std::string("CloseTicket ") + place, "NOT NOW", {0.5f, 0.5f}, {0, -105}, {200, 56}, 0x8A96A8, [ref] {
        if (MetroTicket* t = ref.Get()) t->Open(false);
    });
    p->SetActive(false);
    // Past the gate: down to the station's hub, noting the line this way goes to.
    auto* down = flow::TriggerVolume(s, (std::string("Metro Way Down ") + place).c_str(), {0, 1.0f, -7.4f}, {7.6f, 2.0f, 1.0f})
                     ->AddComponent<lvl2>();
    down->level = "DepiMetro";
    down->city = destination;
}

// ---------------------------------------------------------------- the aeroplane

void BuildAirfield(const CityLayout& layout, const StoryHud& hud) {
    const city::Anchor* start = layout.FindAnchor(CityLayout::kRunwayStart);
    if (!start) return;
    GameObject* plane = kitslab::BuildAeroplane("Aeroplane", start->position + Vector3(0, kitslab::kAeroplaneRestHeight, 0),
                                                start->yaw);
    // Its cabin door swings open on boarding ("mutqbacacum"), its steps beside it, clear of the wing.
    Transform* door = plane->transform();
    GameObject* hinge = GameObject::Create("Cabin Door", door);
    hinge->transform()->SetLocalPosition({-0.66f, 0.1f, 0.9f});
    Part(hinge->transform(), PT::Cube, {-0.02f, 0, -0.5f}, {0.05f, 0.8f, 1.0f}, 0xE8524A);
    auto c = std::make_shared<AnimatorController>();
    const int layer = c->AddLayer("Base");
    c->AddState(layer, "Parked", 1.0f, true);
    c->AddState(layer, Samalot::kBoardState, 0.4f, false);
    c->SetDefaultState(layer, "Parked");
    plane->AddComponent<Animator>()->SetController(c);
    GameObject* fire = GameObject::Create("Engine Fire", plane->transform());
    fire->transform()->SetLocalPosition({0, 0.4f, 2.6f});
    fire->transform()->SetLocalEulerAngles({-90, 0, 0});
    auto* ps = fire->AddComponent<ParticleSystem>();
    ps->rateOverTime = 30;
    ps->startLifetime = 1.6f;
    ps->startSpeed = 3.0f;
    ps->startSize = 0.8f;
    ps->endSize = 2.4f;
    ps->startColor = Hex(0xFF8A3D, 0.9f);
    ps->endColor = Hex(0x444444, 0.0f);
    fire->SetActive(false);

    const Quaternion turn = Quat::Euler(0, start->yaw, 0);
    const Vector3 left = turn * Vector3(-1, 0, 0);
    GameObject* steps = Site("Aeroplane Steps", start->position + left * 6.8f + turn * Vector3(0, 0, 0.9f), start->yaw);
    for (int i = 0; i < 4; ++i)
        Box(steps->transform(), "Step", {-0.3f * static_cast<float>(i), 0.15f + 0.3f * static_cast<float>(i), 0},
            {0.5f, 0.3f, 1.2f}, 0xC9CDD3);
    auto* volume = flow::TriggerVolume(steps->transform(), "Aeroplane Door", {0, 1.0f, 0}, {4.0f, 2.0f, 4.0f});
    auto* s = volume->AddComponent<Samalot>();
    s->trgNumber = 1;
    s->Helic = plane;
    s->Particl = fire;
    s->Mard = GameObject::FindWithTag("dambul");
    GameObject* street = GameObject::FindWithTag("MainCamera");
    s->Mardcamera = street;
    s->Mardbuttons = GameObject::Find("OnFoot Canvas");
    // The aeroplane's own camera, behind and above it, drawing over the street's.
    GameObject* camObject = GameObject::Create("Aeroplane Camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<Camera>();
    cam->depth = 6.0f;
    cam->farClipPlane = 1500.0f;
    cam->fieldOfView = 62.0f;
    auto* orbit = camObject->AddComponent<OrbitCamera>();
    orbit->SetTarget(plane->transform());
    orbit->distance = 22.0f;
    orbit->maxDistance = 40.0f;
    orbit->pitch = 14.0f;
    orbit->yaw = start->yaw;
    orbit->alignBehindTarget = true;
    orbit->alignDelay = 0.5f;
    orbit->touchInput = false;
    camObject->AddComponent<CarriesProbe>()->streetCamera = street;
    camObject->SetActive(false);
    s->Heliccam = camObject;
    GameObject* out = GameObject::Create("Runway Get Out");
    out->transform()->SetPosition(start->position + turn * Vector3(-14, 0.2f, -25) + Vector3(0, 0.2f, 0));
    s->kardinatfiqsich = out->transform();
    // The parachute the player came down with, lying where they landed.
    GameObject* chute = Site("Parachute", out->transform()->Position() + Vector3(3, 0, 2));
    Part(chute->transform(), PT::Sphere, {0, 0.15f, 0}, {5.0f, 0.5f, 3.2f}, 0xFF7043);
    for (int i = 0; i < 4; ++i)
        Part(chute->transform(), PT::Cube, {-1.8f + static_cast<float>(i) * 1.2f, 0.02f, 0}, {0.15f, 0.03f, 3.2f}, 0xFFFFFF);
    chute->SetActive(false);
    s->Gmpun = chute;
    // The buttons: boarding by the steps, the flight's hints and the bail-out while flying.
    ui::Button* board = RoundButton(hud.canvas, "BoardAeroplane", "BOARD THE PLANE", {0.5f, 0}, {0, 200}, {360, 90},
                                    0x3D7DDB, {});
    Ref<Samalot> ref(s);
    board->onClick.AddListener([ref] {
        if (Samalot* p = ref.Get()) p->func3();
    });
    s->Door = board->gameObject();
    ui::Button* bail = RoundButton(hud.canvas, "BailOut", "BAIL OUT", {1, 0}, {-30, 80}, {280, 80}, 0xE2504A, [ref] {
        if (Samalot* p = ref.Get()) p->func6();
    });
    s->helnel = bail->gameObject();
    ui::Image* panel = ui::UIBuilder::CreateImage(hud.canvas, "HelicButton", Hex(0x1F2A44, 0.85f));
    panel->cornerRadius = 22.0f;
    panel->raycastTarget = false;
    ui::UIBuilder::Place(panel->gameObject(), {0, 0}, {30, 30}, {440, 170});
    Label(panel->gameObject(), "Flight Title", "FLYING", 30, {0.5f, 0.5f}, {0, 50}, {400, 40}, 0xFFD54F, true)->alignment =
        UITextAlign::MiddleCenter;
    Label(panel->gameObject(), "Flight Keys", "SPACE / SHIFT  throttle\nS pull up   W dive\nA / D  roll   Q / E  rudder", 20,
          {0.5f, 0.5f}, {0, -22}, {400, 90}, 0xFFFFFF)
        ->alignment = UITextAlign::MiddleCenter;
    s->HelicButton = panel->gameObject();
}

// ---------------------------------------------------------------- the pizza delivery

// The kiosk's button, shown while the player stands at the counter, until the pizza was delivered once.
class ShowWhileInside : public Component {
public:
    Ref<GameObject> button;
    void OnTriggerEnter(Collider* other) override {
        if (!IsPlayer(other) || inside++ > 0) return;
        const bool delivered = PlayerPrefs::GetInt(MissionSystem::Key(kPizzaMission), 0) == 1;
        if (GameObject* b = button.Get(); b && !delivered) b->SetActive(true);
    }
    void OnTriggerExit(Collider* other) override {
        if (!IsPlayer(other) || inside == 0 || --inside > 0) return;
        if (GameObject* b = button.Get()) b->SetActive(false);
    }

private:
    static bool IsPlayer(const Collider* other) { return ::story::TaggedBody(other, {"dambul"}) != nullptr; }
    int inside = 0;
};

void BuildPizza(const StoryHud& hud, Timeing* pizzaClock) {
    GameObject* site = Site("Pizza Kiosk", kPizzaKiosk, 90.0f);
    Transform* s = site->transform();
    GameObject* look = GameObject::Create("Look", s);
    Transform* l = look->transform();
    // Open behind the counter: the cook stands between it and the back wall with the oven.
    Box(l, "Kiosk", {0, 1.3f, 1.7f}, {4.6f, 2.6f, 1.4f}, 0xFFF3E0);
    Box(l, "Kiosk Roof", {0, 2.65f, 1.1f}, {4.6f, 0.1f, 2.6f}, 0xFFF3E0);
    for (float x : {-2.25f, 2.25f}) Box(l, "Kiosk Side", {x, 1.3f, 0.5f}, {0.1f, 2.6f, 1.2f}, 0xFFF3E0);
    Box(l, "Counter", {0, 0.55f, -0.2f}, {4.6f, 1.1f, 0.6f}, 0xC0392B);
    Box(l, "Awning", {0, 2.8f, -0.4f}, {5.0f, 0.15f, 1.8f}, 0x2E8B57);
    for (int i = 0; i < 5; ++i) Box(l, "Awning Stripe", {-2.0f + static_cast<float>(i), 2.86f, -0.4f}, {0.5f, 0.02f, 1.8f}, 0xFFFFFF);
    Box(l, "Oven", {1.3f, 1.0f, 0.6f}, {1.4f, 1.2f, 0.8f}, 0x8D6E63);
    Unlit(Box(l, "Oven Glow", {1.3f, 0.95f, 0.19f}, {0.8f, 0.4f, 0.05f}, 0xFF8A3D));
    Part(l, PT::Cylinder, {-1.0f, 1.13f, -0.2f}, {0.9f, 0.04f, 0.9f}, 0xF2C14E);  // a pizza on the counter
    for (int i = 0; i < 5; ++i) Part(l, PT::Cylinder, {-1.0f + std::cos(i * 1.26f) * 0.25f, 1.16f, -0.2f + std::sin(i * 1.26f) * 0.25f}, {0.14f, 0.02f, 0.14f}, 0xC0392B);
    flow::WallSign(l, "PIZZA", {0, 3.3f, -0.5f}, 3.0f, 0xC0392B);
    flow::Person(l, {-0.8f, 0, 0.5f}, 180, 0xFFFFFF, 0xC0392B);
    PropsOnly(look);
    Wall(s, "Kiosk Body", {0, 1.3f, 1.0f}, {4.6f, 2.6f, 2.8f});

    // The box the player carries, on the counter until taken.
    GameObject* box = GameObject::Create("Pizza Box");
    Part(box->transform(), PT::Cube, {0, 0, 0}, {0.6f, 0.1f, 0.6f}, 0xD7B98E);
    Part(box->transform(), PT::Cube, {0, 0.06f, 0}, {0.3f, 0.02f, 0.3f}, 0xC0392B);
    auto c = std::make_shared<AnimatorController>();
    const int layer = c->AddLayer("Base");
    c->AddState(layer, "On The Counter", 1.0f, true);
    c->AddState(layer, Pizza::kCarryState, 1.0f, true);
    c->SetDefaultState(layer, "On The Counter");
    box->AddComponent<Animator>()->SetController(c);
    auto* carry = box->AddComponent<PizzaCarry>();
    carry->carrier = GameObject::FindWithTag("dambul");
    carry->counter = s->TransformPoint({1.0f, 1.2f, -0.2f});

    auto* pizza = site->AddComponent<Pizza>();
    pizza->Mard = GameObject::FindWithTag("dambul");
    pizza->MyPivot = box;
    Ref<Pizza> pizzaRef(pizza);

    // The customer's door across the square, the delivery's one point.
    GameObject* customer = Site("Pizza Customer", kPizzaCustomer, 270.0f);
    flow::Person(customer->transform(), {0, 0, 0.6f}, 180, 0x7E57C2);
    Box(customer->transform(), "Door Mat", {0, 0.02f, -0.6f}, {1.4f, 0.04f, 0.9f}, 0x8D6E63);
    PropsOnly(customer);
    MissionSystem* point = Point(customer->transform(), "Pizza Delivery", {0, 1.0f, -0.8f}, {2.5f, 2.0f, 2.5f}, kPizzaMission,
                                 hud.markers);
    ui::Button* thanks = Card(hud, "Pizza Delivered", "DELIVERED!", "Hot and on time: +50 coins.", "PizzaThanks", "GREAT", 0xC0392B);
    point->grvacq = thanks->transform()->Parent()->gameObject();

    // The kiosk's volume shows TAKE THE PIZZA until the pizza has been delivered once.
    ui::Button* take = RoundButton(hud.canvas, "TakePizza", "TAKE THE PIZZA", {0.5f, 0}, {0, 200}, {340, 90}, 0xC0392B, {});
    ui::Button* run = RoundButton(hud.canvas, "PizzaRun", "RUN", {0.5f, 0}, {0, 200}, {220, 80}, 0x2E8B57, {});
    ui::Button* walk = RoundButton(hud.canvas, "PizzaWalk", "WALK", {0.5f, 0}, {0, 200}, {220, 80}, 0x5E87C9, {});
    for (ui::Button* b : {take, run, walk}) b->gameObject()->SetActive(false);
    Ref<GameObject> takeRef(take->gameObject()), runRef(run->gameObject()), walkRef(walk->gameObject());
    Ref<Timeing> clockRef(pizzaClock);
    Ref<WaypointMarkerHud> markers(hud.markers);
    Ref<MissionSystem> pointRef(point);
    take->onClick.AddListener([pizzaRef, takeRef, runRef, clockRef, markers, pointRef] {
        if (Pizza* p = pizzaRef.Get()) p->PizzaiRejim();
        if (GameObject* t = takeRef.Get()) t->SetActive(false);
        if (GameObject* r = runRef.Get()) r->SetActive(true);
        if (WaypointMarkerHud* m = markers.Get(); m && pointRef) {
            m->markers.front().m_Target = pointRef->transform();
            m->markers.front().Hide = false;
        }
        if (Timeing* t = clockRef.Get()) t->StartMission();
    });
    run->onClick.AddListener([pizzaRef, runRef, walkRef] {
        if (Pizza* p = pizzaRef.Get()) p->Run();
        if (GameObject* r = runRef.Get()) r->SetActive(false);
        if (GameObject* w = walkRef.Get()) w->SetActive(true);
    });
    walk->onClick.AddListener([pizzaRef, runRef, walkRef] {
        if (Pizza* p = pizzaRef.Get()) p->Walk();
        if (GameObject* w = walkRef.Get()) w->SetActive(false);
        if (GameObject* r = runRef.Get()) r->SetActive(true);
    });
    Ref<GameObject> boxRef(box), thanksCard(point->grvacq.Get());
    thanks->onClick.AddListener([pizzaRef, boxRef, runRef, walkRef, thanksCard] {
        Wallet::AddCoint(kPizzaTip);
        if (Pizza* p = pizzaRef.Get()) {
            p->Walk();
            if (GameObject* player = p->Mard.Get())
                if (auto* a = player->GetComponentInChildren<Animator>()) a->Play("Grounded");
        }
        if (GameObject* b = boxRef.Get())
            if (auto* a = b->GetComponent<Animator>()) a->Play("On The Counter");
        for (const Ref<GameObject>& g : {runRef, walkRef, thanksCard})
            if (GameObject* o = g.Get()) o->SetActive(false);
    });
    GameObject* counterVolume = flow::TriggerVolume(s, "Pizza Counter", {0, 1.0f, -1.6f}, {5.0f, 2.0f, 2.0f});
    counterVolume->AddComponent<ShowWhileInside>()->button = take->gameObject();
}

// ---------------------------------------------------------------- the swimming spot

void BuildSwimming() {
    GameObject* site = Site("Swimming Spot", kSwimmingSpot);
    Transform* s = site->transform();
    GameObject* look = GameObject::Create("Look", s);
    Transform* l = look->transform();
    // A line of buoys round the bathing water, a lifeguard's chair and a flag on the sand.
    for (int i = 0; i < 9; ++i) {
        const float z = -24.0f + static_cast<float>(i) * 6.0f;
        Part(l, PT::Sphere, {-26.0f, 0.7f, z}, Vector3(0.7f), i % 2 ? 0xFFFFFF : 0xE2504A);
    }
    for (float z : {-24.0f, 24.0f})
        for (int i = 0; i < 3; ++i) Part(l, PT::Sphere, {-20.0f + static_cast<float>(i) * 7.0f, 0.7f, z}, Vector3(0.6f), 0xFFD54F);
    Box(l, "Lifeguard Chair", {30, 1.6f, 0}, {1.4f, 0.2f, 1.4f}, 0xFFFFFF);
    for (float x : {29.5f, 30.5f})
        for (float z : {-0.5f, 0.5f}) Box(l, "Chair Leg", {x, 0.8f, z}, {0.12f, 1.6f, 0.12f}, 0xFFFFFF);
    Box(l, "Flag Pole", {33, 2.5f, 3}, {0.12f, 5.0f, 0.12f}, 0xDDDDDD);
    Box(l, "Flag", {33.6f, 4.5f, 3}, {1.2f, 0.8f, 0.04f}, 0x37B36B);
    flow::WallSign(l, "SWIMMING", {31, 2.8f, -4}, 4.0f, 0x2F86C9);
    PropsOnly(look);
    GameObject* water = flow::TriggerVolume(s, "Bathing Water", {-4, 0.6f, 0}, {40, 2.4f, 48});
    water->AddComponent<Swimming>()->animPivot = GameObject::FindWithTag("dambul");
}

// ---------------------------------------------------------------- the lifeguards' helicopter

// On the sand above the bathing water: a pad with the lifeguards' helicopter and its pilot. Near
// its door BOARD seats the player in the cabin (its follow camera on, the walking HUD away);
// GET OUT puts the player back on the sand beside it, wherever it came down.
void BuildRescueHelicopter(const CityLayout& layout, const StoryHud& hud) {
    const Vector3 at{kRescuePad.x, layout.GroundHeight(kRescuePad.x, kRescuePad.z), kRescuePad.z};
    GameObject* site = Site("Rescue Helipad", at, kRescuePadYaw);
    Transform* s = site->transform();
    GameObject* look = GameObject::Create("Look", s);
    Transform* l = look->transform();
    // Paint on the sand, not a step: the walker's capsule crosses it.
    Part(l, PT::Cylinder, {0, 0.03f, 0}, {11.0f, 0.02f, 11.0f}, 0xF4F7FB);
    Part(l, PT::Cylinder, {0, 0.04f, 0}, {10.0f, 0.02f, 10.0f}, 0xE2504A);
    for (float x : {-1.2f, 1.2f}) Box(l, "H", {x, 0.05f, 0}, {0.6f, 0.02f, 3.6f}, 0xFFFFFF);
    Box(l, "H", {0, 0.05f, 0}, {2.4f, 0.02f, 0.6f}, 0xFFFFFF);
    flow::WallSign(l, "RESCUE", {7.0f, 2.4f, 0}, 2.6f, 0xE2504A);
    Box(l, "Sign Post", {7.0f, 1.1f, 0.05f}, {0.15f, 2.2f, 0.15f}, 0x4A4F57);
    PropsOnly(look);

    GameObject* heli = onfoot::BuildHelicopter(at + Vector3(0, 0.1f + kitslab::kHelicopterRestHeight, 0), kRescuePadYaw, "Player2", false);
    heli->SetName("Rescue Helicopter");
    heli->SetTag("Untagged");  // the street's own helicopter is the one tagged "Player"
    Transform* h = heli->transform();
    if (auto* own = heli->GetComponent<AudioSource>()) own->playOnAwake = false;
    GameObject* sound = GameObject::Create("Rescue Rotor Sound", h);
    auto* rotor = sound->AddComponent<AudioSource>();
    rotor->clip = SoundBank::Get("rotor");
    rotor->loop = true;
    rotor->volume = 0.6f;
    // The seat behind the glass nose, and where the player steps out: beside the door on the ground.
    GameObject* seat = GameObject::Create("Rescue Cabin Seat", h);
    seat->transform()->SetLocalPosition({0.35f, -0.75f, 0.55f});
    GameObject* out = GameObject::Create("Rescue Get Out Point", h);
    out->transform()->SetLocalPosition({-2.6f, -kitslab::kHelicopterRestHeight, 0.6f});

    Camera* follow = onfoot::BuildHelicopterCamera("Rescue Helicopter Camera", true);
    follow->transform()->SetPosition(at + Vector3(0, 4, -8));
    // The lifeguard pilot waiting by the nose, waving when the player comes near.
    GameObject* pilot = GameObject::Create("Rescue Pilot");
    pilot->transform()->SetPosition(s->TransformPoint({-2.2f, 0, 3.6f}));
    pilot->transform()->SetEulerAngles({0, kRescuePadYaw + 200.0f, 0});
    onfoot::MakePerson(pilot, {0xE2504A, 0xFFD54F, 0x2B1A10, 1.0f});

    // Seated in the cabin: a pose the walker holds still in, whatever its input.
    GameObject* player = GameObject::FindWithTag("dambul");
    if (auto* anim = player ? player->GetComponentInChildren<Animator>() : nullptr)
        if (const AnimatorController* c = anim->Controller(); c && c->FindState(0, Animator::StringToHash(Helicopter::kSeatedState)) < 0) {
            auto seated = std::make_shared<AnimatorController>(*c);
            seated->AddState(0, Helicopter::kSeatedState, 2.0f, true, RigMotion::Sit);
            anim->SetController(seated);
        }

    auto setUp = [&](Helicopter* c, int trg) {
        c->MyPivot = pilot;
        c->Helic = heli;
        c->Heliccam = follow->gameObject();
        c->Helicsound = sound;
        c->Mard = player;
        c->DroniMech = h;
        c->DroneTransform = seat->transform();
        c->kardinatfiqsich = out->transform();
        c->Mardbuttons = GameObject::Find("OnFoot Canvas");
        c->Mardcamera = GameObject::FindWithTag("MainCamera");
        c->jump = GameObject::Find("JumpButton");
        c->trgNumber = trg;
        return c;
    };
    // The volume by the door (3) shows BOARD; the one round the pilot (1) has him wave.
    GameObject* doorVolume = flow::TriggerVolume(s, "Rescue Door Volume", {-2.6f, 1.0f, 0.6f}, {3.0f, 2.0f, 3.5f});
    Helicopter* door = setUp(doorVolume->AddComponent<Helicopter>(), 3);
    GameObject* pilotVolume = flow::TriggerVolume(s, "Rescue Pilot Volume", {-2.2f, 1.0f, 3.6f}, {6.0f, 2.0f, 6.0f});
    setUp(pilotVolume->AddComponent<Helicopter>(), 1);
    Ref<Helicopter> ref(door);
    ui::Button* board = RoundButton(hud.canvas, "BoardRescue", "BOARD THE HELICOPTER", {0.5f, 0}, {0, 300}, {400, 90}, 0xE2504A,
                                    [ref] {
                                        if (Helicopter* c = ref.Get()) c->func2();
                                    });
    ui::Button* leave = RoundButton(hud.canvas, "LeaveRescue", "GET OUT", {1, 0}, {-30, 80}, {240, 80}, 0x37B36B, [ref] {
        if (Helicopter* c = ref.Get()) c->func6();
    });
    door->Door = board->gameObject();
    door->helnel = leave->gameObject();
}

void RegisterStoryTemplates() {
    // The boat waiting out on the water while the player swims.
    Templates::Register(Swimming::kBoat, [](GameObject& root) {
        Transform* t = root.transform();
        Part(t, PT::Capsule, {0, 0.55f, 0}, {1.8f, 2.6f, 1.0f}, 0xFFFFFF, {90, 0, 0});
        Part(t, PT::Cube, {0, 0.85f, 0}, {1.7f, 0.12f, 3.8f}, 0x2F86C9);
        Part(t, PT::Cube, {0, 1.35f, -0.4f}, {1.2f, 0.9f, 1.3f}, 0xF4F7FB);
        Unlit(Part(t, PT::Cube, {0, 1.45f, 0.26f}, {1.0f, 0.45f, 0.05f}, 0x9FD6F5));
        Part(t, PT::Cube, {0, 0.6f, -2.4f}, {0.3f, 0.8f, 0.4f}, 0x2E3138);
        root.SetLayerRecursively(city::PropsLayer());
    });
    Templates::Register(Swimming::kSplash, [](GameObject& root) {
        root.transform()->SetEulerAngles({-90, 0, 0});
        auto* ps = root.AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->bursts.push_back({0.0f, 40});
        ps->loop = false;
        ps->duration = 2.0f;
        ps->startSpeed = 6.0f;
        ps->startLifetime = 1.4f;
        ps->startSize = 0.6f;
        ps->endSize = 0.2f;
        ps->gravityModifier = 1.0f;
        ps->coneAngle = 35;
        ps->startColor = Hex(0xE3F4FF, 0.95f);
        ps->endColor = Hex(0xBFE3FF, 0.0f);
        auto* s = root.AddComponent<AudioSource>();
        s->clip = WaterSplash();
    });
}

// ---------------------------------------------------------------- the ways there

// A fingerpost on a street corner: a post with a board naming where the way goes on. The board
// faces the way the walker comes from (`yaw` turns its face, -z, that way), so it is read on the approach.
void Fingerpost(const char* name, const Vector3& at, float yaw, const char* text, unsigned board) {
    GameObject* post = Site(name, at, yaw);
    GameObject* look = GameObject::Create("Look", post->transform());
    Transform* l = look->transform();
    Box(l, "Post", {0, 1.4f, 0}, {0.14f, 2.8f, 0.14f}, 0x4A4F57);
    flow::WallSign(l, text, {0, 2.55f, -0.1f}, 2.2f, board);
    PropsOnly(look);
}

// "DESERT" and an arrow painted on the road's middle, pointing the way on (`yaw`).
void RoadArrow(const char* name, const Vector3& at, float yaw) {
    GameObject* mark = Site(name, at, yaw);
    GameObject* look = GameObject::Create("Look", mark->transform());
    Transform* l = look->transform();
    const unsigned paint = 0xF2F2EE;
    Part(l, PT::Cube, {0, 0.02f, 0}, {0.5f, 0.02f, 4.0f}, paint);
    for (float side : {-1.0f, 1.0f})
        Part(l, PT::Cube, {side * 0.55f, 0.02f, 1.55f}, {0.35f, 0.02f, 1.6f}, paint, {0, -side * 40.0f, 0});
    PropsOnly(look);
}

// The streets from the start square to the red bridge, and from the park on to the desert: a
// post at every turn, on the pavement clear of the lamps (a lamp stands 0.7 m behind the kerb).
void BuildWays() {
    Fingerpost("Way Bridge 1", {1094.0f, 20.15f, 994.0f}, 26.0f, "RED BRIDGE", kRed);
    Fingerpost("Way Bridge 2", {1094.0f, 20.15f, 1294.0f}, 0.0f, "RED BRIDGE", kRed);
    Fingerpost("Way Bridge 3", {1206.0f, 20.15f, 1306.0f}, 90.0f, "RED BRIDGE", kRed);
    RoadArrow("Way Desert 1", {1100.0f, 20.0f, 1000.0f}, 270.0f);
    RoadArrow("Way Desert 2", {700.0f, 20.0f, 1000.0f}, 180.0f);
    RoadArrow("Way Desert 3", {700.0f, 20.0f, 800.0f}, 270.0f);
    // On to the airport: down the town's west avenue, past the airport's west end, along the runway.
    RoadArrow("Way Airport 1", {700.0f, 20.0f, 700.0f}, 180.0f);
    RoadArrow("Way Airport 2", {700.0f, 20.0f, 450.0f}, 90.0f);
    RoadArrow("Way Airport 3", {1200.0f, 20.0f, 440.0f}, 90.0f);
    RoadArrow("Way Airport 4", {1655.0f, 20.0f, 440.0f}, 90.0f);  // beside the aeroplane's steps
}

// ---------------------------------------------------------------- the whole story in the city

void BuildCityStory(Scene&, const CityLayout& layout, CityLook) {
    StoryHud hud = BuildStoryHud();
    GameObject* player = GameObject::FindWithTag("dambul");
    if (player) hud.markers->LocalPlayer = player->transform();
    GameObject* ring = GameObject::Create("Phone Ring");
    auto* ringing = ring->AddComponent<AudioSource>();
    ringing->clip = PhoneRing();
    ringing->loop = true;
    ringing->playOnAwake = false;

    BuildWays();
    OwlPark park = BuildOwlPark(hud);
    GameObject* desert = BuildDesert(layout);
    GameObject* door = GameObject::Create("Hospital Door Marker");
    if (const city::Anchor* a = layout.FindAnchor(CityLayout::kHospitalEntrance)) door->transform()->SetPosition(a->position);

    auto* m = desert->AddComponent<Mission2>();
    m->manager = hud.markers;
    if (GameObject* fade = GameObject::FindWithTag("Mtecucich")) m->mutbac = fade->GetComponent<Animator>();
    m->Zang = hud.dianaCall;
    m->Zang2 = hud.doctorCall;
    m->Hud_Target = door->transform();
    m->ZangAudio = ringing;
    m->Mission_Button = hud.missionButton->gameObject();
    hud.countdown->missionID = kOwlMission;
    hud.countdown->missionTime = 240.0f;
    auto* pizzaClock = hud.countdown->gameObject()->AddComponent<Timeing>();
    pizzaClock->manager = hud.markers;
    pizzaClock->timeText = hud.timeText;
    pizzaClock->MissionFailed = hud.missionFailed;
    pizzaClock->missionID = kPizzaMission;
    pizzaClock->missionTime = 90.0f;

    // Answering Diana: her message, the way to the red bridge and the owl's countdown.
    Ref<Mission2> mission(m);
    Ref<TextScript> phone(hud.phone);
    Ref<GameObject> dianaCall(hud.dianaCall), doctorCall(hud.doctorCall);
    Ref<AudioSource> ringRef(ringing);
    Ref<WaypointMarkerHud> markers(hud.markers);
    Ref<MissionSystem> bridge(park.first);
    Ref<Timeing> owlClock(hud.countdown);
    const StoryHud h = hud;
    hud.answerDiana->onClick.AddListener([h, dianaCall, ringRef, phone, markers, bridge, owlClock] {
        if (GameObject* c = dianaCall.Get()) c->SetActive(false);
        if (AudioSource* r = ringRef.Get()) r->Stop();
        SetCaller(h, "Diana", 0xFF6F91);
        if (TextScript* p = phone.Get()) {
            p->nkarColor();
            p->func1(0);
        }
        const bool done = PlayerPrefs::GetInt(MissionSystem::Key(kOwlMission), 0) == 1;
        if (WaypointMarkerHud* mk = markers.Get(); mk && bridge && !done) {
            mk->markers.front().m_Target = bridge->transform();
            mk->markers.front().Hide = false;
        }
        if (Timeing* t = owlClock.Get(); t && !done) t->StartMission();
    });
    // The doctor: the hospital's door is the goal.
    Ref<GameObject> doorRef(door);
    hud.answerDoctor->onClick.AddListener([h, doctorCall, ringRef, phone, markers, doorRef] {
        if (GameObject* c = doctorCall.Get()) c->SetActive(false);
        if (AudioSource* r = ringRef.Get()) r->Stop();
        SetCaller(h, "The Doctor", 0x4FA3E3);
        if (TextScript* p = phone.Get()) {
            p->nkarColor();
            p->func1(3);
        }
        if (WaypointMarkerHud* mk = markers.Get(); mk && doorRef) {
            mk->markers.front().m_Target = doorRef->transform();
            mk->markers.front().Hide = false;
        }
    });
    // The sister's cry for help: the way to the desert.
    Ref<GameObject> missionButton(hud.missionButton->gameObject());
    hud.missionButton->onClick.AddListener([h, mission, phone, missionButton] {
        SetCaller(h, "Diana's Sister", 0xFFD23F);
        if (TextScript* p = phone.Get()) p->func1(2);
        if (Mission2* ms = mission.Get()) ms->Mission2_func();
        if (GameObject* b = missionButton.Get()) b->SetActive(false);
    });
    // Diana's thanks: the counter goes on, and what comes at 3 comes now (the doctor's call, the desert).
    Ref<GameObject> thanks(park.thanks);
    park.thanksButton->onClick.AddListener([mission, thanks, missionButton] {
        if (GameObject* t = thanks.Get()) t->SetActive(false);
        Mission2* ms = mission.Get();
        if (!ms) return;
        ms->Mission3_func();
        if (GameObject* b = missionButton.Get()) b->SetActive(true);
        ms->Invoke("Call_Doctor", Mission2::kDoctorCallDelay);
    });
    // Out of time: the city starts again from the call.
    hud.retry->onClick.AddListener([] { SceneManager::LoadScene(SceneManager::ActiveSceneName()); });

    // The metro: the upper town's gate leads to the old town, the old town's to the upper town.
    StationGate(layout, CityLayout::kMetro1, "Upper Town", 2, hud);
    StationGate(layout, CityLayout::kMetro2, "Old Town", 1, hud);
    BuildAirfield(layout, hud);
    BuildPizza(hud, pizzaClock);
    BuildSwimming();
    BuildRescueHelicopter(layout, hud);
}

}  // namespace

void CarriesProbe::OnEnable() {
    if (GameObject* probe = GameObject::FindWithTag("Instance")) probe->transform()->SetParent(transform(), false);
}

void CarriesProbe::OnDisable() {
    GameObject* street = streetCamera.Get();
    if (!street) return;
    for (Transform* c : transform()->Children())
        if (c->gameObject()->CompareTag("Instance")) {
            c->SetParent(street->transform(), false);
            break;
        }
}

void PizzaCarry::LateUpdate() {
    const auto* anim = GetComponent<Animator>();
    GameObject* player = carrier.Get();
    if (!anim) return;
    if (player && anim->GetCurrentAnimatorStateInfo(0).IsName(Pizza::kCarryState)) {
        // Held flat in front of the chest.
        Transform* p = player->transform();
        transform()->SetPositionAndRotation(p->Position() + p->Rotation() * Vector3(0, 1.15f, 0.45f), p->Rotation());
    } else {
        transform()->SetPositionAndRotation(counter, Quaternion(1, 0, 0, 0));
    }
}

void RegisterCityStory() {
    RegisterStoryTemplates();
    city::RegisterCityPart("story", BuildCityStory);
}

}  // namespace content::story
