/*
 * Assembles a test scene for the vehicle kit: a small town on a three by three grid of junctions,
 * a car park showing the vehicles, a player, a camera and a screen. BuildLab runs the steps in
 * order. The road graph comes first, since the asphalt, markings and crossings are laid out from
 * it; the pavements and blocks follow from the same spacing and lane constants. The population
 * controller must exist before BuildPlayer, which gives it the player to follow. At run time
 * VehicleEntry links the parts: camera and screen ask it each frame whether a car is being driven.
 */
#include "content/city/vehicles/VehicleLab.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "content/city/vehicles/StreetPeople.h"
#include "content/city/vehicles/VehicleLook.h"
#include "content/city/vehicles/VehicleModels.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/input/DebugCommands.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptSteered.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/CarController.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/kits/vehicles/OnScreenControls.h"
#include "platform/kits/vehicles/Pedestrian.h"
#include "platform/kits/vehicles/PopulationController.h"
#include "platform/kits/vehicles/RoadNetwork.h"
#include "platform/kits/vehicles/VehicleEntry.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content::vehicles {

namespace {

using namespace engine;
using P = PrimitiveType;

// ---- the layout --------------------------------------------------------------------------------

constexpr float kSpacing = 70.0f;  // between junctions
constexpr float kPavement = 3.0f;
constexpr float kKerb = 0.12f;  // pavements stand this far above the road
constexpr float kLane = 3.5f;
// Rows (along x) and columns (along z) of the grid: the middle row is the main road, two lanes
// each way; the rest one lane each way.
constexpr int kLanes[3] = {1, 2, 1};
// Indexed by row like kLanes; the columns take the first entry.
constexpr float kLimits[3] = {13.9f, 16.7f, 13.9f};  // 50 and 60 km/h

// Centres the grid on the origin: 0, 1 and 2 become -70, 0 and 70.
float Coord(int i) { return (static_cast<float>(i) - 1.0f) * kSpacing; }
float RowHalfWidth(int row) { return kLanes[row] * kLane; }
constexpr float kColumnHalfWidth = kLane;
// Must match the order in which BuildGraph adds its nodes, row by row: row 1, column 2 is node 5.
int Node(int row, int col) { return row * 3 + col; }

// Adds nine nodes, then six roads along the rows and six along the columns, each running towards
// larger x or z. Corner junctions end up with two roads, those at the middle of an edge with three
// and the centre with four, which later decides where crossings go. The widths given here must
// agree with RowHalfWidth and kColumnHalfWidth, from which the pavements are cut.
void BuildGraph(RoadGraph& g) {
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) g.AddNode({Coord(col), 0.0f, Coord(row)});
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            g.AddRoad(Node(row, col), Node(row, col + 1), kLanes[row], kLanes[row], kLane, kLimits[row], kPavement);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row)
            g.AddRoad(Node(row, col), Node(row + 1, col), 1, 1, kLane, kLimits[0], kPavement);
    // Comes after the last road and before BuildRoads and BuildWalkways, which read the nodes'
    // radii and degrees.
    g.Build();
}

// The materials that several builders share, made once per build of the scene by the member
// initialisers and passed along by reference.
struct Palette {
    MaterialPtr grass = Mat("Grass", 0x86C46A);
    MaterialPtr road = Mat("Asphalt", 0x5D636E);
    MaterialPtr paving = Mat("Pavement", 0xCBC6BC);
    MaterialPtr kerb = Mat("Kerb", 0xC9C3B8);
    MaterialPtr white = Mat("Road Marking", 0xF7F7F2);
    MaterialPtr yellow = Mat("Centre Line", 0xFFD23F);
    MaterialPtr lot = Mat("Car Park", 0x767C87);
    MaterialPtr trunk = Mat("Trunk", 0x8A5A3C);
    MaterialPtr leaves = Mat("Leaves", 0x5DBB63);
    MaterialPtr pole = Mat("Lamp Post", 0x4A5160);
    MaterialPtr lamp = Mat("Lamp", 0xFFF1B8, false);
    MaterialPtr window = Mat("Window", 0x9CC8EB);
};

// Lays a box by its corners and the height of its upper face, so callers think in surfaces: a top
// of 0.12 with a thickness of 0.3 puts the centre at -0.03. Expects x0 < x1 and z0 < z1, as the
// differences become the scale. Shadow casting is off because most slabs lie flat; a building
// turns it on again.
GameObject* Slab(Transform* parent, const std::string& name, float x0, float z0, float x1, float z1, float top,
                 float thickness, const MaterialPtr& material, bool solid) {
    GameObject* go = Primitives::Create(P::Cube, name, material, parent);
    go->transform()->SetPosition({(x0 + x1) * 0.5f, top - thickness * 0.5f, (z0 + z1) * 0.5f});
    go->transform()->SetLocalScale({x1 - x0, thickness, z1 - z0});
    go->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    if (solid) go->AddComponent<BoxCollider>();
    return go;
}

