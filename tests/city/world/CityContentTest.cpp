// The shipped city: every name its code asks for exists, every streamed group builds and swaps
// with its stand-in, walking across the town streams districts in and out (through the real
// physics and the probe on the camera), "City Night" is the same town at night, later content
// joins through the registered parts, the hospital's door leads into the hospital and the
// entrances stand at their buildings' doors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "city/ambience/CamInstant.h"
#include "city/ambience/LightNightTimer1.h"
#include "city/ambience/Map.h"
#include "city/ambience/RandomMusic.h"
#include "city/core/SaveSystem.h"
#include "city/flow/lvl2.h"
#include "city/vehicles/AutoUdar.h"
#include "city/vehicles/CarSpawner.h"
#include "city/onfoot/ThirdPersonCharacter.h"
#include "content/Content.h"
#include "content/city/CityDriving.h"
#include "content/city/CityLayout.h"
#include "content/city/CityParts.h"
#include "content/city/CityScene.h"
#include "content/city/StreamedGroup.h"
#include "content/city/onfoot/HelicopterBoarding.h"
#include "platform/app/SystemInfo.h"
#include "platform/app/Trace.h"
#include "platform/input/DebugCommands.h"
#include "platform/input/InputFeed.h"
#include "platform/input/InputSystem.h"
#include "platform/input/StateRegistry.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/Pedestrian.h"
#include "platform/kits/vehicles/PopulationController.h"
#include "platform/kits/vehicles/RoadNetwork.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/loading/GameLoading.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/StaticBatch.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "tests/city/core/TempDataDir.h"

using namespace engine;
using content::city::CityLayout;
using content::city::StreamedGroup;
using content::city::Crossing;
using content::city::Pavement;
using content::city::RoadEdge;

namespace {

class CityContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRegistry::Clear();
        Templates::Clear();
        content::city::ClearCityParts();
        StateRegistry::Clear();
        content::RegisterAll();
        // A device of the top tier, whatever this machine has: the night's extra lights come with it.
        SystemInfo::systemMemorySizeOverride = 8000;
        world = std::make_unique<World>();
    }
    void TearDown() override {
        NavMeshWorld::tilesPerFrame = 0;
        world.reset();
        SaveSystem::instance = {};
        SystemInfo::systemMemorySizeOverride = 0;
        StateRegistry::Clear();
        content::city::ClearCityParts();
        SceneRegistry::Clear();
        Templates::Clear();
    }
    void Load(const char* scene, int frames = 3) {
        SceneManager::LoadScene(scene);
        Frames(frames);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(1.0f / 60.0f);
    }
    // Until every group streamed in is complete (or a time limit).
    void SettleStreaming(int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            bool busy = false;
            for (const StreamedGroup* g : FindObjectsOfType<StreamedGroup>()) busy = busy || !g->Complete();
            if (!busy) return;
            Frames(1);
        }
    }
    void MoveWalker(float x, float z) {
        GameObject* walker = GameObject::FindWithTag("dambul");
        ASSERT_NE(walker, nullptr);
        walker->transform()->SetPosition({x, CityLayout::Get().GroundHeight(x, z) + 0.05f, z});
        Physics::SyncTransforms();
    }
    nlohmann::json State() {
        const auto path = data.path / "state.json";
        std::string error;
        EXPECT_TRUE(DebugCommands::WriteState(path.string(), error)) << error;
        std::ifstream in(path);
        return nlohmann::json::parse(in, nullptr, false);
    }
    TempDataDir data;
    std::unique_ptr<World> world;
};

}  // namespace

