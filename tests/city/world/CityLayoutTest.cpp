// The city's layout as data: where the fixed points of the story stand, that nothing is built on
// a road or on another building, that streets connect and lanes keep right, and that the
// streamed groups are the 27 the streaming zones name.
#include <gtest/gtest.h>

#include <queue>
#include <set>

#include "content/city/CityLayout.h"

using content::city::Anchor;
using content::city::Building;
using content::city::CityLayout;
using content::city::Rect;
using engine::Vector3;

namespace {

const CityLayout& L() { return CityLayout::Get(); }

// The footprint of a building as a box on the ground (its rotation is a multiple of 90 degrees).
Rect Footprint(const Building& b) {
    const bool turned = std::fmod(std::fabs(b.yaw), 180.0f) > 45.0f;
    const float hx = (turned ? b.size.z : b.size.x) * 0.5f, hz = (turned ? b.size.x : b.size.z) * 0.5f;
    return {b.base.x - hx, b.base.z - hz, b.base.x + hx, b.base.z + hz};
}

bool OnAnyBuilding(float x, float z) {
    for (const auto& block : L().blocks)
        for (const Building& b : block.buildings)
            if (Footprint(b).Contains(x, z)) return true;
    return false;
}

// Within the asphalt of some road (kerb to kerb).
bool OnRoad(float x, float z) {
    for (const auto& e : L().roads) {
        const Vector3 a = L().nodes[e.a].position, b = L().nodes[e.b].position;
        const float hw = e.Width() * 0.5f;
        const Rect r{std::min(a.x, b.x) - hw, std::min(a.z, b.z) - hw, std::max(a.x, b.x) + hw, std::max(a.z, b.z) + hw};
        if (r.Contains(x, z)) return true;
    }
    return false;
}

}  // namespace

TEST(CityLayout, TheStorysFixedPointsStandOnFreeGroundInsideTheCity) {
    // The hospital's and the metro's return points, where the player is put back: on the ground or
    // a step above it, off every building and off the roads.
    const struct {
        const char* anchor;
        Vector3 expected;
    } points[] = {
        {CityLayout::kHospitalReturn, {1116, 21, 985}},
        {CityLayout::kMetro1Return, {1078, 33, 3627}},
        {CityLayout::kMetro2Return, {750, 21, 1314}},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.anchor);
        const Anchor* a = L().FindAnchor(p.anchor);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->position, p.expected);
        EXPECT_TRUE(L().extent.Contains(a->position.x, a->position.z));
        const float above = a->position.y - L().GroundHeight(a->position.x, a->position.z);
        EXPECT_GE(above, 0.0f);
        EXPECT_LE(above, 1.5f);
        EXPECT_FALSE(OnAnyBuilding(a->position.x, a->position.z));
        EXPECT_FALSE(OnRoad(a->position.x, a->position.z));
    }
    // Every anchor lies in the city and on its ground (or a step above it).
    for (const auto& [name, a] : L().anchors) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(L().extent.Contains(a.position.x, a.position.z));
        const float above = a.position.y - L().GroundHeight(a.position.x, a.position.z);
        EXPECT_GE(above, -0.01f);
        EXPECT_LE(above, 1.5f);
    }
}

TEST(CityLayout, EveryEntranceHasItsBuildingAndAWayBackOntoThePavement) {
    // Where the way back puts the player, from a spot just inside the trigger on its street
    // side: parfume z - 3, pub z + 5, gym and club x - 3 and z - 6.
    const struct {
        const char* name;
        float dx, dz;
    } entrances[] = {
        {CityLayout::kParfumeShop, 0, -3}, {CityLayout::kPub, 0, 5}, {CityLayout::kGym, -3, -6}, {CityLayout::kClub, -3, -6}};
    for (const auto& e : entrances) {
        SCOPED_TRACE(e.name);
        const Anchor* a = L().FindAnchor(e.name);
        ASSERT_NE(a, nullptr);
        int owners = 0;
        for (const auto& block : L().blocks)
            for (const Building& b : block.buildings) owners += b.name == e.name;
        EXPECT_EQ(owners, 1);
        const float facing = a->yaw == 0 ? 1.0f : -1.0f;  // the door faces north or south
        const Vector3 entered = a->position + Vector3(0, 0, facing * 1.0f);  // the trigger's street edge
        const Vector3 back = entered + Vector3(e.dx, 0, e.dz);
        EXPECT_FALSE(OnAnyBuilding(back.x, back.z));
        EXPECT_FALSE(OnRoad(back.x, back.z)) << back.x << ", " << back.z;
        EXPECT_GT(std::fabs(back.z - a->position.z), 1.0f) << "still inside the 2 m trigger";
    }
}

TEST(CityLayout, NothingIsBuiltOnRoadsOrOnOtherBuildings) {
    std::vector<Rect> all;
    for (const auto& block : L().blocks)
        for (const Building& b : block.buildings) {
            const Rect f = Footprint(b);
            EXPECT_FALSE(OnRoad(f.Centre().x, f.Centre().y));
            EXPECT_TRUE(block.area.Grown(0.5f).Contains(f.x0, f.z0) && block.area.Grown(0.5f).Contains(f.x1, f.z1))
                << "a building leaves its block at " << b.base.x << ", " << b.base.z;
            all.push_back(f);
        }
    ASSERT_GT(all.size(), 1500u);  // a town, not a village
    int overlaps = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (all[i].Grown(-0.05f).Overlaps(all[j].Grown(-0.05f))) ++overlaps;
    EXPECT_EQ(overlaps, 0);
}