// Asphalt along every road and over every junction, with the markings: a dashed centre line (a
// double yellow one on the main road), dashed lane lines, stop lines and zebra crossings.
void BuildRoads(Transform* town, const RoadGraph& g, const Palette& p) {
    Transform* roads = GameObject::Create("Roads", town)->transform();
    Transform* marks = GameObject::Create("Markings", town)->transform();
    auto* markRenderer = marks->gameObject()->AddComponent<MeshRenderer>();
    // The order fixes the slot numbers used by the Box calls below: 0 is white, 1 is yellow. One
    // renderer holds the markings of the whole town.
    markRenderer->SetSharedMaterials({p.white, p.yellow});
    markRenderer->shadowCastingMode = ShadowCastingMode::Off;
    const Model m{markRenderer};
    // A marking 0.01 thick, centred here, rests on the asphalt's top at 0.02 without sharing its
    // plane, which would flicker.
    const float y = 0.025f;
    for (std::size_t r = 0; r < g.Roads().size(); ++r) {
        const RoadGraph::Road& road = g.Roads()[r];
        const Vector3 a = g.Nodes()[static_cast<std::size_t>(road.from)].position;
        const Vector3 b = g.Nodes()[static_cast<std::size_t>(road.to)].position;
        const float hw = road.HalfWidth();
        // The roads run straight along x or z, so comparing the two distances is enough to tell
        // which.
        const bool alongX = std::fabs(b.x - a.x) > std::fabs(b.z - a.z);
        const float x0 = std::min(a.x, b.x) - (alongX ? 0.0f : hw), x1 = std::max(a.x, b.x) + (alongX ? 0.0f : hw);
        const float z0 = std::min(a.z, b.z) - (alongX ? hw : 0.0f), z1 = std::max(a.z, b.z) + (alongX ? hw : 0.0f);
        // The slab runs half a road width past both nodes so that the junction squares are
        // covered: with a half width of 3.5, a road from z 0 to z 70 gets asphalt from -3.5 to
        // 73.5. It has no collider; the ground slab just below carries the cars.
        Slab(roads, "Road " + std::to_string(r), x0 - (alongX ? hw : 0), z0 - (alongX ? 0 : hw), x1 + (alongX ? hw : 0),
             z1 + (alongX ? 0 : hw), 0.02f, 0.1f, p.road, false);
        const Vector3 dir = Vec3::Normalize(b - a);
        const Vector3 right = RoadGraph::RightOf(dir);
        // Marking boxes are modelled with their length along z, so roads along x turn them a
        // quarter.
        const float yaw = alongX ? 90.0f : 0.0f;
        const float trimA = g.Nodes()[static_cast<std::size_t>(road.from)].radius;
        const float trimB = g.Nodes()[static_cast<std::size_t>(road.to)].radius;
        const float span = Vec3::Distance(a, b);
        // Dashes 3 long, one every 6, starting 1 past the first junction. The test looks at a
        // dash's far end, so none reaches into the second junction: with a span of 70 and a radius
        // of 10 at both ends they start at 11, 17 and so on up to 53.
        for (float s = trimA + 1.0f; s + 3.0f < span - trimB; s += 6.0f) {
            const Vector3 c = a + dir * (s + 1.5f) + Vector3(0, y, 0);
            // These offsets suit exactly two lanes each way: the yellow pair straddles the centre
            // and the white lines lie one lane out on either side.
            if (road.lanesForward > 1) {
                for (float k : {-0.15f, 0.15f}) m.Box(c + right * k, {0.12f, 0.01f, 3.0f}, 1, {0, yaw, 0});
                for (float k : {kLane, -kLane}) m.Box(c + right * k, {0.12f, 0.01f, 3.0f}, 0, {0, yaw, 0});
            } else {
                m.Box(c, {0.15f, 0.01f, 3.0f}, 0, {0, yaw, 0});
            }
        }
        // At each end: the stop line across the lanes coming in, and a crossing beyond it.
        for (int end = 0; end < 2; ++end) {
            const Vector3 node = end == 0 ? a : b;
            // Points from this junction into the road, so the distances below mean the same at
            // both ends.
            const Vector3 out = end == 0 ? dir : -dir;
            const float trim = end == 0 ? trimA : trimB;
            // A corner joins just two roads and is merely a bend, so it gets neither stop line nor
            // crossing. BuildWalkways applies the same test, which keeps paint and walkable strips
            // together.
            if (g.Degree(end == 0 ? road.from : road.to) < 3) continue;
            const Vector3 inRight = RoadGraph::RightOf(-out);  // the incoming lanes lie right of -out
            // Traffic arrives at the road's start on the backward lanes and at its end on the
            // forward ones.
            const int lanesIn = end == 0 ? road.lanesBackward : road.lanesForward;
            const float inWidth = kLane * static_cast<float>(lanesIn);
            m.Box(node + out * (trim - 0.3f) + inRight * (inWidth * 0.5f) + Vector3(0, y, 0), {inWidth, 0.01f, 0.4f}, 0,
                  {0, yaw, 0});
            // The stripes are 2.6 long and so cover trim - 3.7 to trim - 1.1, nearer the junction
            // than the stop line, whose near edge is at trim - 0.5. BuildWalkways uses the same
            // 2.4 for its strips; change both together.
            const float zebra = trim - 2.4f;
            // Stripes 0.5 wide, one per metre across the road: a half width of 3.5 gives seven,
            // from -3 to 3.
            for (float k = -hw + 0.5f; k < hw; k += 1.0f)
                m.Box(node + out * zebra + right * k + Vector3(0, y, 0), {0.5f, 0.01f, 2.6f}, 0, {0, yaw, 0});
        }
    }
}

