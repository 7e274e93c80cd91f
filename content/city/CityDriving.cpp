#include "content/city/CityDriving.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/city/CityMovers.h"
#include "content/city/CityParts.h"
#include "content/city/driving/DrivingContent.h"
#include "content/city/driving/DrivingPlacement.h"
#include "content/city/vehicles/StreetPeople.h"
#include "content/city/vehicles/VehicleModels.h"
#include "city/vehicles/AutoUdar.h"
#include "platform/core/Log.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/kits/vehicles/PopulationController.h"
#include "platform/kits/vehicles/RoadGraph.h"
#include "platform/kits/vehicles/RoadNetwork.h"
#include "platform/kits/vehicles/VehicleEntry.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace content::city {
using namespace engine;
namespace {

constexpr float kTownLimit = 13.9f;  // 50 km/h
constexpr float kMainLimit = 16.7f;  // 60 km/h on the two-lane streets

bool InTown(DistrictKind k) {
    return k == DistrictKind::Town || k == DistrictKind::OldTown || k == DistrictKind::UpperTown || k == DistrictKind::Start ||
           k == DistrictKind::Hospital;
}

// Starts the walkable mesh's build once the scene is up, spread over frames.
class BuildWalkways final : public Component {
public:
    void Start() override {
        if (auto* surface = GetComponent<NavMeshSurface>()) surface->BuildNavMeshAsync();
    }
};

// The pavements' tops and the crossings in the walkways' area, as boxes for the walkable mesh
// only: the physics has no kerbs, so the cars never ride up on them.
void Walkways(const CityLayout& l) {
    GameObject* root = GameObject::Create(kCityWalkways);
    auto* surface = root->AddComponent<NavMeshSurface>();
    surface->settings.agentRadius = 0.35f;
    surface->settings.cellSize = 0.4f;
    surface->settings.cellHeight = 0.06f;
    surface->settings.tileSize = 192;  // few tiles: the build is paced a tile or so a frame
    surface->frameBudgetMs = 3.0f;  // the mesh is up within a few seconds of the start
    root->AddComponent<BuildWalkways>();
    const auto box = [&](const std::string& name, const Vector3& centre, const Vector3& size) {
        GameObject* go = GameObject::Create(name, root->transform());
        go->transform()->SetPosition(centre);
        auto* src = go->AddComponent<NavMeshSource>();
        src->useBox = true;
        src->size = size;
    };
    int n = 0;
    for (const Pavement& p : l.pavements) {
        if (!p.area.Overlaps(kWalkwaysArea)) continue;
        const Vector2 c = p.area.Centre();
        box("Pavement " + std::to_string(n++), {c.x, p.ground + p.height * 0.5f, c.y}, {p.area.Width(), p.height, p.area.Depth()});
    }
    n = 0;
    for (const Crossing& c : l.crossings) {
        if (!kWalkwaysArea.Contains(c.centre.x, c.centre.z)) continue;
        // A little longer than the road is wide, so it meets the pavements on both sides.
        const float along = c.length + 1.0f;
        box("Crossing " + std::to_string(n++), c.centre + Vector3(0, 0.03f, 0),
            c.alongX ? Vector3(along, 0.06f, c.width) : Vector3(c.width, 0.06f, along));
    }
}

// A prop the street props of a district put at the kerb.
struct PlannedProp {
    const char* prop;
    Vector3 at;
    float yaw;
};

// Plants a district's props a few a frame (all at once would stall the frame the district
// streams in), and, as each one's sensor costs the physics every step wherever it stands, lets
// only those a car is coming near take part in it; so someone on foot also walks the pavements
// without bumping into bins that nothing is about to knock over.
class PropsNearCars final : public Component {
public:
    static constexpr std::size_t kPerFrame = 12;
    float reach = 35.0f;  // a car at speed covers a tenth of it between two looks
    std::vector<PlannedProp> pending;

