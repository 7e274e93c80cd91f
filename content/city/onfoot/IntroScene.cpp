#include "content/city/onfoot/IntroScene.h"

#include <cmath>

#include "city/flow/Disable.h"
#include "city/intro/GameStart1.h"
#include "city/intro/NavjiSlider.h"
#include "city/onfoot/ThirdPersonCharacter.h"
#include "content/Outdoors.h"
#include "content/StartUp.h"
#include "content/city/flow/FlowKit.h"
#include "content/city/onfoot/OnFootContent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content::onfoot {

using namespace engine;
using flow::Box;
using flow::Hex;
using flow::Label;
using flow::Part;
using flow::RoundButton;
using PT = PrimitiveType;

namespace {

// The bay: the boat lies off the beach, the rock with the girl further out, the town ashore (+z).
const Vector3 kBoat{0, 0, 0};
const Vector3 kRock{16, 0, -14};
constexpr float kSeabed = -0.75f;  // a swimmer's body floats at the surface above it
constexpr float kDeck = 0.55f;

// The opening shots while the player still sits: a slow turn round the boat, then the town
// behind it; "camera Anim 3" glides in behind the player as they stand up.
class IntroShots : public Component {
public:
    Ref<GameObject> player;
    float clock = 0.0f;
    void LateUpdate() override {
        auto* orbit = GetComponent<OrbitCamera>();
        auto* animator = GetComponent<Animator>();
        if ((orbit && orbit->Enabled()) || !animator) return;
        clock += Time::deltaTime;
        const Vector3 boat = kBoat + Vector3(0, 1.2f, 0);
        Vector3 at;
        Vector3 look = boat;
        if (animator->GetCurrentAnimatorStateInfo(0).IsName("camera Anim 3") && player) {
            const Transform* p = player->transform();
            const float u = Mathf::SmoothStep(0.0f, 1.0f, Mathf::Clamp01(animator->StateTime(0) / 1.9f));
            const Vector3 behind = p->Position() - p->Forward() * 4.5f + Vector3(0, 2.6f, 0);
            at = Vec3::Lerp(transform()->Position(), behind, u);
            look = p->Position() + Vector3(0, 1.4f, 0) + p->Forward() * 2.0f;
        } else if (animator->GetBool("Dubl2")) {
            // From the sea side, the boat in front of the town.
            at = kBoat + Vector3(-7.5f + 0.15f * clock * 0.1f, 3.2f, -9.0f);
        } else {
            const float a = 200.0f + clock * 6.0f;
            at = boat + Quat::Euler(0, a, 0) * Vector3(0, 3.0f, 11.0f);
        }
        transform()->SetPosition(at);
        transform()->LookAt(look);
    }
};

// Shows its label only while its animator plays "Time Anim" (the countdown appears and pulses).
class CountdownLook : public Component {
public:
    Ref<ui::Text> label;
    Ref<ui::Image> backing;
    void LateUpdate() override {
        ui::Text* t = label.Get();
        const auto* animator = GetComponent<Animator>();
        if (!t || !animator) return;
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        const bool on = info.IsName("Time Anim");
        t->color.a = on ? 1.0f : 0.0f;
        if (ui::Image* b = backing.Get()) b->color.a = on ? 0.55f : 0.0f;
        const float pulse = on ? 1.0f + 0.06f * std::sin(animator->StateTime(0) * 6.2831853f) : 1.0f;
        t->gameObject()->transform()->SetLocalScale(Vector3(pulse));
    }
};

// The rowing boat by the rock: the gauge is how close the player holds it to the girl.
class BoatOnGauge : public Component {
public:
    Ref<NavjiSlider> gauge;
    Vector3 nearRock{0.0f}, away{0.0f};
    void LateUpdate() override {
        const NavjiSlider* g = gauge.Get();
        const ui::Slider* s = g ? g->slider.Get() : nullptr;
        const float v = s ? s->value() : NavjiSlider::kStartValue;
        const float bob = 0.06f * std::sin(Time::time * 2.0f);
        transform()->SetPosition(Vec3::Lerp(away, nearRock, v) + Vector3(0, bob, 0));
    }
};

// The girl's leap from the rock into the boat, once its animator is switched on.
class LeapIntoBoat : public Component {
public:
    Ref<GameObject> girl, boat;
    Vector3 from{0.0f};
    float t = -1.0f;
    void Update() override {
        const auto* animator = GetComponent<Animator>();
        GameObject* g = girl.Get();
        GameObject* b = boat.Get();
        if (!animator || !animator->Enabled() || !g || !b) return;
        if (t < 0.0f) {
            from = g->transform()->Position();
            t = 0.0f;
        }
        t = std::min(1.0f, t + Time::deltaTime);
        const Vector3 to = b->transform()->Position() + Vector3(0, kDeck, 0);
        Vector3 p = Vec3::Lerp(from, to, t);
        p.y += 2.0f * std::sin(t * Mathf::PI);
        g->transform()->SetPosition(p);
    }
};

// While the close-up shows the player's stand-in rowing, the player in the water is not drawn.
class StandInFor : public Component {
public:
    Ref<GameObject> player;
    std::vector<Ref<Component>> hidden;
    void OnEnable() override {
        if (GameObject* p = player.Get())
            for (Renderer* r : p->GetComponentsInChildren<Renderer>())
                if (r->Enabled()) {
                    r->SetEnabled(false);
                    hidden.emplace_back(r);
                }
    }
    void OnDisable() override {
        for (const auto& r : hidden)
            if (Component* c = r.Get()) c->SetEnabled(true);
        hidden.clear();
    }
};

// The foam of the plunge spreads and melts away.
class FoamRing : public Component {
public:
    float age = 0.0f;
    void OnEnable() override { age = 0.0f; }
    void Update() override {
        age += Time::deltaTime;
        const float grow = 1.0f + age * 0.8f;
        transform()->SetLocalScale(age < 3.0f ? Vector3(grow, 1.0f, grow) : Vector3(0.0f));
    }
};

// The helicopter's place over the rock, hovering.
class Hover : public Component {
public:
    Vector3 centre{0.0f};
    void Update() override {
        const float s = Time::time;
        transform()->SetPosition(centre + Vector3(0.6f * std::sin(s * 0.5f), 0.4f * std::sin(s * 1.3f), 0));
        transform()->SetEulerAngles({0, -35.0f + 8.0f * std::sin(s * 0.3f), 0});
    }
};

GameObject* Card(GameObject* parent, const std::string& name, const std::string& text, Vector2 anchor, Vector2 at,
                 Vector2 size, unsigned ink = 0x2E3A4C) {
    ui::Image* card = ui::UIBuilder::CreateImage(parent, name, Hex(0xFFFBF2, 0.92f));
    card->cornerRadius = 24.0f;
    card->raycastTarget = false;
    ui::UIBuilder::Place(card->gameObject(), anchor, at, size);
    Label(card->gameObject(), name + " Text", text, 30, {0.5f, 0.5f}, {0, 0}, {size.x - 40, size.y - 20}, ink, true);
    return card->gameObject();
}

void Bay(Transform* world) {
    OutdoorLook look;
    look.sunEuler = {40, 20, 0};
    look.sunIntensity = 0.85f;
    LightOutdoors(look);
    // The sea to the horizon, the sand, the promenade and the town along the shore.
    GameObject* sea = Box(world, "Sea", {0, -0.1f, -40}, {600, 0.2f, 300}, 0x2F9BD3);
    sea->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    Box(world, "Seabed", {0, kSeabed - 0.5f, -40}, {600, 1.0f, 300}, 0x1E6F99, true)->GetComponent<MeshRenderer>()->SetEnabled(false);
    Box(world, "Beach", {0, 0.15f, 30}, {600, 0.5f, 30}, 0xF3DFAE, true);
    Box(world, "Promenade", {0, 0.45f, 48}, {600, 0.4f, 6}, 0xE9E4DA, true);
    constexpr unsigned facades[] = {0xFFD8A8, 0xFFB5B5, 0xBFE3FF, 0xFFF1A8, 0xC8F0D0, 0xF3C8FF, 0xFFFFFF};
    constexpr unsigned roofs[] = {0xE26D5A, 0xD9825B, 0x5E87C9, 0xE0A84B};
    for (int i = -9; i <= 9; ++i) {
        const float x = static_cast<float>(i) * 13.0f;
        const float h = 8.0f + static_cast<float>((i * 7 + 40) % 5) * 3.0f;
        Box(world, "House", {x, h * 0.5f, 60}, {11, h, 10}, facades[(i + 9) % 7]);
        Box(world, "Roof", {x, h + 0.3f, 60}, {11.6f, 0.6f, 10.6f}, roofs[(i + 9) % 4]);
        for (int f = 0; f < static_cast<int>(h / 3.5f); ++f)
            Box(world, "Window", {x - 2.5f, 2.0f + static_cast<float>(f) * 3.2f, 54.9f}, {1.3f, 1.5f, 0.1f}, 0xFFF0BA);
        Part(world, PT::Cylinder, {x + 6.5f, 2.5f, 50}, {0.4f, 2.5f, 0.4f}, 0x9C7350);
        Part(world, PT::Sphere, {x + 6.5f, 5.2f, 50}, {3.2f, 0.5f, 3.2f}, 0x49B35E);
    }
    // A lighthouse on the point, the pier with its helipad.
    for (int i = 0; i < 4; ++i)
        Part(world, PT::Cylinder, {-58, 2.5f + static_cast<float>(i) * 5.0f, 20}, {3.2f - static_cast<float>(i) * 0.3f, 2.5f, 3.2f - static_cast<float>(i) * 0.3f},
             i % 2 ? 0xE2504A : 0xFFFFFF);
    Box(world, "Pier", {-28, 0.6f, 18}, {5, 0.4f, 26}, 0xB08454, true);
    Box(world, "Helipad", {-28, 0.82f, 6}, {7, 0.05f, 7}, 0x4A5568);
    Part(world, PT::Cylinder, {-28, 0.86f, 6}, {4.0f, 0.02f, 4.0f}, 0xFFFFFF);
    Part(world, PT::Cylinder, {-28, 0.87f, 6}, {3.4f, 0.02f, 3.4f}, 0x4A5568);
}

// The little boat the story begins in: a hull with a bench, open at the bow.
void Boat(Transform* world) {
    GameObject* boat = GameObject::Create("Boat", world);
    boat->transform()->SetPosition(kBoat);
    boat->transform()->SetEulerAngles({0, 180, 0});  // the bow to the open sea
    Transform* b = boat->transform();
    Box(b, "Hull", {0, 0.25f, 0}, {2.2f, 0.6f, 5.0f}, 0xFFFFFF, true);
    Box(b, "Deck", {0, kDeck - 0.03f, 0}, {1.9f, 0.06f, 4.7f}, 0xC89B6A);
    for (float x : {-1.05f, 1.05f}) Box(b, "Gunwale", {x, 0.75f, -0.2f}, {0.12f, 0.4f, 4.6f}, 0x3D7DDB, true);
    Box(b, "Stern", {0, 0.75f, -2.45f}, {2.2f, 0.4f, 0.12f}, 0x3D7DDB, true);
    Box(b, "Bench", {0, 0.8f, -1.0f}, {1.9f, 0.1f, 0.5f}, 0x8D6E63);
    Box(b, "Stripe", {0, 0.2f, 0}, {2.24f, 0.12f, 5.04f}, 0xE2504A);
    for (float x : {-1.2f, 1.2f}) Part(b, PT::Cube, {x, 0.7f, -0.9f}, {0.08f, 0.08f, 2.4f}, 0x9C7350, {20, x > 0 ? 25.0f : -25.0f, 0});
}

// The rock out in the bay, where the girl waits and the helicopter hovers.
void Rock(Transform* world) {
    GameObject* rock = GameObject::Create("Rock", world);
    rock->transform()->SetPosition(kRock);
    Transform* r = rock->transform();
    Part(r, PT::Sphere, {0, -0.4f, 0}, {7.0f, 3.4f, 6.0f}, 0x8A8F99);
    Part(r, PT::Sphere, {-1.5f, 0.4f, 1.0f}, {3.4f, 2.2f, 3.0f}, 0x9AA0AA);
    Part(r, PT::Sphere, {2.0f, -0.2f, -1.2f}, {2.6f, 1.4f, 2.4f}, 0x7D828C);
    Box(r, "Ledge", {-1.2f, 1.2f, 0.8f}, {1.6f, 0.3f, 1.6f}, 0x9AA0AA, true);
    auto* solid = rock->AddComponent<BoxCollider>();  // a swimmer goes round it, not through
    solid->size = {5.5f, 3.0f, 4.5f};
}

}  // namespace