// Builds the walkable mesh once the scene's colliders are awake (during the scene's build they
// are not yet), over the first frames.
class BuildWalkableMesh final : public Component {
public:
    // Expects the surface on the same object, where BuildWalkways puts both; without one it does
    // nothing.
    void Start() override {
        if (auto* surface = GetComponent<NavMeshSurface>()) surface->BuildNavMeshAsync();
    }
};

// The walkable ground: pavement slabs between the roads (block interiors included), raised as a
// kerb, and zebra crossings over the roads, all under one navigation surface.
NavMeshSurface* BuildWalkways(Transform* town, const RoadGraph& g, const Palette& p) {
    GameObject* root = GameObject::Create("Walkways", town);
    auto* surface = root->AddComponent<NavMeshSurface>();
    root->AddComponent<BuildWalkableMesh>();
    // The same radius as the pedestrians' agents, so the mesh keeps their bodies clear of walls
    // and edges.
    surface->settings.agentRadius = 0.35f;
    surface->settings.cellSize = 0.3f;
    // Fine enough to tell the kerb's height of 0.12 from the road, as it spans two cells.
    surface->settings.cellHeight = 0.06f;
    // A ring of pavement round the outside of the grid, and the four blocks inside it.
    const float outer = kSpacing + RowHalfWidth(0) + 2.0f * kPavement;
    // The inner edges of the ring, 73.5 on both axes, are the outer edges of the outermost roads;
    // the ring reaches out to 79.5.
    const float ringX = kSpacing + kColumnHalfWidth, ringZ = kSpacing + RowHalfWidth(0);
    Transform* t = root->transform();
    // North and south take the full width with the corners, while west and east fill in between
    // them, so the slabs meet without overlapping.
    Slab(t, "Pavement North", -outer, ringZ, outer, outer, kKerb, 0.3f, p.paving, true);
    Slab(t, "Pavement South", -outer, -outer, outer, -ringZ, kKerb, 0.3f, p.paving, true);
    Slab(t, "Pavement West", -outer, -ringZ, -ringX, ringZ, kKerb, 0.3f, p.paving, true);
    Slab(t, "Pavement East", ringX, -ringZ, outer, ringZ, kKerb, 0.3f, p.paving, true);
    // Pairs of start and end: -66.5 to -3.5 and 3.5 to 66.5 along x. The z pairs stop at 7 from
    // the centre because the main road is twice as wide. BuildLab works out the same rectangles
    // for the buildings.
    const float xs[] = {-kSpacing + kColumnHalfWidth, -kColumnHalfWidth, kColumnHalfWidth, kSpacing - kColumnHalfWidth};
    const float zs[] = {-kSpacing + RowHalfWidth(0), -RowHalfWidth(1), RowHalfWidth(1), kSpacing - RowHalfWidth(2)};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            Slab(t, "Block Pavement " + std::to_string(i * 2 + j), xs[2 * i], zs[2 * j], xs[2 * i + 1], zs[2 * j + 1],
                 kKerb, 0.3f, p.paving, true);
    // Crossings: walkable strips over the road just outside each junction.
    for (std::size_t r = 0; r < g.Roads().size(); ++r) {
        const RoadGraph::Road& road = g.Roads()[r];
        for (int end = 0; end < 2; ++end) {
            const int n = end == 0 ? road.from : road.to;
            if (g.Degree(n) < 3) continue;
            const Vector3 a = g.Nodes()[static_cast<std::size_t>(n)].position;
            // The road's other end, which makes the direction below lead away from junction n
            // whichever end is being handled.
            const Vector3 b = g.Nodes()[static_cast<std::size_t>(end == 0 ? road.to : road.from)].position;
            const Vector3 out = Vec3::Normalize(b - a);
            const Vector3 c = a + out * (g.Nodes()[static_cast<std::size_t>(n)].radius - 2.4f);
            GameObject* crossing = GameObject::Create("Crossing", root->transform());
            crossing->transform()->SetPosition({c.x, 0.03f, c.z});
            // Feeds the navigation mesh without adding a collider, so cars meet no obstacle here.
            auto* box = crossing->AddComponent<NavMeshSource>();
            box->useBox = true;
            const bool alongX = std::fabs(out.x) > 0.5f;
            // Reaches 0.3 beyond the road on either side so that the strip overlaps the pavements;
            // one that stopped at the kerb could leave a gap in the mesh.
            const float w = road.HalfWidth() * 2.0f + 0.6f;
            box->size = alongX ? Vector3(2.8f, 0.06f, w) : Vector3(w, 0.06f, 2.8f);
            // Puts the strip's top at 0.03, level with the paint, which leaves a step of 0.09 up
            // to the pavement.
            box->center = {0, -0.03f, 0};
        }
    }
    return surface;
}

