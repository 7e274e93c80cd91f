// Merged static geometry: shapes built to face outwards as the primitives do, ranges by slot and
// facing that a camera behind them never receives, planar shadows, detail levels by distance,
// and what the collector hands the backend for a static batch.
#include <gtest/gtest.h>

#include "platform/app/Screen.h"
#include "platform/core/Image.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderCollector.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/StaticBatch.h"
#include "platform/render/StaticGeometryBuilder.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {

Vector3 N(const StaticVertex& v) { return Vector3(v.normal[0], v.normal[1], v.normal[2]) / 127.0f; }

// The winding sign of a triangle against its normal: the primitives' convention is what counts.
float Winding(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& n) {
    return Vec3::Dot(Vec3::Cross(b - a, c - a), n);
}

float ShadowArea(const std::vector<Vector3>& t) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) area += 0.5f * Vec3::Magnitude(Vec3::Cross(t[i + 1] - t[i], t[i + 2] - t[i]));
    return area;
}

}  // namespace

TEST(StaticMeshBuilder, ShapesFaceOutwardsWoundAsThePrimitivesAre) {
    // Every face of the unit cube primitive has one winding sign; the builder's shapes must match it.
    const Mesh& cube = Mesh::Primitive(PrimitiveType::Cube);
    const float sign = Winding(cube.vertices[cube.indices[0]].position, cube.vertices[cube.indices[1]].position,
                               cube.vertices[cube.indices[2]].position, cube.vertices[cube.indices[0]].normal);
    ASSERT_NE(sign, 0.0f);
    StaticMeshBuilder b;
    b.Box({3, 0, 2}, {2, 3, 1}, 30.0f, StaticMeshBuilder::BoxCells{1, 2, 3}, StaticMeshBuilder::Sides | StaticMeshBuilder::Top |
                                                                            StaticMeshBuilder::Bottom);
    b.Prism({-4, 0, 0}, 1.5f, 2, 7, 4, 5);
    b.Prism({0, 0, -6}, 1.0f, 3, 5, 4, 5, 0, 0.0f);  // a cone
    b.Ball({6, 2, 6}, {1, 2, 1}, 6);
    b.Gable({0, 4, 8}, {4, 1.5f, 3}, 90, 7, 8);
    const StaticMesh m = b.Build();
    ASSERT_FALSE(m.indices.empty());
    const Vector3 middles[] = {{3, 1.5f, 2}, {-4, 1, 0}, {0, 1, -6}, {6, 2, 6}, {0, 4.5f, 8}};
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const StaticVertex &a = m.vertices[m.indices[t]], &bb = m.vertices[m.indices[t + 1]], &c = m.vertices[m.indices[t + 2]];
        const Vector3 n = N(a);
        EXPECT_GT(Winding(a.position, bb.position, c.position, n) * sign, 0.0f) << "triangle " << t / 3;
        // Outwards: from the middle of the shape the face belongs to (the nearest middle).
        const Vector3 centre = (a.position + bb.position + c.position) / 3.0f;
        Vector3 middle = middles[0];
        for (const Vector3& mid : middles)
            if (Vec3::Distance(mid, centre) < Vec3::Distance(middle, centre)) middle = mid;
        EXPECT_GT(Vec3::Dot(n, centre - middle), -1e-3f) << "triangle " << t / 3;
    }
}

TEST(StaticMeshBuilder, RangesGroupEachSlotByFacingWithTheirPlanes) {
    StaticMeshBuilder b;
    b.SetSlot(1);
    b.Box({0, 0, 0}, {4, 10, 6}, 0, 9);      // walls and a roof
    b.SetSlot(0);
    b.Box({20, 0, 0}, {4, 0.2f, 4}, 0, 3);   // a ground slab: its top is not a roof
    const StaticMesh m = b.Build();
    std::size_t covered = 0;
    int previousSlot = -1;
    bool sawRoof = false;
    for (const auto& r : m.ranges) {
        EXPECT_GE(r.slot, previousSlot);  // slot by slot
        previousSlot = r.slot;
        EXPECT_EQ(r.first, covered);
        covered += r.count;
        using F = StaticMesh::Facing;
        if (r.slot == 1 && r.facing == F::PosX) {
            EXPECT_FLOAT_EQ(r.plane, 2.0f);
        }
        if (r.slot == 1 && r.facing == F::NegX) {
            EXPECT_FLOAT_EQ(r.plane, -2.0f);
        }
        if (r.slot == 1 && r.facing == F::PosZ) {
            EXPECT_FLOAT_EQ(r.plane, 3.0f);
        }
        if (r.facing == F::Roofs) {
            sawRoof = true;
            EXPECT_EQ(r.slot, 1);
            EXPECT_FLOAT_EQ(r.plane, 10.0f);
        }
    }
    EXPECT_EQ(covered, m.indices.size());
    EXPECT_TRUE(sawRoof);
    EXPECT_EQ(m.bounds.center, Vector3(10, 5, 0));
}