TEST_F(CityContentTest, EveryNameTheCityAsksForIsThere) {
    // The streamed groups by the zones' own table, and the resources and materials loaded by name.
    for (int n = 1; n <= 27; ++n) EXPECT_TRUE(Resources::Exists(CamInstant::ResourceFor(n))) << n;
    for (const char* r : {"TreeGroup", "RockGroup", "NIghtTheme", "Point Light", "MostLights", "AirPlaeLights"})
        EXPECT_TRUE(Resources::Exists(r)) << r;
    for (const char* m : {"building Day", "building Night", "_materialOne", "Tree 1", "Tree 2", "Sky Day", "Sky Dusk"})
        EXPECT_NE(Resources::LoadMaterial(m), nullptr) << m;
    EXPECT_EQ(SceneRegistry::NameOf(SceneRegistry::IndexOf("City") + 1), "Hospital");
    ASSERT_TRUE(SceneRegistry::Exists("City Night"));

    Load("City");
    // The probe the zones feel rides on the main camera, as a body the triggers see.
    GameObject* probe = GameObject::FindWithTag("Instance");
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(probe->transform()->Parent(), nullptr);
    EXPECT_TRUE(probe->transform()->Parent()->gameObject()->CompareTag("MainCamera"));
    EXPECT_NE(probe->GetComponent<Collider>(), nullptr);
    ASSERT_NE(probe->GetComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(probe->GetComponent<Rigidbody>()->isKinematic);
    std::vector<int> numbers;
    for (const CamInstant* z : FindObjectsOfType<CamInstant>()) numbers.push_back(z->trgNumber);
    std::sort(numbers.begin(), numbers.end());
    ASSERT_EQ(numbers.size(), 27u);
    for (int i = 0; i < 27; ++i) EXPECT_EQ(numbers[static_cast<std::size_t>(i)], i + 1);
    // The day cycle sits on the renderer that holds the palette, with everything it needs.
    const LightNightTimer1* cycle = FindObjectOfType<LightNightTimer1>();
    ASSERT_NE(cycle, nullptr);
    EXPECT_EQ(cycle->gameObject()->Name(), content::city::kPaletteHost);
    EXPECT_TRUE(cycle->Light && cycle->Light1 && cycle->skyBalus && cycle->skyMayramut && cycle->skyNight && cycle->Shenq &&
                cycle->theNewMaterial);
    EXPECT_EQ(cycle->GetComponent<Renderer>()->MaterialCount(), 2);
    // The radio on its tagged object, the map with its panels, the walker, the hospital's button.
    const GameObject* radio = GameObject::FindWithTag("CarMusic");
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->GetComponent<RandomMusic>()->clips.size(), 3u);
    const Map* map = FindObjectOfType<Map>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->mapPanel && map->gamePanel && map->moveMap);
    EXPECT_NE(GameObject::FindWithTag("dambul"), nullptr);
    EXPECT_NE(GameObject::Find("HospitalButton"), nullptr);
}

TEST_F(CityContentTest, EveryGroupBuildsOverFramesAndTakesItsStandInsPlace) {
    Load("City");
    SettleStreaming();
    StreamedGroup::ClearCache();
    for (const auto& g : CityLayout::Get().groups) {
        SCOPED_TRACE(g.resource);
        GameObject* standIn = content::city::CityObjects::standIns[static_cast<std::size_t>(g.trgNumber - 1)].Get();
        ASSERT_NE(standIn, nullptr);
        // One in the scene already (streamed near the start) shares the stand-in: count from here.
        const bool wasShown = standIn->ActiveSelf();
        GameObject* made = Instantiate(Template(g.resource));
        ASSERT_NE(made, nullptr);
        auto* group = made->GetComponent<StreamedGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_FALSE(group->Complete());
        group->FinishNow();
        EXPECT_TRUE(group->Complete());
        EXPECT_FALSE(standIn->ActiveSelf());
        const StaticBatch* batch = made->GetComponentInChildren<StaticBatch>();
        if (g.kind != content::city::DistrictKind::Hills) {
            ASSERT_NE(batch, nullptr);
            ASSERT_NE(batch->Geometry(), nullptr);
            EXPECT_FALSE(batch->Geometry()->chunks.empty());
            EXPECT_EQ(batch->slotSource.Get(), content::city::CityObjects::paletteHost.Get());
        }
        Destroy(made);
        Frames(1);
        EXPECT_EQ(standIn->ActiveSelf(), wasShown);
    }
}