// A block's buildings (bright facades with rows of windows and a roof of another colour), its
// trees and lamp posts.
void BuildBlock(Transform* town, float x0, float z0, float x1, float z1, int seed, const Palette& p) {
    // Fills one rectangle of pavement with four buildings in a two by two arrangement, then
    // greenery and lamps. The seed sets the name and the starting point in the colour and height
    // sequences, so blocks differ from each other yet look the same on each run.
    static const unsigned kFacades[] = {0xFFB4A2, 0xFFE29A, 0xA8E6CF, 0xBFD7FF, 0xF7C8E0, 0xFFD6A5, 0xCDE7B0, 0xE4C1F9};
    static const unsigned kRoofs[] = {0xE76F51, 0x5E81AC, 0x6D597A, 0x2A9D8F};
    Transform* block = GameObject::Create("Block " + std::to_string(seed), town)->transform();
    // Leaves the pavement's width plus 2 more free round the buildings, where the trees and lamps
    // stand.
    const float inset = kPavement + 2.0f;
    const float bx0 = x0 + inset, bz0 = z0 + inset, bx1 = x1 - inset, bz1 = z1 - inset;
    const float midX = (bx0 + bx1) * 0.5f, midZ = (bz0 + bz1) * 0.5f;
    auto* glass = GameObject::Create("Windows", block)->AddComponent<MeshRenderer>();
    glass->SetSharedMaterials({p.window});
    glass->shadowCastingMode = ShadowCastingMode::Off;
    const Model windows{glass};
    // Moves on by one per building. Blocks start three apart, so neighbouring seeds share one
    // value: seed 0 uses 0 to 3 and seed 1 uses 3 to 6.
    int k = seed * 3;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j, ++k) {
            // Each building stops 2 short of the block's middle, leaving an alley 4 wide. For x
            // from -66.5 to -3.5 the first one spans -61.5 to -37.
            const float ax = i == 0 ? bx0 : midX + 2.0f, cx = i == 0 ? midX - 2.0f : bx1;
            const float az = j == 0 ? bz0 : midZ + 2.0f, cz = j == 0 ? midZ - 2.0f : bz1;
            // The remainder runs from 0 to 4, so heights go from 8 to 20 in steps of 3: k = 0, 1,
            // 2, 3 gives 8, 14, 20, 11.
            const float h = 8.0f + static_cast<float>((k * 7) % 5) * 3.0f;
            // Top and thickness both contain h, so the foot stands exactly on the pavement.
            GameObject* b = Slab(block, "Building", ax, az, cx, cz, kKerb + h, h, Mat("Facade", kFacades[k % 8]), true);
            b->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::On;
            // Keeps the building, roof included, from being offered as ground for walkers.
            b->AddComponent<NavMeshSource>()->walkable = false;
            Slab(block, "Roof", ax - 0.3f, az - 0.3f, cx + 0.3f, cz + 0.3f, kKerb + h + 0.5f, 0.5f, Mat("Roof", kRoofs[k % 4]),
                 false);
            // A band of windows round each floor.
            const float w = cx - ax, d = cz - az;
            // One band per 3 of height, stopping 1 short of the top: a building 8 high gets two
            // bands, one 20 high gets six.
            for (float y = kKerb + 2.2f; y < kKerb + h - 1.0f; y += 3.0f) {
                // The box is 0.06 thick and centred 0.03 outside the wall, so its back touches the
                // facade and its front stands clear. Taking 2 off the width leaves 1 bare at each
                // corner.
                windows.Box({(ax + cx) * 0.5f, y, az - 0.03f}, {w - 2.0f, 1.3f, 0.06f}, 0);
                windows.Box({(ax + cx) * 0.5f, y, cz + 0.03f}, {w - 2.0f, 1.3f, 0.06f}, 0);
                windows.Box({ax - 0.03f, y, (az + cz) * 0.5f}, {0.06f, 1.3f, d - 2.0f}, 0);
                windows.Box({cx + 0.03f, y, (az + cz) * 0.5f}, {0.06f, 1.3f, d - 2.0f}, 0);
            }
        }
    // Trees at the block's corners, lamp posts along its kerbs.
    Transform* green = GameObject::Create("Trees", block)->transform();
    auto* tr = green->gameObject()->AddComponent<MeshRenderer>();
    // Slots by position: 0 trunk, 1 leaves, 2 pole, 3 lamp. One renderer draws the block's trees
    // and lamp posts together.
    tr->SetSharedMaterials({p.trunk, p.leaves, p.pole, p.lamp});
    const Model t{tr};
    for (float x : {bx0 - 1.0f, bx1 + 1.0f})
        for (float z : {bz0 - 1.0f, bz1 + 1.0f}) {
            t.Part(P::Cylinder, {x, kKerb + 1.0f, z}, {0.35f, 1.0f, 0.35f}, 0);
            t.Part(P::Sphere, {x, kKerb + 3.0f, z}, {3.0f, 2.8f, 3.0f}, 1);
        }
    // Posts stand 18 apart on the north and south kerbs and end before the block's corner: from
    // -66.5 to -3.5 they fall at -58.5, -40.5 and -22.5.
    for (float x = x0 + 8.0f; x < x1 - 6.0f; x += 18.0f)
        for (float z : {z0 + 0.6f, z1 - 0.6f}) {
            t.Part(P::Cylinder, {x, kKerb + 2.5f, z}, {0.16f, 2.5f, 0.16f}, 2);
            t.Part(P::Sphere, {x, kKerb + 5.1f, z}, {0.45f, 0.3f, 0.45f}, 3);
        }
}

// ---- the player ---------------------------------------------------------------------------------

