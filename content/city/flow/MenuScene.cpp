/*
 * Builds the main menu out of primitives and UI parts each time the "Menu" scene is loaded. The
 * night's materials and templates are registered by name first, then come the day light, the town,
 * the camera, the panel, the timeline and the music. The town is built in its day look; no branch
 * here chooses the night. MenuStartSave gets its references last, among them the wall and leaf
 * renderers that BuildTown collected in Town, while StartNewGame gets the panel and an animator.
 * The buttons made here only pass clicks on to components that sit on the panel.
 */
#include "content/city/flow/MenuScene.h"

#include <cmath>

#include "city/WalletView.h"
#include "city/flow/MenuStartSave.h"
#include "city/flow/PlayButton.h"
#include "city/flow/StartNewGame.h"
#include "content/Outdoors.h"
#include "content/StartUp.h"
#include "content/city/flow/FlowKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/kits/CameraBrain.h"
#include "platform/kits/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "services/AdsReward.h"
#include "services/MyAd.h"

namespace content::flow {

using namespace engine;

namespace {

// The town's facades by day, in the city's bright palette.
constexpr unsigned kFacades[] = {0xFFD8A8, 0xFFB5B5, 0xBFE3FF, 0xFFF1A8, 0xC8F0D0, 0xF3C8FF, 0xFFFFFF, 0xFFC98F};
// Both palettes are indexed by a running counter, with modulo 8 for the walls and modulo 4 for the
// roofs. A change in the number of colours needs the matching modulo in Building: a shorter array
// would be read past its end, and added colours would not be used.
constexpr unsigned kRoofs[] = {0xE26D5A, 0xD9825B, 0x5E87C9, 0xE0A84B};

// The night's looks, by the names the menu loads them with.
void RegisterNightResources() {
    // Every registration here is guarded by its name, since this runs again with each load of the
    // menu. The names are lookup keys, so their spelling, even the capitals in "NIghtTheme", has
    // to stay as it is.
    if (!Resources::MaterialExists("_materialOne")) {
        Resources::RegisterMaterial("_materialOne", [] {
            auto sky = Material::Create("_materialOne");
            sky->SetColor("_SkyTint", Hex(0x0E1640));
            sky->SetColor("_HorizonColor", Hex(0x5A4A8C));
            sky->SetColor("_GroundColor", Hex(0x1A1E33));
            return sky;
        });
    }
    if (!Resources::MaterialExists("building Night"))
        Resources::RegisterMaterial("building Night", [] { return Material::Create("building Night", Hex(0x4A5578)); });
    if (!Resources::MaterialExists("Tree 2"))
        Resources::RegisterMaterial("Tree 2", [] { return Material::Create("Tree 2", Hex(0x1F5A46)); });
    // Stars and the moon over the bay.
    if (!Templates::Exists("NIghtTheme")) {
        Templates::Register("NIghtTheme", [](GameObject& root) {
            Transform* t = root.transform();
            auto moon = Material::Create("Moon", Hex(0xFFF8DC));
            moon->lit = false;
            Primitives::AddPart(t, PrimitiveType::Sphere, {-60, 70, 230}, Vector3(14), moon);
            auto star = Material::Create("Star", Hex(0xFFFFFF));
            star->lit = false;
            // A fixed seed gives the same sky each time. The 32-bit multiply wraps, and the shift
            // keeps the top 12 bits, 0 to 4095, which the division turns into a fraction below 1.
            // So x runs from -250 up to 250 and y from 40 up to 130. The first step from 7 gives
            // 1025555898, whose top bits are 978, and x becomes 978 / 4096 * 500 - 250, about
            // -130.6.
            std::uint32_t seed = 7;
            for (int i = 0; i < 60; ++i) {
                seed = seed * 1664525u + 1013904223u;
                const float x = static_cast<float>(seed >> 20) / 4096.0f * 500.0f - 250.0f;
                seed = seed * 1664525u + 1013904223u;
                const float y = 40.0f + static_cast<float>(seed >> 20) / 4096.0f * 90.0f;
                Primitives::AddPart(t, PrimitiveType::Sphere, {x, y, 240}, Vector3(1.1f), star);
            }
        });
    }
    // A warm lamp over the promenade.
    if (!Templates::Exists("Point Light")) {
        Templates::Register("Point Light", [](GameObject& root) {
            root.transform()->SetPosition({0, 9, 34});
            auto* light = root.AddComponent<Light>();
            light->type = LightType::Point;
            light->range = 60.0f;
            light->intensity = 1.6f;
            light->color = Hex(0xFFC77A);
        });
    }
    // The narrated prologue of the first visit: a low voice-like murmur under the intro.
    if (!Templates::Exists("Audio Source Naxaban")) {
        Templates::Register("Audio Source Naxaban", [](GameObject& root) {
            auto* voice = root.AddComponent<AudioSource>();
            voice->clip = Tune("Prologue", 60.0f, {-12, -7, -9, -5}, 9);
            voice->volume = 0.6f;
            voice->playOnAwake = true;
        });
    }
}

// The renderers that BuildMenu hands to MenuStartSave: the walls of the buildings and the leaves
// of the palms. Roofs, windows and trunks are left out, so work done on these two lists does not
// reach them.
struct Town {
    std::vector<Ref<MeshRenderer>> buildings, palms;
};

void Building(Transform* parent, Town& town, float x, float z, float w, float d, float h, int look) {
    GameObject* b = Box(parent, "Building", {x, h * 0.5f, z}, {w, h, d}, kFacades[look % 8]);
    town.buildings.emplace_back(b->GetComponent<MeshRenderer>());
    Box(parent, "Roof", {x, h + 0.3f, z}, {w + 0.6f, 0.6f, d + 0.6f}, kRoofs[look % 4]);
    // Windows in rows on the face towards the bay; unlit, so they read as lit at night too.
    const int floors = std::max(1, static_cast<int>(h / 3.2f));
    // Rows are 3.2 apart and columns share the width evenly, with at least one of each. A wall 13
    // wide and 15 high gets 15 / 3.2 = 4 rows, at 1.8, 5.0, 8.2 and 11.4, and 13 / 3.0 = 4 columns
    // of 3.25, the first centred 1.625 in from the edge.
    const int across = std::max(1, static_cast<int>(w / 3.0f));
    for (int f = 0; f < floors; ++f)
        for (int a = 0; a < across; ++a) {
            GameObject* win = Box(parent, "Window", {x - w * 0.5f + (static_cast<float>(a) + 0.5f) * w / static_cast<float>(across),
                                                    1.8f + static_cast<float>(f) * 3.2f, z - d * 0.5f - 0.05f},
                                  {1.1f, 1.4f, 0.1f}, 0xFFF0BA);
            win->GetComponent<MeshRenderer>()->material()->lit = false;
            win->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
        }
}

void Palm(Transform* parent, Town& town, float x, float z, float lean) {
    GameObject* palm = GameObject::Create("Palm", parent);
    palm->transform()->SetLocalPosition({x, 0, z});
    Transform* t = palm->transform();
    Part(t, PrimitiveType::Cylinder, {0, 3, 0}, {0.5f, 3.0f, 0.5f}, 0x9C7350, {0, 0, lean});
    // A positive lean tips the trunk towards negative x, hence the minus sign: a lean of 8 degrees
    // moves the crown to about -0.84, and one of -6 to about 0.63.
    const float topX = -std::sin(lean * 3.14159f / 180.0f) * 6.0f;
    // Six leaves 60 degrees apart close the circle. The yaw of -a turns each leaf's long side
    // outwards, along the direction of its own offset.
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 60.0f;
        GameObject* leaf = Part(t, PrimitiveType::Sphere,
                                {topX + 1.6f * std::cos(a * 3.14159f / 180.0f), 6.0f, 1.6f * std::sin(a * 3.14159f / 180.0f)},
                                {3.4f, 0.35f, 1.1f}, 0x49B35E, {0, -a, -18});
        town.palms.emplace_back(leaf->GetComponent<MeshRenderer>());
    }
}

// Lays the ground out as strips along z, from the sea in front to the hillside behind. Some strips
// overlap, so their tops differ in height: the beach's top at -0.05 covers the sea's at -0.3, and
// the road's at 0.17 covers the hillside's at 0.1. Keep the tops apart when moving a strip, or the
// overlap will flicker.
void BuildTown(Town& town) {
    Transform* world = GameObject::Create("Town")->transform();
    // The bay: the sea, the beach, the promenade and the road, then the town rising behind.
    auto sea = Box(world, "Sea", {0, -0.4f, -20}, {600, 0.2f, 120}, 0x3FA7D6);
    (void)sea;
    Box(world, "Beach", {0, -0.2f, 24}, {600, 0.3f, 28}, 0xF3DFAE);
    Box(world, "Promenade", {0, 0.0f, 42}, {600, 0.3f, 8}, 0xE9E4DA);
    Box(world, "Road", {0, 0.02f, 50}, {600, 0.3f, 8}, 0x8C93A0);
    for (int i = -14; i <= 14; ++i) Box(world, "Lane Mark", {static_cast<float>(i) * 10.0f, 0.2f, 50}, {4, 0.05f, 0.3f}, 0xFFFFFF);
    Box(world, "Hillside", {0, -0.1f, 140}, {600, 0.4f, 180}, 0x9FD88E);
    int look = 0;
    for (int row = 0; row < 4; ++row) {
        const float z = 62.0f + static_cast<float>(row) * 22.0f;
        for (int i = -6; i <= 6; ++i) {
            // The remainder picks a width of 10, 13 or 16, which leaves a gap between neighbours
            // at the spacing of 20; the 20 added inside keeps the sum positive for negative i. Odd
            // rows are shifted by 6, so their houses show between those in front.
            const float w = 10.0f + static_cast<float>((i + row * 3 + 20) % 3) * 3.0f;
            const float h = 7.0f + static_cast<float>((i * 7 + row * 5 + 40) % 5) * 4.0f + static_cast<float>(row) * 3.0f;
            Building(world, town, static_cast<float>(i) * 20.0f + (row % 2 ? 6.0f : 0.0f), z, w, 12.0f, h, look++);
        }
    }
    // The palms stand at 37, on the last of the beach before the promenade starts at 38. For odd i
    // the remainder is 1 or -1, and both count as true, so the lean goes on alternating across
    // zero.
    for (int i = -7; i <= 7; ++i) Palm(world, town, static_cast<float>(i) * 17.0f + 4.0f, 37.0f, i % 2 ? 8.0f : -6.0f);
    // A sailing boat on the bay and a lighthouse on the point.
    GameObject* boat = GameObject::Create("Boat", world);
    boat->transform()->SetLocalPosition({-30, 0, 2});
    Part(boat->transform(), PrimitiveType::Cube, {0, 0.4f, 0}, {8, 1.2f, 2.6f}, 0xFFFFFF);
    Part(boat->transform(), PrimitiveType::Cylinder, {0, 4, 0}, {0.25f, 3.5f, 0.25f}, 0x9C7350);
    Part(boat->transform(), PrimitiveType::Cube, {1.5f, 4.5f, 0}, {3, 5, 0.1f}, 0xFF8FB1, {0, 0, -8});
    GameObject* house = GameObject::Create("Lighthouse", world);
    house->transform()->SetLocalPosition({70, 0, 14});
    for (int i = 0; i < 4; ++i)
        Part(house->transform(), PrimitiveType::Cylinder, {0, 2.5f + static_cast<float>(i) * 5.0f, 0},
             {3.2f - static_cast<float>(i) * 0.3f, 2.5f, 3.2f - static_cast<float>(i) * 0.3f}, i % 2 ? 0xE2504A : 0xFFFFFF);
}

void BuildPanel(GameObject* canvas, MenuStartSave& menu, StartNewGame& newGame) {
    // The main panel: the game's name, the play button, the wallet, the money button.
    GameObject* panel = ui::UIBuilder::CreateObject(canvas, "Main Panel");
    ui::RectOf(panel)->Stretch();
    ui::Image* card = ui::UIBuilder::CreateImage(panel, "Title Card", Hex(0xFFFFFF, 0.85f));
    card->cornerRadius = 36.0f;
    card->raycastTarget = false;
    ui::UIBuilder::Place(card->gameObject(), {0.5f, 1.0f}, {0, -110}, {620, 160});
    Label(card->gameObject(), "Game Title", "SORVIK", 88, {0.5f, 0.5f}, {0, 18}, {600, 100}, 0xFF7F50, true);
    Label(card->gameObject(), "Tag Line", "a seaside town to explore", 28, {0.5f, 0.5f}, {0, -48}, {600, 40});
    // The component sits on the panel and the button only forwards to it. The handlers here hold a
    // Ref and test it on every click, so a click after the component is gone does nothing.
    auto* play = panel->AddComponent<PlayButton>();
    Ref<PlayButton> playRef(play);
    RoundButton(panel, "PlayButton", "PLAY", {0.5f, 0.0f}, {0, 150}, {320, 110}, 0x37B36B, [playRef] {
        if (PlayButton* p = playRef.Get()) p->Click();
    });
    // The wallet, top left.
    WalletLabel(panel);
    // Coins for a watched video.
    auto* reward = panel->AddComponent<AdsReward>();
    Ref<AdsReward> rewardRef(reward);
    RoundButton(panel, "MoneyButton", "+300 VIDEO", {0, 1}, {130, -125}, {200, 58}, 0xFFB347, [rewardRef] {
        if (AdsReward* r = rewardRef.Get()) r->ShowAds();
    });
    // The promotion: a badge that starts to pulse 20 s in, until it is acknowledged once.
    GameObject* promo = ui::UIBuilder::CreateObject(panel, "Promotion");
    ui::UIBuilder::Place(promo, {1, 1}, {-150, -70}, {240, 90});
    ui::Image* badge = ui::UIBuilder::CreateImage(promo, "Badge", Hex(0xB08CFF));
    badge->cornerRadius = 45.0f;
    ui::RectOf(badge->gameObject())->Stretch();
    Label(promo, "Promo Text", "NEW: CAT HOSPITAL!", 22, {0.5f, 0.5f}, {0, 0}, {230, 60}, 0xFFFFFF, true);
    auto controller = std::make_shared<AnimatorController>();
    const int layer = controller->AddLayer("Base");
    controller->AddState(layer, "Pulse", 0.8f, true);
    auto* promoAnim = promo->AddComponent<Animator>();
    promoAnim->SetController(controller);
    promoAnim->SetEnabled(false);
    auto* myAd = panel->AddComponent<MyAd>();
    myAd->MyAdsTrue = promo;
    Ref<MyAd> adRef(myAd);
    promo->AddComponent<ui::Button>()->onClick.AddListener([adRef] {
        if (MyAd* a = adRef.Get()) a->ad();
    });
    newGame.mainPanel = panel;
    (void)menu;
}

// The first visit's wait: "A new story begins" over the bay while the prologue plays.
GameObject* BuildNewGameBanner(GameObject* canvas) {
    GameObject* banner = ui::UIBuilder::CreateObject(canvas, "New Game");
    ui::RectOf(banner)->Stretch();
    Label(banner, "New Game Text", "A new story begins...", 48, {0.5f, 0.5f}, {0, 0}, {900, 80}, 0xFFFFFF, true);
    return banner;
}

void BuildMenu() {
    RegisterNightResources();
    OutdoorLook day;
    day.sunEuler = {42, 15, 0};
    day.sunIntensity = 0.8f;
    LightOutdoors(day);
    Town town;
    BuildTown(town);

    Camera* cam = ViewCamera({0, 34, -34}, {0, 8, 60}, 55.0f);
    GameObject* camObject = cam->gameObject();
    // The intro's camera path ends on this view; the brain shows it.
    GameObject* vcamObject = GameObject::Create("Menu View");
    // The virtual camera copies the pose and the field of view of the real one, so the picture
    // does not jump when the brain takes over. Change the 55 in both places.
    vcamObject->transform()->SetPosition(camObject->transform()->Position());
    vcamObject->transform()->SetRotation(camObject->transform()->Rotation());
    vcamObject->AddComponent<VirtualCamera>()->fieldOfView = 55.0f;
    camObject->AddComponent<CameraBrain>();

    // The sun's glow over the sea, shown by day.
    GameObject* sunEffect = GameObject::Create("Sun Effect");
    auto glow = Material::Create("Sun Glow", Hex(0xFFF1B0));
    glow->lit = false;
    Primitives::AddPart(sunEffect->transform(), PrimitiveType::Sphere, {80, 60, 240}, Vector3(22), glow);
    GameObject* stop = GameObject::Create("Stop");
    stop->SetTag("Stop");

    GameObject* fade = BuildFade();
    GameObject* canvas = ScreenCanvas("Menu Canvas", 10);
    auto* menu = camObject->AddComponent<MenuStartSave>();
    auto* newGame = canvas->AddComponent<StartNewGame>();
    BuildPanel(canvas, *menu, *newGame);
    GameObject* banner = BuildNewGameBanner(canvas);
    banner->SetActive(false);

    // The menu's timeline: the banner for the first 15 s (the new game's wait), the boat's bell.
    auto timelineAsset = std::make_shared<TimelineAsset>();
    timelineAsset->duration = 20.0;
    // The banner's time is tied to the constant in MenuStartSave, so the two stay in step if the
    // skip point is moved.
    timelineAsset->AddActivation(banner, 1.0, MenuStartSave::kTimelineSkip);
    auto* director = camObject->AddComponent<PlayableDirector>();
    director->playableAsset = timelineAsset;
    // New-game animation: its state on the banner's own animator.
    auto newGameController = std::make_shared<AnimatorController>();
    const int layer = newGameController->AddLayer("Base");
    newGameController->AddState(layer, "Idle", 1.0f, true);
    newGameController->AddState(layer, "NewGame", 15.0f, false);
    // The animator is on the canvas because the banner starts inactive, and an animator on the
    // banner would not run until it is shown.
    auto* bannerAnimator = canvas->AddComponent<Animator>();
    bannerAnimator->SetController(newGameController);
    newGame->animator = bannerAnimator;

    auto* music = camObject->AddComponent<AudioSource>();
    music->clip = Tune("Harbour Evening", 90.0f, {0, 7, 9, 5}, 4);
    music->loop = true;
    music->bus = AudioBus::Music;
    music->playOnAwake = false;
    music->volume = 0.5f;

    menu->timeline = director;
    menu->Anim = fade->GetComponent<Animator>();
    menu->Shenqer = town.buildings;
    menu->Palmeq = town.palms;
    // Lights of other kinds are passed over, and with more than one directional light the last one
    // found is kept. The search has to come after LightOutdoors, which sets up the sun.
    for (Light* l : FindObjectsOfType<Light>())
        if (l->type == LightType::Directional) menu->DirectionLight = l;
    menu->BG_Music = music;
    menu->SunEffect = sunEffect;
}

}  // namespace

void RegisterMenuScene() {
    SceneRegistry::Register("Menu", [](Scene&) { BuildMenu(); });
}

}  // namespace content::flow