TEST_F(CityContentTest, ALargeDistrictStreamsInOverManyFramesWithinTheBudget) {
    Load("City");
    SettleStreaming();
    StreamedGroup::ClearCache();
    GameObject* made = Instantiate(Template("Double-Block-02"));
    auto* group = made->GetComponent<StreamedGroup>();
    int frames = 0;
    float last = group->Progress();
    while (!group->Complete() && frames < 400) {
        Frames(1);
        ++frames;
        EXPECT_GE(group->Progress(), last);
        last = group->Progress();
    }
    EXPECT_TRUE(group->Complete());
    // A hundred buildings and more cannot be done in the budget of a frame or two.
    EXPECT_GT(frames, 3);
}

TEST_F(CityContentTest, WalkingAcrossTownStreamsDistrictsInAndOut) {
    const auto trace = data.path / "trace.jsonl";
    ASSERT_TRUE(Trace::Open(trace.string()));
    Load("City");
    SettleStreaming();
    nlohmann::json s = State();
    ASSERT_FALSE(s.is_discarded());
    EXPECT_EQ(s["scene"], "City");
    EXPECT_EQ(s["dayPhase"], "day");
    const auto has = [](const nlohmann::json& list, const char* name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    EXPECT_TRUE(has(s["streamed"], "SkzbiGroup"));
    EXPECT_TRUE(has(s["streamed"], "HospitalGroup"));
    EXPECT_FALSE(has(s["streamed"], "Double-Block-02"));
    // Up to the north of the town: its district comes, the start square's goes.
    const Vector2 north = CityLayout::Get().FindGroup("Double-Block-02")->area.Centre();
    MoveWalker(north.x, north.y);
    Frames(5);
    SettleStreaming();
    s = State();
    EXPECT_TRUE(has(s["streamed"], "Double-Block-02"));
    EXPECT_TRUE(has(s["groupsComplete"], "Double-Block-02"));
    EXPECT_FALSE(has(s["streamed"], "SkzbiGroup"));
    EXPECT_EQ(s["player"]["district"], "North Town");
    Trace::Close();
    std::ifstream in(trace);
    int ins = 0, outs = 0;
    for (std::string line; std::getline(in, line);) {
        const auto e = nlohmann::json::parse(line, nullptr, false);
        if (e.is_discarded()) continue;
        if (e.value("event", "") == "streamIn" && e.value("group", "") == "Double-Block-02") ++ins;
        if (e.value("event", "") == "streamOut" && e.value("group", "") == "SkzbiGroup") ++outs;
    }
    EXPECT_EQ(ins, 1);
    EXPECT_EQ(outs, 1);
}

// The player of both scenes is the on-foot character at the spawn: it walks the square under the
// held key on the town's ground, its orbit camera carries the probe, and flying the helicopter
// from its pad takes the view and the probe along while the walker waits inside.
TEST_F(CityContentTest, ThePlayerWalksFromTheSpawnAndTakesTheProbeUpInTheHelicopter) {
    InputSystem::Ensure();
    Load("City");
    const CityLayout& l = CityLayout::Get();
    GameObject* walker = GameObject::FindWithTag("dambul");
    ASSERT_NE(walker, nullptr);
    auto* character = walker->GetComponent<ThirdPersonCharacter>();
    ASSERT_NE(character, nullptr);
    const Vector3 spawn = l.FindAnchor(CityLayout::kSpawn)->position;
    EXPECT_LT(Vec3::Distance(walker->transform()->Position(), spawn), 0.5f);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    auto* orbit = cam->GetComponent<OrbitCamera>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(orbit->Target(), walker->transform());
    const GameObject* probe = GameObject::FindWithTag("Instance");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->transform()->Parent(), cam->transform());

    InputFeed::KeyDown(KeyCode::W);
    Frames(90);
    InputFeed::KeyUp(KeyCode::W);
    Frames(10);
    const Vector3 walked = walker->transform()->Position();
    EXPECT_GT(Vec3::Distance(Vector3(walked.x, 0, walked.z), Vector3(spawn.x, 0, spawn.z)), 3.0f);
    EXPECT_NEAR(walked.y, l.GroundHeight(walked.x, walked.z), 0.2f);
    // The camera stays near and unobstructed: nothing of the town (nor its own probe) pulls it in.
    EXPECT_LT(Vec3::Distance(cam->transform()->Position(), walked), orbit->distance + 2.5f);
    EXPECT_FALSE(orbit->IsPulledIn());
    nlohmann::json s = State();
    EXPECT_EQ(s["player"]["grounded"], true);
    EXPECT_EQ(s["player"]["district"], "Start Square");
    EXPECT_EQ(s["controlMode"], 1);

    auto* board = FindObjectOfType<content::onfoot::HelicopterBoarding>();
    ASSERT_NE(board, nullptr);
    GameObject* heli = board->helicopter.Get();
    ASSERT_NE(heli, nullptr);
    const Vector3 pad = l.FindAnchor(CityLayout::kHelipad)->position;
    EXPECT_LT(Vec3::Distance(Vector3(heli->transform()->Position().x, 0, heli->transform()->Position().z), Vector3(pad.x, 0, pad.z)), 0.5f);
    walker->transform()->SetPosition(pad + Vector3(-5, 0.05f, 0));
    Physics::SyncTransforms();
    Frames(5);
    board->Board();
    ASSERT_TRUE(board->Flying());
    InputFeed::KeyDown(KeyCode::Space);
    Frames(240);
    InputFeed::KeyUp(KeyCode::Space);
    const Vector3 up = heli->transform()->Position();
    EXPECT_GT(up.y, pad.y + 10.0f);
    EXPECT_LT(Vec3::Distance(probe->transform()->Position(), up), 25.0f);
    s = State();
    EXPECT_FALSE(s.contains("player"));  // the walker waits inside
    EXPECT_EQ(s["controlMode"], 1);
    EXPECT_TRUE(s["fieldOfView"].is_number());
}