// The lab's walker: the stick moves it over the ground in the world's axes (the on-foot camera
// keeps looking north), gravity pulls it down, and its rig walks or runs with its speed.
class LabWalker final : public Component {
public:
    float speed = 5.0f;

    // Looks up the controller, the animator on the child object and the parameter's hash once, so
    // Update need not search each frame. BuildPlayer therefore adds the controller and the
    // graphics before this component.
    void Awake() override {
        controller = GetComponent<CharacterController>();
        animator = GetComponentInChildren<Animator>();
        speedHash = Animator::StringToHash("Movement Speed");
    }
    void Update() override {
        CharacterController* cc = controller.Get();
        // With the controller missing or switched off, the walker neither moves nor changes its
        // animation.
        if (!cc || !cc->Enabled()) return;
        const float dt = Time::deltaTime;
        // Clamping the length keeps diagonals from being faster: (1, 1) becomes about (0.71,
        // 0.71).
        const Vector2 in = Vec2::ClampMagnitude(GameControl::MoveInput(), 1.0f);
        const Vector3 move = Vector3(in.x, 0.0f, in.y) * speed;
        // On the ground a small steady pull presses the walker down, so it stays in contact over
        // small dips; in the air the speed grows by 20 per second.
        fall = cc->isGrounded() ? -2.0f : fall - 20.0f * dt;
        // Move takes a distance, so the velocity is multiplied by the frame's time here and
        // nowhere earlier.
        cc->Move((move + Vec3::up * fall) * dt);
        // Below a speed of 0.1 the facing is kept, since a near-zero vector gives no direction to
        // look in. At 720 degrees a second, turning about takes a quarter of a second.
        if (Vec3::SqrMagnitude(move) > 0.01f)
            transform()->SetRotation(
                Quat::RotateTowards(transform()->Rotation(), Quat::LookRotation(move), 720.0f * dt));
        if (Animator* a = animator.Get()) a->SetFloat(speedHash, Vec3::Magnitude(move));
    }

private:
    Ref<CharacterController> controller;
    Ref<Animator> animator;
    int speedHash = 0;
    float fall = 0.0f;
};

// Follows the player: high and to the south looking north while on foot, behind the car while
// driving, smoothly either way.
class LabCamera final : public Component {
public:
    Transform* walker = nullptr;
    VehicleEntry* entry = nullptr;
    // V switches to a view over the car park's line-up, on foot.
    Vector3 overviewEye{0.0f}, overviewTarget{0.0f};

    void Update() override {
        if (Input::GetKeyDown(KeyCode::V)) overview = !overview;
    }
    // Runs after the Update calls, so it sees where the walker has got to in this frame; following
    // from Update could lag behind and judder. Driving takes precedence over the overview, whose
    // switch is remembered meanwhile.
    void LateUpdate() override {
        if (!walker) return;
        Vector3 eye, look;
        const AIVehicle* car = entry ? entry->Vehicle() : nullptr;
        if (car) {
            const Transform* t = car->transform();
            // Despite its name this holds the car's forward direction, flattened so that a nose
            // tipping up or down does not swing the camera. Subtracting it puts the eye 9 behind,
            // and adding it puts the look point 4 ahead.
            Vector3 back = t->Forward();
            back.y = 0.0f;
            back = Vec3::Normalize(back);
            eye = t->Position() - back * 9.0f + Vec3::up * 4.0f;
            look = t->Position() + back * 4.0f + Vec3::up * 1.0f;
        } else if (overview) {
            eye = overviewEye;
            look = overviewTarget;
        } else {
            eye = walker->Position() + Vector3(0, 10, -10);
            look = walker->Position() + Vector3(0, 1, 0);
        }
        // An exponential approach closes the same share of the gap per second at whatever frame
        // rate: about 10% per frame at 60 frames a second. The first frame uses 1 and jumps into
        // place, so the camera does not sweep in from the origin.
        const float k = first ? 1.0f : 1.0f - std::exp(-6.0f * Time::deltaTime);
        first = false;
        // Eye and look point are smoothed separately and kept in fields, so stepping into a car or
        // pressing V glides to the new view.
        position = Vec3::Lerp(position, eye, k);
        target = Vec3::Lerp(target, look, k);
        transform()->SetPosition(position);
        transform()->LookAt(target);
    }

private:
    bool first = true;
    bool overview = false;
    Vector3 position{0.0f}, target{0.0f};
};

// The lab's screen: the speed while driving, what the player may do next, a switch between key
// and on-screen control; and the lab's state for scripts.
class LabHud final : public Component {
public:
    ui::Text* speed = nullptr;
    ui::Text* hint = nullptr;
    GameObject* dial = nullptr;  // the speed's backing, shown while driving
    VehicleEntry* entry = nullptr;
    PopulationController* population = nullptr;
    Ref<GameObject> labCar;