TEST(StaticMeshRange, IsLeftOutOnlyForAnEyeBehindAllItsFaces) {
    using F = StaticMesh::Facing;
    const struct {
        F facing;
        float plane;
        Vector3 eye;
        bool seen;
    } cases[] = {
        {F::PosX, 10, {11, 0, 0}, true},  {F::PosX, 10, {9, 0, 0}, false}, {F::NegX, 10, {9, 0, 0}, true},
        {F::NegX, 10, {11, 0, 0}, false}, {F::PosZ, -5, {0, 0, 0}, true},  {F::PosZ, -5, {0, 0, -6}, false},
        {F::NegZ, -5, {0, 0, -6}, true},  {F::NegZ, -5, {0, 0, 0}, false}, {F::Roofs, 30, {0, 25, 0}, false},
        {F::Roofs, 30, {0, 31, 0}, true}, {F::Any, 0, {0, -100, 0}, true},
        {F::PosX, 10, {10, 0, 0}, true},  // edge-on stays in
    };
    for (const auto& c : cases) {
        StaticMesh::Range r;
        r.facing = c.facing;
        r.plane = c.plane;
        EXPECT_EQ(r.SeenFrom(c.eye), c.seen) << static_cast<int>(c.facing) << " " << c.eye.x << "," << c.eye.y << "," << c.eye.z;
    }
}

TEST(StaticMeshShadows, FlattenCastersAlongTheSunAndAreKeptUntilItTurns) {
    StaticMeshBuilder b;
    b.CasterBox({0, 20, 0}, {4, 10, 2}, 0);
    b.CasterFloating({30, 20, 0}, 2, 3, 5, 8);  // a crown from 3 to 5 m up
    b.Box({0, 20, 0}, {4, 10, 2}, 0, 1);
    const StaticMesh m = b.Build();
    // Straight down: the footprints (the floating crown's octagon just as large as it is).
    const auto& down = m.ShadowTriangles({0, -1, 0});
    const std::uint64_t key = m.ShadowKey();
    EXPECT_NEAR(ShadowArea(down), 8.0f + 2.0f * 2.0f * 8 * 0.5f * std::sin(2 * Mathf::PI / 8), 0.05f);
    for (const Vector3& p : down) EXPECT_NEAR(p.y, 20.04f, 1e-4f);
    (void)m.ShadowTriangles({0, -1, 0});
    EXPECT_EQ(m.ShadowKey(), key);  // the same sun: nothing made again
    // At 45 degrees along x the box's shadow reaches its height further: 4 x 2 + 10 x 2.
    const Vector3 slanted = Vec3::Normalize(Vector3(1, -1, 0));
    const float area = ShadowArea(m.ShadowTriangles(slanted));
    EXPECT_NE(m.ShadowKey(), key);
    EXPECT_GT(area, 8.0f + 20.0f - 0.1f + 12.0f);
    // A sun at the horizon casts nothing.
    EXPECT_TRUE(m.ShadowTriangles({1, 0.1f, 0}).empty());
}

TEST(StaticChunk, PicksTheNearestLevelWithinReachAndNothingBeyond) {
    StaticGeometryBuilder g(100, {50, 200});
    g.At(10, 10, 0).Box({10, 0, 10}, {2, 2, 2}, 0, 1);
    g.At(10, 10, 1).Box({10, 0, 10}, {2, 2, 2}, 0, 1, StaticMeshBuilder::Top);
    g.At(150, 10, 1).Box({150, 0, 10}, {2, 2, 2}, 0, 1);  // another chunk, far level only
    const auto geo = g.Build();
    ASSERT_EQ(geo->chunks.size(), 2u);
    const StaticChunk& c = geo->chunks[0];
    EXPECT_EQ(c.LevelFor(0), 0);
    EXPECT_EQ(c.LevelFor(50), 0);
    EXPECT_EQ(c.LevelFor(50.5f), 1);
    EXPECT_EQ(c.LevelFor(200), 1);
    EXPECT_EQ(c.LevelFor(201), -1);
    EXPECT_TRUE(geo->chunks[1].levels[0].mesh.vertices.empty());
    EXPECT_EQ(geo->TriangleCount(0), 10u);  // sides and top
    EXPECT_EQ(geo->TriangleCount(1), 2u + 10u);
}

class StaticBatchCollectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = 1280;
        Screen::height = 720;
        RenderSettings::Reset();
        QualitySettings::shadows = ShadowQuality::All;
        QualitySettings::shadowDistance = 60;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        camera->farClipPlane = 2000;
        cam->transform()->SetPosition({0, 2, 0});
        cam->transform()->LookAt(Vector3(0, 2, 100));
        GameObject* sun = GameObject::Create("Sun");
        sun->AddComponent<Light>();
        sun->transform()->SetEulerAngles({60, 20, 0});
        // A row of houses straight ahead at 20, 120, 400 and 900 m, and one behind the camera.
        StaticGeometryBuilder g(50, {100, 500});
        for (float z : {20.0f, 120.0f, 400.0f, 900.0f, -60.0f})
            for (int level = 0; level < 2; ++level) {
                StaticMeshBuilder& m = g.At(0, z, level);
                m.SetSlot(level);
                m.Box({0, 0, z}, {8, 6, 8}, 0, 1);
                m.CasterBox({0, 0, z}, {8, 6, 8}, 0);
            }
        geometry = g.Build();
        GameObject* go = GameObject::Create("Street");
        batch = go->AddComponent<StaticBatch>();
        batch->SetGeometry(geometry);
        batch->SetSharedMaterials({Material::Create("Near", Color(1, 0, 0, 1)), Material::Create("Far", Color(0, 0, 1, 1))});
    }
    // The draws by the chunk's distance, each with its slot's colour.
    std::vector<std::pair<float, Color>> Draws() {
        collector.Collect(frame);
        std::vector<std::pair<float, Color>> out;
        for (const StaticDraw& d : frame.staticDraws) out.push_back({d.distance, d.color});
        return out;
    }
    World world;
    Camera* camera = nullptr;
    StaticBatch* batch = nullptr;
    std::shared_ptr<StaticGeometry> geometry;
    RenderCollector collector;
    RenderFrame frame;
};

TEST_F(StaticBatchCollectTest, ChunksInViewComeNearToFarAtTheLevelTheirDistanceCallsFor) {
    const auto draws = Draws();
    ASSERT_FALSE(draws.empty());
    for (std::size_t i = 1; i < draws.size(); ++i) EXPECT_LE(draws[i - 1].first, draws[i].first);
    int nearDraws = 0, farDraws = 0;
    for (const auto& [distance, colour] : draws) {
        EXPECT_GT(distance, 0.0f) << "the house behind the camera is culled";
        EXPECT_LT(distance, 500.0f) << "beyond its last level nothing is drawn";
        if (colour == Color(1, 0, 0, 1)) {
            ++nearDraws;
            EXPECT_LE(distance, 100.0f);
        }
        if (colour == Color(0, 0, 1, 1)) {
            ++farDraws;
            EXPECT_GT(distance, 100.0f);
        }
    }
    EXPECT_GT(nearDraws, 0);
    EXPECT_GT(farDraws, 0);
    // Walls facing away (the backs, the sides the camera is behind) and roofs above the eye are not sent.
    EXPECT_GT(frame.stats.staticRangesHidden, 0);
    for (const StaticDraw& d : frame.staticDraws) {
        for (const auto& r : d.mesh->ranges)
            if (r.first == d.first) {
                EXPECT_TRUE(r.SeenFrom(frame.cameraPosition));
            }
    }
    // Only chunks within the shadow distance cast.
    for (const StaticMesh* m : frame.staticShadows) EXPECT_LE(DistanceToBounds(m->bounds, frame.cameraPosition), 60.0f);
    EXPECT_FALSE(frame.staticShadows.empty());
}

TEST_F(StaticBatchCollectTest, LayerDistanceBiasAndOverrideChangeWhatIsDrawn) {
    camera->layerCullDistances[0] = 200;
    for (const auto& d : Draws()) EXPECT_LE(d.first, 200.0f);
    camera->layerCullDistances[0] = 0;
    batch->lodBias = 0.1f;  // a coarser device: far shapes from 10 m on
    for (const auto& [distance, colour] : Draws()) EXPECT_EQ(colour, Color(0, 0, 1, 1)) << distance;
    batch->lodBias = 1.0f;
    batch->levelOverride = 0;  // a driver pins the near shapes
    for (const auto& [distance, colour] : Draws()) EXPECT_EQ(colour, Color(1, 0, 0, 1)) << distance;
}

TEST_F(StaticBatchCollectTest, SlotsComeFromTheSourceRendererAndFollowItsSwaps) {
    GameObject* host = GameObject::Create("Palette Host");
    auto* source = host->AddComponent<StaticBatch>();
    Image palette;
    palette.width = 4;
    palette.height = 1;
    palette.rgba.assign(16, 200);
    palette.id = Image::NextId();
    auto day = Material::Create("Day", Color(1));
    day->SetMainTexture(&palette);
    source->SetSharedMaterials({day, day});
    batch->slotSource = source;
    ASSERT_FALSE(Draws().empty());
    for (const StaticDraw& d : frame.staticDraws) EXPECT_EQ(d.palette, &palette);
    auto night = Material::Create("Night", Color(0.2f, 0.2f, 0.5f, 1));
    source->SetSharedMaterials({night, night});
    ASSERT_FALSE(Draws().empty());
    for (const StaticDraw& d : frame.staticDraws) {
        EXPECT_EQ(d.palette, nullptr);
        EXPECT_EQ(d.color, Color(0.2f, 0.2f, 0.5f, 1));
    }
    // A source that is gone leaves the batch with its own slots.
    Destroy(host);
    world.Frame(0.02f);
    const auto draws = Draws();
    ASSERT_FALSE(draws.empty());
    EXPECT_TRUE(draws.front().second == Color(1, 0, 0, 1) || draws.front().second == Color(0, 0, 1, 1));
}