TEST_F(CityContentTest, CityNightIsTheSameTownAtNight) {
    Load("City Night");
    EXPECT_EQ(FindObjectOfType<LightNightTimer1>(), nullptr);  // no cycle: it stays night
    const Renderer* host = content::city::CityObjects::paletteHost.Get();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->SlotMaterial(0), Resources::LoadMaterial("building Night"));
    EXPECT_EQ(host->SlotMaterial(1), Resources::LoadMaterial("building Night"));
    EXPECT_NE(GameObject::Find("MostLights"), nullptr);
    EXPECT_NE(GameObject::Find("AirPlaeLights"), nullptr);
    EXPECT_TRUE(GameObject::Find("Night Lights")->ActiveSelf());
    EXPECT_EQ(State()["dayPhase"], "night");
}

TEST_F(CityContentTest, RegisteredPartsJoinTheCityAndItsGroups) {
    std::vector<std::string> built;
    content::city::RegisterCityPart("first", [&](Scene&, const CityLayout& l, content::city::CityLook look) {
        built.push_back(std::string("first ") + (look == content::city::CityLook::Day ? "day" : "night"));
        GameObject::Create("Kiosk")->transform()->SetPosition(l.FindAnchor(CityLayout::kSpawn)->position);
    });
    content::city::RegisterCityPart("second", [&](Scene&, const CityLayout&, content::city::CityLook) { built.push_back("second"); });
    content::city::RegisterGroupPart("SkzbiGroup", "stall", [](GameObject& group, const CityLayout&, const content::city::StreamGroup& g) {
        GameObject::Create("Stall of " + g.resource, group.transform());
    });
    Load("City");
    SettleStreaming();
    EXPECT_EQ(built, (std::vector<std::string>{"first day", "second"}));
    EXPECT_NE(GameObject::Find("Kiosk"), nullptr);
    GameObject* stall = GameObject::Find("Stall of SkzbiGroup");
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(stall->transform()->Parent()->gameObject()->Name(), "SkzbiGroup");
    built.clear();
    Load("City Night");
    EXPECT_EQ(built, (std::vector<std::string>{"first night", "second"}));
}