    // The provider captures this object, so OnDisable replaces it with an empty one; otherwise a
    // script could ask for the state of a screen that no longer exists.
    void OnEnable() override { DebugCommands::SetStateProvider([this] { return State(); }); }
    void OnDisable() override { DebugCommands::SetStateProvider({}); }
    void Update() override {
        const AIVehicle* car = entry ? entry->Vehicle() : nullptr;
        if (speed) {
            // Drops the sign so that reversing shows a positive number: -12.4 reads as 12.
            const int kmh = car && car->Car() ? static_cast<int>(std::lround(std::fabs(car->Car()->SpeedKmh()))) : 0;
            speed->text = car ? std::to_string(kmh) + " km/h" : "";
        }
        // Switches the object only when its state differs, not on each frame.
        if (dial && dial->ActiveSelf() != (car != nullptr)) dial->SetActive(car != nullptr);
        if (hint) {
            // Short texts: the UI copies each text into its draw data every frame, and these
            // fit a string's own room, so a steady frame takes nothing from the heap for them.
            hint->text = car                                ? "F: get out"
                         : entry && entry->NearestVehicle() ? "F: get in"
                                                            : "Walk to a car";
        }
    }

    // Gathers the lab's state as one JSON string. "car" is null when nobody drives, while "player"
    // and "labCar" are left out altogether if their objects are missing, so a script must check
    // for the key. The driven car's speed keeps its sign here, unlike on the dial.
    std::string State() const {
        nlohmann::json s;
        s["scene"] = kVehicleLabScene;
        s["time"] = Time::time;
        s["timeScale"] = Time::timeScale;
        s["driving"] = GameControl::driving;
        const AIVehicle* car = entry ? entry->Vehicle() : nullptr;
        if (car && car->Car()) {
            const Vector3 p = car->transform()->Position();
            s["car"] = {{"name", car->Name()},
                        {"speed", car->Car()->SpeedKmh()},
                        {"position", {p.x, p.y, p.z}},
                        {"yaw", car->transform()->EulerAngles().y}};
        } else {
            s["car"] = nullptr;
        }
        if (entry) {
            const Vector3 p = entry->transform()->Position();
            s["player"] = {{"position", {p.x, p.y, p.z}}};
        }
        if (const GameObject* lab = labCar.Get()) {
            const Vector3 p = lab->transform()->Position();
            s["labCar"] = {{"position", {p.x, p.y, p.z}}};
        }
        s["vehicles"] = population ? population->LiveVehicles() : 0;
        // Each traffic car's doings, to see why a queue stands.
        nlohmann::json traffic = nlohmann::json::array();
        for (const AIVehicle* v : AIVehicle::All()) {
            // Cars driven by the player or standing parked are no traffic and are skipped, so this
            // list can be shorter than the number of cars in the scene.
            if (v->vehicleStatus != VehicleStatus::AI || !v->Car()) continue;
            const Vector3 p = v->transform()->Position();
            traffic.push_back({{"name", v->Name()},
                               {"position", {p.x, p.y, p.z}},
                               {"lane", v->CurrentLane()},
                               {"inJunction", v->InJunction()},
                               {"speed", v->Car()->ForwardSpeed()},
                               {"targetSpeed", v->TargetSpeed()},
                               {"blocked", v->Blocked()},
                               {"obstacle", v->ObstacleDistance()}});
        }
        s["traffic"] = traffic;
        s["pedestrians"] = population ? population->LivePedestrians() : 0;
        return s.dump();
    }
};

// ---- the scene ----------------------------------------------------------------------------------

void Lighting() {
    OutdoorLook look;
    look.horizon = 0xEAF6FF;
    look.ground = 0xDCEBD0;
    look.ambient = 0x8A92A8;
    look.sunEuler = {50, 35, 0};
    look.sunColor = 0xFFF4E0;
    look.sunIntensity = 0.8f;
    LightOutdoors(look);
    // Haze over the far streets, so cars coming into being out there do not pop.
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    // The same colour as the horizon above, so distant streets fade into the sky without a visible
    // edge.
    RenderSettings::fogColor = Hex(0xEAF6FF);
    RenderSettings::fogStartDistance = 120.0f;
    // Lies within the camera's far plane of 400, so things are fully hazed before they are cut
    // off; at a distance of 220 the haze is half way.
    RenderSettings::fogEndDistance = 320.0f;
}

// A name board on a tall post, high enough to read over the bus, facing south.
void Sign(Transform* parent, const std::string& text, const Vector3& at) {
    GameObject* sign = GameObject::Create("Sign " + text, parent);
    sign->transform()->SetPosition(at);
    Primitives::AddPart(sign->transform(), P::Cube, {0, 4.4f, 0}, {6.8f, 1.3f, 0.12f}, Mat("Sign Board", 0x3A4A6B));
    Primitives::AddPart(sign->transform(), P::Cylinder, {0, 1.95f, 0.1f}, {0.12f, 1.95f, 0.12f}, Mat("Sign Post", 0xFFFFFF));
    GameObject* canvasObject = GameObject::Create("Sign Canvas", sign->transform());
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::WorldSpace;
    ui::RectOf(canvasObject)->sizeDelta = {660, 120};
    // The board's south face is at -0.06, so the canvas floats 0.02 in front of it and the text is
    // not buried.
    canvasObject->transform()->SetLocalPosition({0, 4.4f, -0.08f});
    // Turns canvas units into centimetres: 660 by 120 becomes 6.6 by 1.2, which fits inside the
    // board of 6.8 by 1.3.
    canvasObject->transform()->SetLocalScale(Vector3(0.01f));
    auto* label = ui::UIBuilder::CreateText(canvasObject, "Label", text, 84, Hex(0xFFFFFF));
    label->bold = true;
    ui::UIBuilder::Place(label->gameObject(), {0.5f, 0.5f}, {0, 0}, {660, 120});
}