TEST(CityLayout, TheRoadsFormOneNetworkAndLanesKeepRight) {
    ASSERT_FALSE(L().nodes.empty());
    std::vector<bool> seen(L().nodes.size(), false);
    std::queue<int> todo;
    todo.push(0);
    seen[0] = true;
    while (!todo.empty()) {
        const int n = todo.front();
        todo.pop();
        for (int e : L().nodes[n].edges) {
            const auto& edge = L().roads[e];
            const int other = edge.a == n ? edge.b : edge.a;
            if (!seen[other]) seen[other] = true, todo.push(other);
        }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0) << "a street nobody can drive to";
    // Northbound traffic runs east of the middle line, eastbound south of it.
    for (const auto& e : L().roads) {
        const Vector3 a = L().nodes[e.a].position, b = L().nodes[e.b].position;
        const Vector3 mid = L().LanePoint(e, true, 0, 0.5f), back = L().LanePoint(e, false, 0, 0.5f);
        const Vector3 d = b - a;
        const Vector3 right(d.z, 0, -d.x);
        EXPECT_GT(engine::Vec3::Dot(mid - (a + b) * 0.5f, right), 0.0f);
        EXPECT_LT(engine::Vec3::Dot(back - (a + b) * 0.5f, right), 0.0f);
        EXPECT_NEAR(engine::Vec3::Distance(mid, back), e.laneWidth, 1e-3f);
    }
}

TEST(CityLayout, PlacesForLaterContentAreFree) {
    // Sixteen rides need about 200 x 150 m with no building in the way; where the fairground
    // stands (its green and fence) not even a tree.
    const Rect fair = L().fairgroundArea, site = L().fairgroundSite;
    EXPECT_GE(fair.Width(), 200.0f);
    EXPECT_GE(fair.Depth(), 150.0f);
    EXPECT_TRUE(fair.Contains(site.x0, site.z0) && fair.Contains(site.x1, site.z1));
    EXPECT_GE(std::min(site.Width(), site.Depth()), 150.0f);
    for (const auto& block : L().blocks) {
        for (const Building& b : block.buildings) EXPECT_FALSE(Footprint(b).Overlaps(fair));
        for (const Vector3& t : block.trees) EXPECT_FALSE(site.Contains(t.x, t.z));
    }
    EXPECT_FALSE(OnRoad(fair.x0, fair.z0) || OnRoad(fair.x1, fair.z1));
    // An aeroplane takes off and lands on at least 800 m of runway, clear of buildings.
    EXPECT_GE(L().runway.Width(), 800.0f);
    for (const auto& block : L().blocks)
        for (const Building& b : block.buildings) EXPECT_FALSE(Footprint(b).Overlaps(L().runway));
}

TEST(CityLayout, TheStreamedGroupsAreTheTwentySevenOfTheZones) {
    const char* names[27] = {"Buildings1", "Double-Block-06(Clone)", "Buildings2", "Double-Block-05(Clone)", "Buildings3",
                             "Buildings4", "VochxarGroup1", "VochxarGroup2", "Beach", "Carusel", "SkzbiGroup",
                             "HospitalGroup", "VochxarGroup3", "Double-Block-02(Clone)", "Double-Block-04(Clone)",
                             "AirPortGroup", "AirPortGroup 1", "AirPortGroup 2", "SarerGroup 1", "SarerGroup 2", "BD-BL",
                             "BD-BL2", "BD-TR", "BD-TR1", "Double-Block-02", "AirRoads", "AirShenqer"};
    ASSERT_EQ(L().groups.size(), 27u);
    std::vector<int> blocks(27, 0), hills(27, 0);
    for (const auto& b : L().blocks)
        if (b.group >= 0) ++blocks[b.group];
    for (const auto& h : L().hills)
        if (h.group >= 0) ++hills[h.group];
    for (int i = 0; i < 27; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(L().groups[i].trgNumber, i + 1);
        EXPECT_EQ(L().groups[i].resource, names[i]);
        EXPECT_GT(blocks[i] + hills[i], 0) << "a group with nothing in it";
        const Rect& z = L().groups[i].zone;
        const Rect& a = L().groups[i].area;
        EXPECT_TRUE(z.x0 < a.x0 && z.z0 < a.z0 && z.x1 > a.x1 && z.z1 > a.z1) << "the zone must reach past what it streams";
    }
    // The hospital, both metro stations and the entrances sit in streamed districts of the town.
    for (const char* anchor : {CityLayout::kHospitalEntrance, CityLayout::kMetro1, CityLayout::kMetro2, CityLayout::kPub}) {
        const Anchor* a = L().FindAnchor(anchor);
        ASSERT_NE(a, nullptr);
        bool covered = false;
        for (const auto& g : L().groups) covered = covered || g.area.Contains(a->position.x, a->position.z);
        EXPECT_TRUE(covered) << anchor;
    }
}