TEST_F(CityContentTest, TheHospitalsDoorLeadsIntoTheHospital) {
    Load("City");
    const Vector3 door = CityLayout::Get().FindAnchor(CityLayout::kHospitalEntrance)->position;
    MoveWalker(door.x, door.z + 6);
    Frames(2);
    EXPECT_FALSE(GameLoading::IsScreenShown());
    MoveWalker(door.x, door.z);
    Frames(2);
    EXPECT_TRUE(GameLoading::IsScreenShown());
    for (int i = 0; i < 300 && SceneManager::ActiveSceneName() != "Hospital"; ++i) Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Hospital");
}

TEST_F(CityContentTest, EachEntranceStandsAtItsDoorAndKeepsTheWayBack) {
    SaveSystem* save = GameObject::Create("Persistent")->AddComponent<SaveSystem>();
    Load("City");
    const CityLayout& l = CityLayout::Get();
    lvl2* pub = nullptr;
    for (const char* name : {CityLayout::kParfumeShop, CityLayout::kPub, CityLayout::kGym, CityLayout::kClub}) {
        SCOPED_TRACE(name);
        GameObject* door = GameObject::Find(std::string("Entrance ") + name);
        ASSERT_NE(door, nullptr);
        auto* entrance = door->GetComponentInChildren<lvl2>();
        ASSERT_NE(entrance, nullptr);
        EXPECT_EQ(entrance->level, name);
        // The volume's middle is the layout's anchor, so content placed by the anchor meets it.
        const Vector3 middle = entrance->transform()->Position();
        const Vector3 anchor = l.FindAnchor(name)->position;
        EXPECT_NEAR(middle.x, anchor.x, 0.05f);
        EXPECT_NEAR(middle.z, anchor.z, 0.05f);
        if (std::string(name) == CityLayout::kPub) pub = entrance;
    }
    ASSERT_NE(pub, nullptr);
    // Up the forecourt to the pub's door: the way back is kept and its hub loads after the fade.
    const Vector3 at = l.FindAnchor(CityLayout::kPub)->position;
    MoveWalker(at.x, at.z + 5);
    Frames(2);
    EXPECT_FALSE(pub->IsLeaving());
    MoveWalker(at.x, at.z);
    Frames(2);
    EXPECT_TRUE(pub->IsLeaving());
    EXPECT_TRUE(save->saved);
    EXPECT_EQ(save->level, "Depi Pub");
    EXPECT_NEAR(save->pos.z, at.z + 5, 0.2f);
    for (int i = 0; i < 300 && SceneManager::ActiveSceneName() == "City"; ++i) Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Depi Pub");
}