// North of the town: the player's eight cars in a row, the police car, drone and UFO behind,
// each under its name. Returns where a camera sees the whole line-up from.
void BuildCarPark(Transform* town, const Palette& p, Vector3& eye, Vector3& target) {
    Transform* park = GameObject::Create("Car Park", town)->transform();
    // Starts at 79.5, where the northern pavement ends, and runs 34 further north.
    const float z0 = kSpacing + RowHalfWidth(2) + 2.0f * kPavement, z1 = z0 + 34.0f;
    Slab(park, "Car Park Floor", -40.0f, z0, 40.0f, z1, 0.02f, 0.1f, p.lot, false);
    auto* lines = GameObject::Create("Bay Lines", park)->AddComponent<MeshRenderer>();
    lines->SetSharedMaterials({p.white});
    lines->shadowCastingMode = ShadowCastingMode::Off;
    const Model bays{lines};
    // Stands one vehicle in its bay, turned to face south towards the overview camera, with a sign
    // behind it and a line on both sides. If the template yields no object, the bay gets neither
    // sign nor lines.
    auto place = [&](const std::string& templateName, const std::string& label, float x, float z, float bay) {
        GameObject* v = Instantiate(Template(templateName), {x, 0.05f, z}, Quat::Euler(0, 180, 0), park);
        if (!v) return;
        // Switches the light bar on for vehicles that have one; the others are left as they are.
        if (Transform* bar = v->transform()->Find(kLightBar)) bar->gameObject()->SetActive(true);
        Sign(park, label, {x, 0, z + 6.5f});
        for (float side : {-0.5f, 0.5f}) bays.Box({x + side * bay, 0.03f, z}, {0.15f, 0.01f, 11.0f}, 0);
    };
    const float rowA = z0 + 11.0f, rowB = z0 + 26.0f;
    // The start of -26.25 centres eight bays of 7.5 on x = 0, so another number of cars needs
    // another start. Neighbouring bays are as wide as their spacing, so their lines fall on the
    // same spot.
    for (int id = 0; id < kCarCount; ++id)
        place(CarTemplate(id), CarModelNames()[static_cast<std::size_t>(id)],
              -26.25f + 7.5f * static_cast<float>(id), rowA, 7.5f);
    place(kPoliceCar, "Police", -15.0f, rowB, 9.0f);
    place(kDrone, "Drone", 0.0f, rowB, 9.0f);
    place(kUfo, "UFO", 15.0f, rowB, 12.0f);
    eye = {0.0f, 24.0f, z0 - 22.0f};
    target = {0.0f, 0.0f, rowA + 4.0f};
}

// Creates the player, the waiting car, the camera and the screen, in that order, because each
// later piece is given pointers to earlier ones. The population controller must not be null.
void BuildPlayer(Transform* town, PopulationController* population, const Vector3& overviewEye,
                 const Vector3& overviewTarget) {
    GameObject* walker = GameObject::Create("Player");
    walker->SetTag("dambul");
    // The middle of the northern pavement, z = 76.5, and 0.05 above it, so the walker settles onto
    // the ground instead of starting inside it.
    walker->transform()->SetPosition({4.0f, kKerb + 0.05f, kSpacing + RowHalfWidth(2) + kPavement});
    auto* cc = walker->AddComponent<CharacterController>();
    cc->radius = 0.35f;
    cc->height = 1.8f;
    // Half the height, so the object's origin is at the feet.
    cc->center = {0, 0.9f, 0};
    GameObject* graphics = GameObject::Create("Graphics", walker->transform());
    graphics->AddComponent<Animator>()->SetController(WalkerController());
    auto* rig = graphics->AddComponent<ProceduralRig>();
    rig->speedParameter = "Movement Speed";
    // Equal to LabWalker's speed, so a fully pushed stick gives the full run.
    rig->fullSpeed = 5.0f;
    rig->shirtColor = Hex(0xFFB627);
    rig->pantsColor = Hex(0x2F3A56);
    rig->hairColor = Hex(0x2B1B12);
    rig->Build(RigKind::Person);
    auto* legs = walker->AddComponent<LabWalker>();
    walker->AddComponent<ScriptSteered>();  // what a script's `goto` walks
    auto* entry = walker->AddComponent<VehicleEntry>();
    // Stops the walker from also answering the stick while it steers a car.
    entry->disableWhileDriving = {legs};
    population->player = walker->transform();

    // The car waiting in front of the line-up, nose along the car park's front.
    GameObject* car = Instantiate(Template(CarTemplate(3)), {8.0f, 0.05f, kSpacing + RowHalfWidth(2) + 2.0f * kPavement + 3.0f},
                                  Quat::Euler(0, 90, 0), town);
    // The fixed name lets scripts find this car. If the template gave nothing, the lab goes on
    // without it and the state leaves out "labCar".
    if (car) car->SetName(kLabCar);

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 55.0f;
    camera->farClipPlane = 400.0f;
    auto* follow = cam->AddComponent<LabCamera>();
    follow->walker = walker->transform();
    follow->entry = entry;
    follow->overviewEye = overviewEye;
    follow->overviewTarget = overviewTarget;

    ui::Canvas* canvas = ui::UIBuilder::CreateCanvas("Lab HUD");
    auto* hud = canvas->gameObject()->AddComponent<LabHud>();
    hud->entry = entry;
    hud->population = population;
    hud->labCar = car;
    auto* title = ui::UIBuilder::CreateText(canvas->gameObject(), "Title", "VEHICLE LAB", 34, Hex(0xFFFFFF), UITextAlign::UpperLeft);
    title->bold = true;
    ui::UIBuilder::Place(title->gameObject(), {0, 1}, {24, -18}, {420, 50});
    ui::Image* dial = ui::UIBuilder::CreateImage(canvas->gameObject(), "Speedometer", Hex(0x1F2A44, 0.75f),
                                                 ui::SpriteBank::Get("rounded"));
    // The dial is there to be read, so it must not swallow touches meant for what lies behind it.
    dial->raycastTarget = false;
    ui::UIBuilder::Place(dial->gameObject(), {0.5f, 0}, {0, 24}, {300, 84});
    hud->dial = dial->gameObject();
    hud->speed = ui::UIBuilder::CreateText(dial->gameObject(), "Speed", "", 52, Hex(0xFFFFFF));
    hud->speed->bold = true;
    hud->speed->raycastTarget = false;
    ui::RectOf(hud->speed->gameObject())->Stretch();
    hud->hint = ui::UIBuilder::CreateText(canvas->gameObject(), "Hint", "", 30, Hex(0x1F2A44));
    ui::UIBuilder::Place(hud->hint->gameObject(), {0.5f, 1}, {0, -24}, {700, 50});
    ui::Button* mode = ui::UIBuilder::CreateButton(canvas->gameObject(), "ControlModeButton", "TOUCH", Hex(0x4FA3F7));
    ui::UIBuilder::Place(mode->gameObject(), {1, 1}, {-24, -20}, {180, 60});
    ui::Text* modeLabel = mode->gameObject()->GetComponentInChildren<ui::Text>();
    // The label names the mode a press leads to, not the present one. The button is created with
    // "TOUCH" because BuildLab starts in keyboard mode; changing the start mode means changing
    // that text too.
    mode->onClick.AddListener([modeLabel] {
        GameControl::controlMode =
            GameControl::controlMode == GameControl::kOnScreen ? GameControl::kKeyboard : GameControl::kOnScreen;
        modeLabel->text = GameControl::controlMode == GameControl::kOnScreen ? "KEYS" : "TOUCH";
    });
    OnScreenControls::Build(canvas);
}

