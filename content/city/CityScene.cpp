#include "content/city/CityScene.h"

#include <tuple>

#include "city/ambience/CamInstant.h"
#include "city/ambience/ClickButton.h"
#include "city/ambience/GlobalAudio.h"
#include "city/ambience/LightNightTimer1.h"
#include "city/ambience/Map.h"
#include "city/ambience/MapMover.h"
#include "city/ambience/RandomMusic.h"
#include "content/ServicesContent.h"
#include "content/city/CityBase.h"
#include "content/city/CityDebug.h"
#include "content/city/CityDriving.h"
#include "content/city/CityMapPicture.h"
#include "content/city/CityMovers.h"
#include "content/city/CityPalette.h"
#include "content/city/CityParts.h"
#include "content/city/CityResources.h"
#include "content/city/DistrictLabel.h"
#include "content/city/FairgroundContent.h"
#include "content/city/HospitalDoor.h"
#include "content/city/NightSun.h"
#include "content/city/StreamedGroup.h"
#include "content/city/flow/CityFlowParts.h"
#include "content/city/onfoot/CityOnFoot.h"
#include "content/city/shops/ShopsInCity.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/StaticBatch.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIBuilder.h"

namespace content::city {
using namespace engine;
namespace {

// The sun's strength by day; ambient light by day, at dusk and at night.
constexpr float kSunIntensity = 0.42f;
const Color kDayAmbient = Hex(0xC4C9D6), kDuskAmbient = Hex(0xB08A86), kNightAmbient = Hex(0x2E3A66);

StaticBatch* Batch(const char* name, std::shared_ptr<const StaticGeometry> g, Renderer* host) {
    GameObject* go = GameObject::Create(name);
    auto* batch = go->AddComponent<StaticBatch>();
    batch->SetGeometry(std::move(g));
    batch->slotSource = host;
    return batch;
}

// The ground to walk and drive on: the terraces, slopes, the beach and the pier's deck, in tiles
// small enough for the physics to stay exact.
void GroundColliders(const CityLayout& l) {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> t;
    for (const GroundPiece& g : l.ground) {
        for (float x = g.area.x0; x < g.area.x1 - 0.01f; x += 200) {
            const float x1 = std::min(g.area.x1, x + 200);
            for (float z = g.area.z0; z < g.area.z1 - 0.01f; z += 200) {
                const float z1 = std::min(g.area.z1, z + 200);
                const auto base = static_cast<std::uint32_t>(v.size());
                v.push_back({x, g.HeightAt(x, z), z});
                v.push_back({x1, g.HeightAt(x1, z), z});
                v.push_back({x1, g.HeightAt(x1, z1), z1});
                v.push_back({x, g.HeightAt(x, z1), z1});
                t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
        }
    }
    GameObject* ground = GameObject::Create("Ground Collider");
    ground->AddComponent<MeshCollider>()->SetMesh(std::move(v), std::move(t));
}

void Zones(const CityLayout& l) {
    GameObject* holder = GameObject::Create("Streaming Zones");
    for (const StreamGroup& g : l.groups) {
        GameObject* zone = GameObject::Create("Zone " + g.resource, holder->transform());
        const Vector2 c = g.zone.Centre();
        zone->transform()->SetPosition({c.x, 20, c.y});
        auto* box = zone->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {g.zone.Width(), 700, g.zone.Depth()};
        zone->AddComponent<CamInstant>()->trgNumber = g.trgNumber;
    }
}

// The player on foot (tagged "dambul", what scripts steer) with its orbit camera, the main one,
// the helicopter on its pad by the square, the on-screen controls and the pause menu.
Camera* OnFoot(const CityLayout& l) {
    const Anchor& spawn = *l.FindAnchor(CityLayout::kSpawn);
    const Anchor& pad = *l.FindAnchor(CityLayout::kHelipad);
    onfoot::CityOnFootSetup setup;
    setup.spawn = spawn.position + Vector3(0, 0.05f, 0);
    setup.spawnYaw = spawn.yaw;
    setup.helipad = pad.position;
    setup.helipadYaw = pad.yaw;
    Camera* cam = onfoot::BuildCityOnFoot(setup).camera;
    // The far clip of the best device tier; lower tiers bring it in.
    cam->farClipPlane = 1500;
    cam->layerCullDistances[static_cast<std::size_t>(PropsLayer())] = kPropsCullDistance;
    // The probe the streaming zones feel, carried with the camera; the orbit camera's own sphere
    // cast must not take it for a wall.
    GameObject* probe = GameObject::Create("Streaming Probe", cam->transform());
    probe->SetTag("Instance");
    probe->SetLayer(LayerMask::IgnoreRaycast);
    probe->transform()->SetLocalPosition({0, 0, 0});
    probe->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* body = probe->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    return cam;
}

Light* Sun(CityLook look) {
    GameObject* go = GameObject::Create("Directional Light");
    auto* sun = go->AddComponent<Light>();
    sun->color = Hex(0xFFF2DE);
    sun->intensity = look == CityLook::Night ? 0.18f : kSunIntensity;
    sun->shadows = LightShadows::Hard;
    go->transform()->SetEulerAngles({look == CityLook::Night ? 154.5f : 117.9f, 142.6f, 0});
    return sun;
}

void Audio() {
    GameObject* go = GameObject::Create("Global Audio");
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    go->AddComponent<GlobalAudio>()->clickClip = SoundBank::Get("click");
    // The sea and the gulls, quietly, all the time.
    GameObject* ambience = GameObject::Create("Ambience");
    auto* waves = ambience->AddComponent<AudioSource>();
    waves->clip = SoundBank::Get("waves");
    waves->loop = true;
    waves->volume = 0.35f;
    // The car radio, silent until a car turns it on.
    GameObject* radio = GameObject::Create("Car Radio");
    radio->SetTag("CarMusic");
    auto* music = radio->AddComponent<AudioSource>();
    music->playOnAwake = false;
    music->bus = AudioBus::Music;
    music->volume = 0.6f;
    radio->AddComponent<RandomMusic>()->clips = {SoundBank::Get("music1"), SoundBank::Get("music2"), SoundBank::Get("music3")};
}

void Hud(const CityLayout& l, CityLook look) {
    namespace ui = engine::ui;
    ui::Canvas* canvas = ui::UIBuilder::CreateCanvas("City Canvas", 5);
    GameObject* game = ui::UIBuilder::CreateObject(canvas->gameObject(), "Game Panel");
    ui::RectOf(game)->Stretch();
    ui::Button* mapButton = ui::UIBuilder::CreateButton(game, "MapButton", "MAP", Hex(0x3C8DDE));
    ui::UIBuilder::Place(mapButton->gameObject(), {1, 1}, {-250, -60}, {170, 70});  // left of the settings button
    mapButton->gameObject()->AddComponent<ClickButton>();
    ui::Text* where = ui::UIBuilder::CreateText(game, "District", "", 30, Color(1), UITextAlign::MiddleLeft);
    where->bold = true;
    ui::UIBuilder::Place(where->gameObject(), {0, 1}, {470, -50}, {340, 50});  // right of the wallet
    game->AddComponent<DistrictLabel>()->label = where;
    GameObject* map = BuildMapPanel(canvas->gameObject(), l);
    ui::Button* close = ui::UIBuilder::CreateButton(map, "CloseMap", "CLOSE", Hex(0xE8505B));
    ui::UIBuilder::Place(close->gameObject(), {1, 1}, {-250, -60}, {170, 70});
    close->gameObject()->AddComponent<ClickButton>();
    for (const auto& [name, label, factor, y] : {std::tuple{"ZoomIn", "+", 1.4f, 0.0f}, std::tuple{"ZoomOut", "-", 1.0f / 1.4f, -90.0f}}) {
        ui::Button* zoom = ui::UIBuilder::CreateButton(map, name, label, Hex(0x3C8DDE));
        ui::UIBuilder::Place(zoom->gameObject(), {1, 0.5f}, {-70, 45 + y}, {80, 80});
        auto* mover = map->GetComponent<MapMover>();
        const float f = factor;
        zoom->onClick.AddListener([mover, f] { mover->ZoomBy(f); });
        zoom->gameObject()->AddComponent<ClickButton>();
    }
    auto* toggle = canvas->gameObject()->AddComponent<Map>();
    toggle->mapPanel = map;
    toggle->gamePanel = game;
    toggle->moveMap = map->GetComponent<MapMover>();
    mapButton->onClick.AddListener([toggle] { toggle->Open(true); });
    close->onClick.AddListener([toggle] { toggle->Open(false); });
    // The hospital's door, and the button that shows near it (by day: at night its loader has no
    // scene after "City Night" to take).
    if (look == CityLook::Day) {
        ui::Button* enter = ui::UIBuilder::CreateButton(game, "HospitalButton", "ENTER HOSPITAL", Hex(0xFF8FB1));
        ui::UIBuilder::Place(enter->gameObject(), {0.5f, 0}, {0, 60}, {380, 90});
        enter->gameObject()->AddComponent<ClickButton>();
        GameObject* door = GameObject::Create("Hospital Door");
        door->transform()->SetPosition(l.FindAnchor(CityLayout::kHospitalEntrance)->position);
        auto* box = door->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {8, 3, 2};
        box->center = {0, 1.5f, 0};
        door->AddComponent<HospitalDoor>()->button = enter->gameObject();
    }
}

// The flow's pieces (the device tier, which also brings the night's extra lights, the return
// placement, the intro, the wallet, the hospital's cross-promotion) and the four entrances, each
// door on the front of its building.
void FlowParts(const CityLayout& l) {
    flow::CityFlowAnchors anchors;
    // The prompt's volume lies 3 m to -z of this point; the hospital's door faces +z, so the point
    // goes 8 m out and the volume lies between the forecourt and the door's own volume.
    anchors.hospitalDoor = l.FindAnchor(CityLayout::kHospitalEntrance)->position + Vector3(0, 0, 8);
    for (flow::CityDoor door : flow::EntranceDoors({}, {}, {}, {})) {
        const Building* front = l.FindBuilding(door.level);
        if (!front) {
            Log::Warning("[City]: no building for the entrance " + door.level);
            continue;
        }
        // A flow door faces its local -z; a building's front is its local +z. The door stands a
        // hand's width out from the wall, on the forecourt.
        door.at = front->base + Quat::Euler(0, front->yaw, 0) * Vector3(0, 0, front->size.z * 0.5f + 0.2f);
        door.yaw = front->yaw + 180.0f;
        anchors.doors.push_back(door);
    }
    flow::BuildCityFlowParts(anchors);
}

}  // namespace

void BuildCity(Scene& scene, CityLook look) {
    RegisterCityResources();
    const CityLayout& l = CityLayout::Get();
    const CityBaseGeometry& base = BaseGeometry();
    CityObjects::completeInstances.fill(0);

    // Light and air: a clear sky over the sea, fog only far out where the far clip ends.
    RenderSettings::Reset();
    const bool night = look == CityLook::Night;
    RenderSettings::skybox = Resources::LoadMaterial(night ? kSkyNight : kSkyDay);
    RenderSettings::ambientLight = night ? kNightAmbient : kDayAmbient;
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = night ? Hex(0x27345F) : Hex(0xD3F0FF);
    RenderSettings::fogStartDistance = 650;
    RenderSettings::fogEndDistance = 1450;
    QualitySettings::shadows = ShadowQuality::HardOnly;
    QualitySettings::shadowDistance = 150;
    RenderSettings::shadowPlaneHeight = 20.0f;  // the town's terrace
    Light* sun = Sun(look);

    // The renderer that holds the palette: every static batch of the city takes it from here.
    const MaterialPtr palette = Resources::LoadMaterial(night ? kBuildingNight : kBuildingDay);
    StaticBatch* host = Batch(kPaletteHost, base.props, nullptr);
    host->SetSharedMaterials({palette, palette});
    CityObjects::paletteHost = host;
    Batch("City Streets", base.streets, host);
    Batch("City Terrain", base.terrain, host)->shadowCastingMode = ShadowCastingMode::Off;
    for (std::size_t i = 0; i < base.standIns.size(); ++i) {
        StaticBatch* far = Batch("", base.standIns[i], host);
        far->gameObject()->SetName(StandInName(l.groups[i].resource));
        far->shadowCastingMode = ShadowCastingMode::Off;
        CityObjects::standIns[i] = far->gameObject();
    }
    GroundColliders(l);
    Zones(l);

    // The night lights: lamps that light the people and cars near the start, and the moonlight.
    GameObject* lights = GameObject::Create("Night Lights");
    auto* moon = lights->AddComponent<NightSun>();
    moon->sun = sun;
    moon->dayIntensity = kSunIntensity;
    for (const Vector3 at : {Vector3{1050, 26, 945}, Vector3{1110, 26, 975}, Vector3{1000, 26, 1100}, Vector3{1150, 26, 1105}}) {
        GameObject* lamp = Instantiate(Template("Point Light"), at, Quat::identity, lights->transform());
        (void)lamp;
    }
    if (!night) {
        auto* cycle = host->gameObject()->AddComponent<LightNightTimer1>();
        cycle->Light = lights;
        cycle->Light1 = sun;
        cycle->skyBalus = Resources::LoadMaterial(kSkyDay);
        cycle->skyMayramut = Resources::LoadMaterial(kSkyDusk);
        cycle->skyNight = Resources::LoadMaterial(kSkyNight);
        cycle->Shenq = Resources::LoadMaterial(kBuildingDay);
        cycle->theNewMaterial = Resources::LoadMaterial(kBuildingNight);
        cycle->startcolor = kDuskAmbient;
        cycle->endcolor = kNightAmbient;
        cycle->cerekcolor = kDayAmbient;
    }

    Camera* camera = OnFoot(l);
    Audio();
    Hud(l, look);
    // The review panel, the graphics settings and their colour effects on the camera.
    PlaceServices(camera->gameObject());
    GameObject::Create("City Debug")->AddComponent<CityDebug>();
    FlowParts(l);
    BuildCityParts(scene, l, look);
    // The garage and the wardrobe behind the garage's door on the Boulevard; last, so that every
    // screen canvas (the HUD's, the parts') hides while a shop is open.
    const Anchor& garage = *l.FindAnchor(CityLayout::kGarage);
    PlaceShopsInCity(garage.position, garage.yaw);
}

void RegisterCityScenes() {
    RegisterCityResources();
    RegisterCityDriving();
    // The sixteen rides stand in the fairground's block, its gate on Fair Street: they come and go
    // with the fairground's group.
    RegisterGroupPart("Carusel", "fairground", [](GameObject& group, const CityLayout& l, const StreamGroup&) {
        const Rect site = l.fairgroundSite;
        BuildFairground({site.Centre().x, 20.0f, site.z0 - kFairgroundMinZ}, group.transform(), false);
    });
    SceneRegistry::Register(kCityDayScene, [](Scene& s) { BuildCity(s, CityLook::Day); });
    SceneRegistry::Register(kCityNightScene, [](Scene& s) { BuildCity(s, CityLook::Night); });
}

}  // namespace content::city