// The street life runs on the city's own layout: the traffic's graph is the layout's roads with
// their lanes, traffic cars drive on its lanes, people walk its pavements once the walkable mesh
// is up, the device tier sets the population's limits, the player's car waits at its anchor, and
// each town district brings its knock-over props with it.
TEST_F(CityContentTest, TheStreetLifeLivesOnTheCitysOwnRoadsAndPavements) {
    const CityLayout& l = CityLayout::Get();
    // The walkable mesh in a few frames rather than spread thin as in play.
    NavMeshWorld::tilesPerFrame = 200;
    Load("City");
    GameObject* netObject = GameObject::Find(content::city::kCityRoadNetwork);
    ASSERT_NE(netObject, nullptr);
    const RoadGraph& g = netObject->GetComponent<RoadNetwork>()->graph;
    ASSERT_TRUE(g.Built());
    ASSERT_EQ(g.Roads().size(), l.roads.size());
    std::size_t lanes = 0;
    for (std::size_t i = 0; i < l.roads.size(); ++i) {
        EXPECT_EQ(g.Roads()[i].lanesForward, l.roads[i].lanesEachWay) << i;
        EXPECT_FLOAT_EQ(g.Roads()[i].HalfWidth(), l.roads[i].Width() * 0.5f) << i;
        lanes += 2u * static_cast<std::size_t>(l.roads[i].lanesEachWay);
    }
    EXPECT_EQ(g.Lanes().size(), lanes);
    // Right-hand traffic on the layout's own lanes: the graph's lane 0 going a to b is the layout's.
    for (const RoadGraph::Lane& lane : g.Lanes()) {
        const RoadEdge& e = l.roads[static_cast<std::size_t>(lane.road)];
        const Vector3 mid = lane.PointAt(lane.length * 0.5f);
        const Vector3 a = l.LanePoint(e, lane.forward, lane.index, 0.0f), b = l.LanePoint(e, lane.forward, lane.index, 1.0f);
        const Vector3 dir = Vec3::Normalize(b - a);
        const Vector3 off = mid - a;
        EXPECT_LT(Vec3::Magnitude(off - dir * Vec3::Dot(off, dir)), 0.05f) << "road " << lane.road << " lane " << lane.index;
    }

    const GameObject* ai = GameObject::FindWithTag(PopulationController::kTag);
    ASSERT_NE(ai, nullptr);
    const auto* population = ai->GetComponent<PopulationController>();
    // The top tier's limits (this fixture's device has 8000 MB).
    EXPECT_EQ(population->maxVehicles, 4);
    EXPECT_EQ(population->maxPedestrians, 5);
    const auto* spawner = FindObjectOfType<CarSpawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(spawner->car.Get(), nullptr);
    EXPECT_LT(Vec3::Distance(spawner->car.Get()->transform()->Position(), l.FindAnchor(CityLayout::kCarSpawn)->position), 3.0f);

    for (int i = 0; i < 600 && (NavMeshWorld::Instance().IsBuilding() || population->LivePedestrians() == 0 || population->LiveVehicles() == 0); ++i)
        Frames(1);
    EXPECT_TRUE(NavMeshWorld::Instance().HasNavMesh());
    EXPECT_GT(population->LiveVehicles(), 0);
    EXPECT_GT(population->LivePedestrians(), 0);
    for (const AIVehicle* v : AIVehicle::All()) {
        if (v->vehicleStatus != VehicleStatus::AI) continue;
        int lane = -1;
        float along = 0;
        EXPECT_TRUE(g.NearestLane(v->transform()->Position(), Vec3::zero, 4.0f, lane, along)) << v->Name();
    }
    // People stand on a pavement or a crossing of the walkways' area.
    for (const Pedestrian* p : FindObjectsOfType<Pedestrian>()) {
        const Vector3 at = p->transform()->Position();
        bool onFoot = false;
        for (const Pavement& pv : l.pavements) onFoot = onFoot || pv.area.Grown(0.5f).Contains(at.x, at.z);
        for (const Crossing& c : l.crossings) onFoot = onFoot || Vec3::Distance(c.centre, {at.x, c.centre.y, at.z}) < 6.0f;
        EXPECT_TRUE(onFoot) << p->gameObject()->Name() << " at " << at.x << ", " << at.z;
    }
    // The start's district brings its props; they are the kind a car knocks over.
    SettleStreaming();
    Frames(20);
    // Only the props a car is coming near take part in the physics, each then whole.
    int props = 0, solid = 0;
    for (const GameObject* go : GameObject::FindGameObjectsWithTag("udar")) {
        const auto* prop = go->GetComponent<AutoUdar>();
        if (!prop || prop->KnockedOver()) continue;
        ++props;
        float nearest = Mathf::Infinity;
        for (const AIVehicle* v : AIVehicle::All()) {
            const Vector3 d = v->transform()->Position() - go->transform()->Position();
            nearest = std::min(nearest, std::sqrt(d.x * d.x + d.z * d.z));
        }
        int enabled = 0, all = 0;
        for (const Collider* c : go->GetComponentsInChildren<Collider>(true)) {
            ++all;
            enabled += c->Enabled() ? 1 : 0;
        }
        EXPECT_TRUE(enabled == 0 || enabled == all) << go->Name();
        if (nearest < 25.0f) {
            EXPECT_EQ(enabled, all) << go->Name() << " with a car " << nearest << " m away";
        }
        if (nearest > 50.0f) {
            EXPECT_EQ(enabled, 0) << go->Name() << " with the nearest car " << nearest << " m away";
        }
        solid += enabled == all ? 1 : 0;
    }
    EXPECT_GT(props, 10);
    EXPECT_LT(solid, props / 2);
}