void BuildLab() {
    Lighting();
    GameObject::Create("Game Control")->AddComponent<GameControl>()->startMode = GameControl::kKeyboard;
    // This flag is static and outlives a scene, so leaving the lab at the wheel would otherwise
    // carry over into the next visit.
    GameControl::driving = false;
    const Palette p;
    Transform* town = GameObject::Create("Town")->transform();
    // Grass well past the fog, so a car driven out of town still has ground under it.
    Slab(town, "Ground", -800, -800, 800, 800, 0.0f, 1.0f, p.grass, true);
    auto* net = GameObject::Create("Road Network", town)->AddComponent<RoadNetwork>();
    BuildGraph(net->graph);
    BuildRoads(town, net->graph, p);
    NavMeshSurface* surface = BuildWalkways(town, net->graph, p);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // The space between the road edges, the same rectangles as the block pavements: z from
            // -66.5 to -7 for j = 0 and from 7 to 66.5 for j = 1.
            const float x0 = (i == 0 ? -kSpacing : 0.0f) + kColumnHalfWidth, x1 = (i == 0 ? 0.0f : kSpacing) - kColumnHalfWidth;
            const float z0 = (j == 0 ? -kSpacing + RowHalfWidth(0) : RowHalfWidth(1));
            const float z1 = (j == 0 ? -RowHalfWidth(1) : kSpacing - RowHalfWidth(2));
            // The blocks hang under the navigation surface, not directly under the town, so their
            // buildings belong to the same tree as the pavements they stand on.
            BuildBlock(surface->transform(), x0, z0, x1, z1, i * 2 + j, p);
        }
    Vector3 eye, target;
    // Fills in the overview's eye and target, which BuildPlayer then hands to the camera.
    BuildCarPark(town, p, eye, target);

    GameObject* ai = GameObject::Create("AI Controller");
    ai->SetTag(PopulationController::kTag);
    auto* population = ai->AddComponent<PopulationController>();
    // A busier street than the city's highest device tier (five people, four cars), to try the
    // traffic with; the benchmark sets the tiers' numbers itself.
    population->maxPedestrians = kLabPedestrians;
    population->maxVehicles = kLabVehicles;
    // These lists hold template names, so the traffic and pedestrian templates have to be
    // registered before people and cars can be spawned from them.
    for (const std::string& t : TrafficTemplates()) population->vehicleTemplates.emplace_back(t);
    for (const std::string& t : PedestrianTemplates()) population->pedestrianTemplates.emplace_back(t);
    BuildPlayer(town, population, eye, target);
}

}  // namespace

// Registers the builder under the scene's name; the town is put together when the scene is built,
// not here.
void RegisterVehicleLab() { SceneRegistry::Register(kVehicleLabScene, [](Scene&) { BuildLab(); }); }

}  // namespace content::vehicles