    void Update() override {
        for (std::size_t n = 0; n < kPerFrame && next < pending.size(); ++n, ++next) {
            const PlannedProp& p = pending[next];
            GameObject* go = Instantiate(Template(p.prop), p.at, Quat::Euler(0, p.yaw, 0), transform());
            if (!go) continue;
            go->SetName(std::string(p.prop) + " " + std::to_string(next));
            go->SetLayerRecursively(PropsLayer());
            if (auto* prop = go->GetComponent<AutoUdar>()) {
                props.emplace_back(prop);
                Take(*prop, NearACar(p.at));
            }
        }
        timer -= Time::deltaTime;
        if (timer <= 0.0f) Refresh();
    }

private:
    bool NearACar(const Vector3& p) const {
        for (const AIVehicle* car : AIVehicle::All()) {
            const Vector3 c = car->transform()->Position();
            if ((p.x - c.x) * (p.x - c.x) + (p.z - c.z) * (p.z - c.z) < reach * reach) return true;
        }
        return false;
    }
    static void Take(AutoUdar& prop, bool near) {
        for (Collider* c : prop.GetComponentsInChildren<Collider>(true))
            if (c->Enabled() != near) c->SetEnabled(near);
    }
    void Refresh() {
        timer = 0.25f;
        for (const Ref<AutoUdar>& ref : props) {
            AutoUdar* prop = ref.Get();
            if (!prop || prop->KnockedOver()) continue;  // a falling one keeps its body
            Take(*prop, NearACar(prop->transform()->Position()));
        }
    }
    std::vector<Ref<AutoUdar>> props;
    std::size_t next = 0;
    float timer = 0.0f;
};

// Nothing stands in front of a door the player goes through (the garage, the entrances).
bool ClearOfDoors(const CityLayout& l, const Vector3& at) {
    for (const auto& [name, a] : l.anchors)
        if (Vec3::Distance({a.position.x, at.y, a.position.z}, at) < 12.0f) return false;
    return true;
}

// Which way the nearest road lies from a pavement's middle, across it: +1 or -1 along z for a
// pavement along x, along x for one along z.
float KerbSide(const CityLayout& l, const Vector3& at, bool alongX) {
    float best = Mathf::Infinity, side = 1.0f;
    for (const RoadEdge& e : l.roads) {
        const Vector3 a = l.nodes[static_cast<std::size_t>(e.a)].position, b = l.nodes[static_cast<std::size_t>(e.b)].position;
        const Vector3 ab = b - a;
        const float t = std::clamp(Vec3::Dot(at - a, ab) / std::max(Vec3::Dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        const Vector3 q = a + ab * t;
        const float d = Vec3::Distance({q.x, 0, q.z}, {at.x, 0, at.z});
        if (d < best) {
            best = d;
            side = (alongX ? q.z - at.z : q.x - at.x) >= 0.0f ? 1.0f : -1.0f;
        }
    }
    return side;
}

// Bins and signs at the kerb of each pavement of a group, and bollards at its crossings.
std::vector<PlannedProp> KerbProps(const CityLayout& l, const StreamGroup& g) {
    std::vector<PlannedProp> out;
    int k = 0;
    for (const Pavement& p : l.pavements) {
        if (!g.area.Contains(p.area.Centre().x, p.area.Centre().y)) continue;
        const bool alongX = p.area.Width() > p.area.Depth();
        const float length = alongX ? p.area.Width() : p.area.Depth();
        if (length < 30.0f) continue;
        // At the kerb, on the side of the road nearest the pavement's middle, clear of the way.
        const Vector2 c = p.area.Centre();
        const float y = p.ground + p.height;
        const float toKerb = KerbSide(l, {c.x, y, c.y}, alongX) * ((alongX ? p.area.Depth() : p.area.Width()) * 0.5f - 0.6f);
        for (float s = 18.0f; s < length - 12.0f; s += 70.0f, ++k) {
            const Vector3 at = alongX ? Vector3(p.area.x0 + s, y, c.y + toKerb) : Vector3(c.x + toKerb, y, p.area.z0 + s);
            if (ClearOfDoors(l, at)) out.push_back({k % 3 == 2 ? driving::kSignPost : driving::kBin, at, alongX ? 0.0f : 90.0f});
        }
    }
    // A pair of bollards at every third of the group's crossings: a district's objects all go in
    // the frame it streams out, so it holds no more of them than it must.
    int crossing = 0;
    for (const Crossing& c : l.crossings) {
        if (!g.area.Contains(c.centre.x, c.centre.z) || crossing++ % 3 != 0) continue;
        const float half = c.length * 0.5f + 0.5f, side = c.width * 0.5f + 0.4f;
        for (float e : {-half, half}) {
            const Vector3 off = c.alongX ? Vector3(e, 0.15f, side) : Vector3(side, 0.15f, e);
            out.push_back({driving::kBollard, c.centre + off, 0.0f});
        }
    }
    return out;
}

// Coins on the first lanes out of the junctions nearest the start, one per road.
std::vector<Vector3> CoinsNearStart(const CityLayout& l) {
    const Vector3 spawn = l.FindAnchor(CityLayout::kSpawn)->position;
    std::vector<Vector3> coins;
    for (const RoadEdge& e : l.roads) {
        const Vector3 mid = (l.nodes[static_cast<std::size_t>(e.a)].position + l.nodes[static_cast<std::size_t>(e.b)].position) * 0.5f;
        if (Vec3::Distance(mid, spawn) > 260.0f || std::fabs(mid.y - spawn.y) > 1.0f) continue;
        coins.push_back(l.LanePoint(e, coins.size() % 2 == 0, e.lanesEachWay - 1, 0.5f) + Vector3(0, 0.8f, 0));
        if (coins.size() == 8) break;
    }
    return coins;
}

void BuildDriving(const CityLayout& l) {
    GameObject::Create("Game Control")->AddComponent<GameControl>()->startMode = GameControl::kKeyboard;
    GameControl::driving = false;

    auto* net = GameObject::Create(kCityRoadNetwork)->AddComponent<RoadNetwork>();
    FillRoadGraph(l, net->graph);
    Walkways(l);

    GameObject* walker = GameObject::FindWithTag("dambul");
    if (!walker) {
        Log::Warning("[City]: no walker to put the street life round");
        return;
    }
    // The on-foot player comes with its way into cars; a walker without one gets it here.
    if (!walker->GetComponent<VehicleEntry>()) walker->AddComponent<VehicleEntry>();

    // The street's population: the device tier sets its limits when the scene starts.
    GameObject* ai = GameObject::Create("AI Controller");
    ai->SetTag(PopulationController::kTag);
    auto* population = ai->AddComponent<PopulationController>();
    for (const std::string& t : vehicles::TrafficTemplates()) population->vehicleTemplates.emplace_back(t);
    for (const std::string& t : vehicles::PedestrianTemplates()) population->pedestrianTemplates.emplace_back(t);
    population->player = walker->transform();
    population->network = net;

    const Anchor& car = *l.FindAnchor(CityLayout::kCarSpawn);
    const Anchor& garage = *l.FindAnchor(CityLayout::kGarage);
    driving::DrivingPoints points;
    points.player = walker->transform();
    points.carStart = car.position + Vector3(0, 0.05f, 0);
    points.carStartYaw = car.yaw;
    points.carAfterGarage = car.position + Quat::Euler(0, car.yaw + 90.0f, 0) * Vector3(0, 0.05f, 8.0f);
    points.carAfterGarageYaw = car.yaw;
    // Out of the garage's door, on the Boulevard's pavement.
    points.safePoint = garage.position + Quat::Euler(0, garage.yaw, 0) * Vector3(0, 0.2f, 3.0f);
    driving::PlaceDriving(points);

    Transform* street = GameObject::Create("Street Life")->transform();
    driving::PlaceCoins(CoinsNearStart(l), street);
    const Vector3 spawn = l.FindAnchor(CityLayout::kSpawn)->position;
    driving::PlaceOnlookers({spawn + Vector3(-24, 0, 28), spawn + Vector3(12, 0, -18), spawn + Vector3(-30, 0, -12)}, street);
    // A police car in the traffic on the stretch of Main Street nearest the start.
    const RoadEdge* main = nullptr;
    float best = 0.0f;
    for (const RoadEdge& e : l.roads) {
        if (e.name != "Main Street") continue;
        const float d = Vec3::Distance(l.LanePoint(e, true, 0, 0.5f), spawn);
        if (!main || d < best) main = &e, best = d;
    }
    if (main) {
        const Vector3 from = l.LanePoint(*main, true, 0, 0.4f), to = l.LanePoint(*main, true, 0, 0.6f);
        const float yaw = std::atan2(to.x - from.x, to.z - from.z) * Mathf::Rad2Deg;
        driving::PlacePolice(l.LanePoint(*main, true, 0, 0.5f) + Vector3(0, 0.05f, 0), yaw, true);
    }
}

}  // namespace

void FillRoadGraph(const CityLayout& l, RoadGraph& g) {
    g.Clear();
    for (const RoadNode& n : l.nodes) g.AddNode(n.position);
    for (const RoadEdge& e : l.roads) {
        const float limit = e.lanesEachWay > 1 ? kMainLimit : kTownLimit;
        g.AddRoad(e.a, e.b, e.lanesEachWay, e.lanesEachWay, e.laneWidth, limit, e.pavementWidth);
    }
    g.Build();
}

void RegisterCityDriving() {
    RegisterCityPart("driving", [](Scene&, const CityLayout& l, CityLook) { BuildDriving(l); });
    // What a car can knock over, along the pavements of every town district, comes and goes with
    // its group.
    for (const StreamGroup& g : CityLayout::Get().groups) {
        if (!InTown(g.kind)) continue;
        RegisterGroupPart(g.resource, "street props", [](GameObject& group, const CityLayout& l, const StreamGroup& which) {
            GameObject* props = GameObject::Create("Street Props", group.transform());
            props->AddComponent<PropsNearCars>()->pending = KerbProps(l, which);
        });
    }
    RegisterGroupPart("Beach", "beach people", [](GameObject& group, const CityLayout& l, const StreamGroup&) {
        const Vector3 at = l.FindAnchor(CityLayout::kBeach)->position;
        GameObject* people = GameObject::Create("Beach People", group.transform());
        driving::PlaceBeachPeople(at + Vector3(0, 0, -20), at + Vector3(-6, 0, 20), people->transform());
        people->SetLayerRecursively(PropsLayer());
    });
}

}  // namespace content::city