void BuildIntro() {
    Transform* world = GameObject::Create("Bay")->transform();
    Bay(world);
    Boat(world);
    Rock(world);

    // The player on the boat's bench, facing the bow, and the camera that follows them.
    PlayerSetup setup;
    setup.at = kBoat + Vector3(0, kDeck, 1.0f);
    setup.yaw = 180.0f;
    setup.canvasName = "Intro Controls";
    OnFootPlayer p = BuildPlayer(setup);
    GameObject* mard = p.player;
    mard->GetComponent<ThirdPersonCharacter>()->m_MoveSpeed = 3.6f;
    GameObject* camObject = p.camera->gameObject();
    camObject->AddComponent<ColorFilter>()->SetEnabled(false);
    camObject->AddComponent<Disable>();
    {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("Dubl2", AnimatorControllerParameterType::Bool);
        const int l = c->AddLayer("Base");
        c->AddState(l, "Opening", 1.0f, true);
        c->AddState(l, "camera Anim 3", 1.9f, false);
        c->SetDefaultState(l, "Opening");
        camObject->AddComponent<Animator>()->SetController(c);
        camObject->AddComponent<IntroShots>()->player = mard;
    }

    // The girl, stranded on the rock's ledge.
    GameObject* girl = GameObject::Create("Girl");
    girl->transform()->SetPosition(kRock + Vector3(-1.2f, 1.35f, 0.8f));
    girl->transform()->SetEulerAngles({0, -60, 0});
    MakePerson(girl, kGirlLook);
    girl->GetComponent<Animator>()->Play("Sitting");

    // The set piece: the helicopter waits on the pier's pad; the story takes it over the rock.
    GameObject* drone = BuildHelicopter({-28, 0.9f + 1.05f, 6}, 90.0f, "Player2", false);
    (void)drone;
    GameObject* stone = GameObject::Create("Over The Rock");
    stone->SetTag("Stone");
    stone->AddComponent<Hover>()->centre = kRock + Vector3(1.0f, 7.5f, 0.0f);
    stone->transform()->SetPosition(kRock + Vector3(1.0f, 7.5f, 0.0f));
    // The buoys that keep a swimmer from the open sea, stood down while the helicopter works.
    GameObject* finish = GameObject::Create("Buoy Line");
    finish->SetTag("Finish");
    finish->transform()->SetPosition({4, 0, -34});
    auto* buoyWall = finish->AddComponent<BoxCollider>();
    buoyWall->size = {80, 4, 1};
    for (int i = -8; i <= 8; ++i) Part(finish->transform(), PT::Sphere, {static_cast<float>(i) * 5.0f, 0.1f, 0}, Vector3(0.7f), i % 2 ? 0xFF5A36 : 0xFFFFFF);

    // The close-up of the rescue: its camera, and under it the rowing boat, its rower and the panel.
    GameObject* cine = GameObject::Create("Rescue Camera");
    cine->transform()->SetPosition(kRock + Vector3(-11, 2.2f, 10));
    cine->transform()->LookAt(kRock + Vector3(-1, 4.0f, 0));
    GameObject* dinghy = GameObject::Create("Rowing Boat", cine->transform());
    dinghy->transform()->SetPosition(kRock + Vector3(-4.5f, 0, 4.5f));
    dinghy->transform()->SetEulerAngles({0, 40, 0});
    Box(dinghy->transform(), "Rowing Hull", {0, 0.1f, 0}, {1.5f, 0.3f, 3.2f}, 0xFFB347);
    for (float x : {-0.75f, 0.75f}) Box(dinghy->transform(), "Rowing Side", {x, 0.4f, 0}, {0.12f, 0.4f, 3.2f}, 0x3D7DDB);
    for (float z : {-1.6f, 1.6f}) Box(dinghy->transform(), "Rowing End", {0, 0.4f, z}, {1.5f, 0.4f, 0.12f}, 0x3D7DDB);
    for (float x : {-1.1f, 1.1f}) Part(dinghy->transform(), PT::Cube, {x, 0.5f, -0.4f}, {0.07f, 0.07f, 2.2f}, 0x9C7350, {15, x > 0 ? 30.0f : -30.0f, 0});
    GameObject* rower = GameObject::Create("Rower", dinghy->transform());
    rower->transform()->SetLocalPosition({0, 0.1f, -0.5f});
    MakePerson(rower, kPlayerLook);  // the player, seen rowing in the close-up
    rower->GetComponent<Animator>()->Play("Sitting");

    // The checkpoint: a ring on the water where the boat must be held, dark until the set piece.
    constexpr float kRingHeight = 0.04f;
    GameObject* punkt = Part(world, PT::Cylinder, kRock + Vector3(-3.2f, 0.05f, 3.2f), {4.0f, kRingHeight, 4.0f}, 0xFFE14D);
    punkt->SetName("Checkpoint");
    auto* punktRenderer = punkt->GetComponent<MeshRenderer>();
    punktRenderer->material()->lit = false;
    punktRenderer->SetEnabled(false);
    auto* punktBox = punkt->AddComponent<BoxCollider>();
    punktBox->isTrigger = true;
    punktBox->size = {1.0f, 1.0f / kRingHeight, 1.0f};  // a metre high over the ring
    punktBox->SetEnabled(false);

    // The splash of jumping in: spray and a ring of foam at the bow.
    GameObject* water = GameObject::Create("Splash Water");
    water->transform()->SetPosition(kBoat + Vector3(0, 0, -3.6f));
    auto* spray = water->AddComponent<ParticleSystem>();
    spray->loop = false;
    spray->duration = 1.0f;
    spray->rateOverTime = 0.0f;
    spray->bursts = {{0.0f, 60}};
    spray->startSpeed = 5.0f;
    spray->gravityModifier = 1.0f;
    spray->startSize = 0.35f;
    spray->coneAngle = 35.0f;
    spray->startColor = Hex(0xE8F6FF);
    water->transform()->SetEulerAngles({-90, 0, 0});
    water->SetActive(false);
    GameObject* foam = GameObject::Create("Foam");
    foam->transform()->SetPosition(kBoat + Vector3(0, 0.02f, -3.6f));
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30.0f * Mathf::Deg2Rad;
        Part(foam->transform(), PT::Sphere, {1.0f * std::cos(a), 0, 1.0f * std::sin(a)}, {0.35f, 0.06f, 0.35f}, 0xFFFFFF);
    }
    foam->AddComponent<FoamRing>();
    foam->SetActive(false);

    // Sounds: the action music, the splash.
    GameObject* music = GameObject::Create("Action Music");
    auto* musicSource = music->AddComponent<AudioSource>();
    musicSource->clip = Tune("Storm Over The Bay", 128.0f, {0, 3, 5, -2}, 21);
    musicSource->loop = true;
    musicSource->playOnAwake = false;
    musicSource->volume = 0.45f;
    auto* jump = mard->AddComponent<AudioSource>();
    jump->clip = Splash();
    jump->playOnAwake = false;

    // Fades: black for the cuts, white for the plunge.
    GameObject* fade = flow::BuildStateFade("Cut Fade", 0x05070D, {{"Mtecucich 0 1", 0, 1, true, 1.6f}, {"Mtecucich 1", 0, 1, false, 1.6f}}, 20400);
    GameObject* blur = flow::BuildStateFade("Plunge Flash", 0xE8F6FF, {{"BlurEffect", 0, 0.85f, true, 0.8f}}, 20300);

    auto* cineCam = cine->AddComponent<Camera>();
    cineCam->fieldOfView = 55.0f;
    cineCam->depth = 2.0f;
    cineCam->farClipPlane = 800.0f;
    cine->AddComponent<StandInFor>()->player = mard;
    GameObject* rowCanvas = flow::ScreenCanvas("Rowing Canvas", 30);
    rowCanvas->transform()->SetParent(cine->transform(), false);
    GameObject* text3 = Card(rowCanvas, "Rowing Hint", "Row! Hold the boat by the rock so Diana can jump in", {0.5f, 0}, {-120, 200}, {860, 76});
    ui::Slider* slider = ui::UIBuilder::CreateSlider(rowCanvas, "Boat Gauge", Hex(0x37B36B));
    slider->interactable = false;
    ui::UIBuilder::Place(slider->gameObject(), {0.5f, 0}, {-120, 70}, {600, 40});
    Label(rowCanvas, "Gauge Label", "BOAT", 28, {0.5f, 0}, {-120, 120}, {300, 40}, 0xFFFFFF, true);
    auto* gauge = rowCanvas->AddComponent<NavjiSlider>();
    gauge->slider = slider;
    Ref<NavjiSlider> gaugeRef(gauge);
    RoundButton(rowCanvas, "Row Button", "ROW", {1, 0}, {-150, 100}, {220, 130}, 0xFF7F50, [gaugeRef] {
        if (NavjiSlider* g = gaugeRef.Get()) g->ButtonClicPlus();
    });
    dinghy->AddComponent<BoatOnGauge>()->gauge = gauge;
    dinghy->GetComponent<BoatOnGauge>()->nearRock = kRock + Vector3(-3.2f, 0, 3.2f);
    dinghy->GetComponent<BoatOnGauge>()->away = kRock + Vector3(-10.0f, 0, 10.0f);
    cine->SetActive(false);

    // The timelines of the gauge's two ends: the current wins, or the girl is in the boat.
    GameObject* ui = flow::ScreenCanvas("Intro Canvas", 12);
    GameObject* lost = GameObject::Create("Current Timeline");
    GameObject* lostCard = Card(ui, "Current Card", "The current took the boat! Swim back to the rock", {0.5f, 0.5f}, {0, 120}, {900, 90}, 0xE2504A);
    {
        auto asset = std::make_shared<TimelineAsset>();
        asset->AddActivation(lostCard, 0.0, 4.0);
        Ref<GameObject> self(lost);
        asset->AddSignal(4.0, "done", [self] {
            if (GameObject* g = self.Get()) g->SetActive(false);
        }, lost);
        lost->AddComponent<PlayableDirector>()->playableAsset = asset;
    }
    lostCard->SetActive(false);
    lost->SetActive(false);
    GameObject* won = GameObject::Create("Rescue Timeline");
    GameObject* wonCard = Card(ui, "Rescued Card", "Diana is safe!", {0.5f, 0.5f}, {0, 20}, {600, 90}, 0x37B36B);
    {
        auto asset = std::make_shared<TimelineAsset>();
        asset->AddActivation(wonCard, 1.0, 9.0);
        // The rowing is over: its button and gauge go a moment later.
        Ref<GameObject> rowing(rowCanvas);
        asset->AddSignal(2.0, "rowing over", [rowing] {
            if (GameObject* r = rowing.Get())
                for (const char* name : {"Row Button", "Boat Gauge", "Gauge Label"})
                    for (Transform* t : r->transform()->Children())
                        if (t->gameObject()->Name() == name) t->gameObject()->SetActive(false);
        }, won);
        won->AddComponent<PlayableDirector>()->playableAsset = asset;
    }
    wonCard->SetActive(false);
    won->SetActive(false);
    gauge->NavTimeLine = lost;
    gauge->CatEndTimeLine = won;

    // The girl's leap into the boat, switched on by the end.
    GameObject* prkvox = GameObject::Create("Girl Rescue");
    auto* leapAnimator = prkvox->AddComponent<Animator>();
    {
        auto c = std::make_shared<AnimatorController>();
        c->AddState(c->AddLayer("Base"), "Leap", 1.0f, false);
        leapAnimator->SetController(c);
    }
    leapAnimator->SetEnabled(false);
    auto* leap = prkvox->AddComponent<LeapIntoBoat>();
    leap->girl = girl;
    leap->boat = dinghy;

    // The HUD: the countdown, the hint, the start button, the ends.
    // What the walk needs on screen: the sticks and the hint, shown once the player stands up.
    GameObject* walkHud = ui::UIBuilder::CreateObject(p.canvas, "Walk HUD");
    ui::RectOf(walkHud)->Stretch();
    p.controls->transform()->SetParent(walkHud->transform(), false);
    Card(walkHud, "Swim Hint", "Jump in and swim to the rock!", {0.5f, 1}, {0, -150}, {620, 70});
    GameObject* timeText = ui::UIBuilder::CreateObject(ui, "Countdown");
    ui::UIBuilder::Place(timeText, {0.5f, 1}, {0, -60}, {220, 90});
    ui::Image* backing = ui::UIBuilder::CreateImage(timeText, "Countdown Backing", Hex(0x1A2333, 0.55f));
    backing->cornerRadius = 40.0f;
    backing->raycastTarget = false;
    ui::RectOf(backing->gameObject())->Stretch();
    ui::Text* count = Label(timeText, "Countdown Text", "100", 64, {0.5f, 0.5f}, {0, 0}, {220, 90}, 0xFFFFFF, true);
    {
        auto c = std::make_shared<AnimatorController>();
        const int l = c->AddLayer("Base");
        c->AddState(l, "Idle", 1.0f, true);
        c->AddState(l, "Time Anim", 1.0f, true);
        c->SetDefaultState(l, "Idle");
        count->gameObject()->AddComponent<Animator>()->SetController(c);
        auto* look = count->gameObject()->AddComponent<CountdownLook>();
        look->label = count;
        look->backing = backing;
    }
    GameObject* text2 = Card(ui, "Story Hint", "Diana is stuck on the rock! Reach her before the time runs out", {0.5f, 1}, {0, -250}, {980, 90});
    text2->SetActive(false);

    auto* story = GameObject::Create("Story")->AddComponent<GameStart1>();
    Ref<GameStart1> storyRef(story);
    ui::Button* start = RoundButton(ui, "Start Button", "START", {0.5f, 0}, {0, 140}, {300, 110}, 0x37B36B, [storyRef] {
        if (GameStart1* s = storyRef.Get()) s->func1();
    });
    start->gameObject()->SetActive(false);
    GameObject* failed = Card(ui, "Mission Failed", "MISSION FAILED", {0.5f, 0.5f}, {0, 60}, {640, 150}, 0xE2504A);
    RoundButton(failed, "Retry Button", "TRY AGAIN", {0.5f, 0}, {0, -70}, {300, 90}, 0xFF7F50, [storyRef] {
        if (GameStart1* s = storyRef.Get()) s->func13();
    });
    failed->SetActive(false);
    ui::Button* street = RoundButton(ui, "Go To The Street", "GO TO THE STREET", {0.5f, 0}, {0, 150}, {460, 110}, 0x37B36B, [storyRef] {
        if (GameStart1* s = storyRef.Get()) {
            s->SaveNextScene();
            s->func11();
        }
    });
    street->gameObject()->SetActive(false);

    story->ui = p.canvas;
    story->MyPivot = mard;
    story->MardCam = camObject;
    story->Button = walkHud;
    story->Box = dinghy;
    story->Mard = mard;
    story->Water = water;
    story->Girl = girl;
    story->AudioJlmp = jump;
    story->Buttonskizb = start->gameObject();
    story->WaterEffect = foam;
    story->ActionMusic = music;
    story->GirlPrkvox = prkvox;
    story->mutbaceffect = fade->GetComponent<Animator>();
    story->BlurEffect = blur->GetComponent<Animator>();
    story->Text2 = text2;
    story->Text3 = text3;
    story->Punkt2 = punkt;
    story->Target = girl;
    story->Gotostreet = street->gameObject();
    story->MissionFailed = failed;
    story->CineCam = cine;
    story->timeText = timeText;

    // The volumes: the bow (jump), the sea (swim), the rock (the rescue).
    auto volume = [&](const char* name, const Vector3& at, const Vector3& size, int trg) {
        GameObject* v = flow::TriggerVolume(world, name, at, size);
        v->AddComponent<GameStart1>()->trgNumber = trg;
        return v;
    };
    volume("Jump Point", kBoat + Vector3(0, kDeck + 0.9f, -2.1f), {1.9f, 1.8f, 0.6f}, 1);
    // The sea to swim in begins past the bow, so the bow's volume is left before it is entered.
    constexpr float kSeaNear = -3.3f, kSeaFar = -190.0f;
    volume("Sea", {0, (kSeabed + 0.3f) * 0.5f, (kSeaNear + kSeaFar) * 0.5f}, {600, 0.3f - kSeabed, kSeaNear - kSeaFar}, 2);
    GameObject* rescue = volume("Rock Landing", kRock + Vector3(-3.2f, 0, 3.2f), {4.5f, 3, 4.5f}, 3);
    story->boxCol = rescue->GetComponent<BoxCollider>();
}

void RegisterIntroScene() {
    SceneRegistry::Register("Startgame", [](Scene&) { BuildIntro(); });
}

}  // namespace content::onfoot
