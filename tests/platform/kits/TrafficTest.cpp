#include <gtest/gtest.h>

#include <set>

#include "platform/core/Log.h"
#include "platform/kits/vehicles/Pedestrian.h"
#include "tests/platform/kits/VehicleFixture.h"

using namespace vehicletest;

namespace {

class TrafficTest : public VehicleFixture {
protected:
    // A traffic car put on a lane of the network, at a distance along it.
    AIVehicle* Traffic(const std::string& name, RoadNetwork* net, int lane, float along) {
        const RoadGraph::Lane* l = net->graph.GetLane(lane);
        AIVehicle* car = Car(name, l->PointAt(along) + Vec3::up * 0.05f, 0.0f);
        car->transform()->SetRotation(Quat::LookRotation(l->direction));
        car->StartOnLane(lane, along);
        car->SetStatus(VehicleStatus::AI);
        return car;
    }
    // The lane from one node to another.
    static int LaneBetween(const RoadGraph& g, int from, int to) {
        for (int id : g.LanesOut(from))
            if (g.GetLane(id)->toNode == to) return id;
        return -1;
    }
};

// Lanes lie to the right of their road's centre line whichever way the road runs, stop short of
// junctions, and lead on only along other roads; pavements run beside the carriageway.
TEST_F(TrafficTest, LanesKeepRightAndConnectThroughJunctions) {
    RoadNetwork* net = Grid();
    const RoadGraph& g = net->graph;
    EXPECT_EQ(g.Lanes().size(), 24u);  // twelve roads, one lane each way
    struct Case {
        int from, to;
        Vector3 expectedRight;
    };
    // Node 4 is the centre (0, 0, 0); 5 lies east (+x), 7 north (+z).
    const Case cases[] = {{4, 5, {0, 0, -1}}, {5, 4, {0, 0, 1}}, {4, 7, {1, 0, 0}}, {7, 4, {-1, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
        const int id = LaneBetween(g, c.from, c.to);
        ASSERT_GE(id, 0);
        const RoadGraph::Lane& lane = *g.GetLane(id);
        const Vector3 mid = (lane.start + lane.end) * 0.5f;
        const Vector3 centre = (g.Nodes()[static_cast<std::size_t>(c.from)].position +
                                g.Nodes()[static_cast<std::size_t>(c.to)].position) * 0.5f;
        EXPECT_NEAR(Vec3::Dot(mid - centre, c.expectedRight), 1.75f, 1e-3f);
        // Lanes stop short of a four-way junction by the road's half width and room to turn.
        EXPECT_NEAR(Vec3::Distance(lane.start, g.Nodes()[static_cast<std::size_t>(c.from)].position),
                    std::sqrt(7.5f * 7.5f + 1.75f * 1.75f), 1e-3f);
        std::vector<int> next;
        g.NextLanes(id, next);
        EXPECT_EQ(next.size(), c.to == 4 ? 3u : 2u);  // never back: three ways on at the centre, two at an edge
        for (int n : next) EXPECT_NE(g.GetLane(n)->road, lane.road);
        for (int n : next) {
            const RoadGraph::Connector k = g.Connect(id, n);
            EXPECT_LT(Vec3::Distance(k.PointAt(0), lane.end), 1e-4f);
            EXPECT_LT(Vec3::Distance(k.PointAt(1), g.GetLane(n)->start), 1e-4f);
        }
    }
    for (const Vector3& p : g.PavementPoints()) {
        int lane = -1;
        float along = 0;
        EXPECT_FALSE(g.NearestLane(p, Vector3(0.0f), 3.0f, lane, along)) << p.x << "," << p.z;
    }
    EXPECT_GT(g.PavementPoints().size(), 100u);
}

// A road that leads nowhere is turned back at its end; bad roads are refused with a log line.
TEST_F(TrafficTest, DeadEndsTurnBackAndBadRoadsAreRefused) {
    RoadGraph g;
    const int a = g.AddNode({0, 0, 0}), b = g.AddNode({0, 0, 50});
    std::vector<std::string> logged;
    auto token = Log::MessageReceived().Add([&](const std::string& m, const std::string&, LogType) { logged.push_back(m); });
    EXPECT_EQ(g.AddRoad(a, a), -1);
    EXPECT_EQ(g.AddRoad(a, 7), -1);
    EXPECT_EQ(g.AddRoad(a, b, 0, 0), -1);
    Log::MessageReceived().Remove(token);
    EXPECT_EQ(logged.size(), 3u);
    EXPECT_EQ(g.AddRoad(a, b), 0);
    g.Build();
    std::vector<int> next;
    g.NextLanes(0, next);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(g.GetLane(next[0])->road, 0);
    EXPECT_FALSE(g.GetLane(next[0])->forward);
    EXPECT_GT(g.Connect(0, next[0]).turnDegrees, 170.0f);
}

// Round the grid for a minute: the car stays in the middle of its lane on every road, never over
// the centre line, slows for the corners, and takes different turns at the junctions.
TEST_F(TrafficTest, TrafficKeepsToItsLaneRoundTheTown) {
    RoadNetwork* net = Grid();
    const RoadGraph& g = net->graph;
    AIVehicle* car = Traffic("Traffic", net, LaneBetween(g, 0, 1), 5.0f);
    std::set<int> lanes;
    float worst = 0.0f, fastest = 0.0f, slowestTurn = 100.0f;
    RunWhile(60.0f, [&] {
        const float speed = car->Car()->ForwardSpeed();
        fastest = std::max(fastest, speed);
        if (car->InJunction()) {
            slowestTurn = std::min(slowestTurn, speed);
            return;
        }
        lanes.insert(car->CurrentLane());
        const RoadGraph::Lane& lane = *g.GetLane(car->CurrentLane());
        // Past the first metres of a lane, where it straightens out of the turn.
        if (car->CurrentLane() >= 0 && Vec3::Dot(car->transform()->Position() - lane.start, lane.direction) > 8.0f)
            worst = std::max(worst, std::fabs(g.LateralOffset(car->CurrentLane(), car->transform()->Position())));
    });
    EXPECT_LT(worst, 0.45f);
    EXPECT_GE(lanes.size(), 5u);
    EXPECT_GT(fastest, 0.8f * 13.9f * car->cruiseFactor);
    EXPECT_LT(fastest, 13.9f + 0.5f);
    EXPECT_LT(slowestTurn, 9.0f);
    EXPECT_LT(Tilt(car->transform()), 5.0f);
}

// A parked car in the lane: the traffic car behind stops a couple of metres short, does not touch
// it, and drives on once it has gone.
TEST_F(TrafficTest, StopsBehindAStoppedCarAndGoesOnWhenItLeaves) {
    RoadNetwork* net = Grid();
    const int laneId = LaneBetween(net->graph, 3, 4);
    const RoadGraph::Lane& lane = *net->graph.GetLane(laneId);
    AIVehicle* parked = Car("Parked", lane.PointAt(40.0f) + Vec3::up * 0.05f);
    parked->transform()->SetRotation(Quat::LookRotation(lane.direction));
    AIVehicle* car = Traffic("Traffic", net, laneId, 2.0f);
    Run(1.0f);
    const Vector3 parkedAt = parked->transform()->Position();
    Run(9.0f);
    EXPECT_LT(std::fabs(car->Car()->ForwardSpeed()), 0.3f);
    EXPECT_TRUE(car->Blocked());
    const float gap = Vec3::Dot(parked->transform()->Position() - car->transform()->Position(), lane.direction) - 4.2f;
    EXPECT_GT(gap, 1.0f);
    EXPECT_LT(gap, 4.5f);
    EXPECT_LT(Vec3::Distance(parked->transform()->Position(), parkedAt), 0.05f);
    parked->transform()->SetPosition(parkedAt + Vector3(0, 0, 200));
    Run(3.0f);
    EXPECT_FALSE(car->Blocked());
    EXPECT_GT(car->Car()->ForwardSpeed(), 4.0f);
}

// Someone standing in the lane (a pedestrian, who is a trigger the cast does not see) stops it too.
TEST_F(TrafficTest, StopsForAPedestrianInTheLane) {
    RoadNetwork* net = Grid();
    const int laneId = LaneBetween(net->graph, 3, 4);
    const RoadGraph::Lane& lane = *net->graph.GetLane(laneId);
    GameObject* person = GameObject::Create("Person");
    person->transform()->SetPosition(lane.PointAt(35.0f) + RoadGraph::RightOf(lane.direction) * 0.8f);
    person->AddComponent<Pedestrian>()->SetEnabled(true);
    AIVehicle* car = Traffic("Traffic", net, laneId, 2.0f);
    Run(8.0f);
    EXPECT_LT(std::fabs(car->Car()->ForwardSpeed()), 0.3f);
    const float ahead = Vec3::Dot(person->transform()->Position() - car->transform()->Position(), lane.direction);
    EXPECT_GT(ahead, 2.1f + 1.0f);
}

// Two cars meeting at a junction from crossing roads: one waits for the other, neither hits.
TEST_F(TrafficTest, CrossingCarsTakeTurnsAtAJunction) {
    RoadNetwork* net = Grid();
    const RoadGraph& g = net->graph;
    AIVehicle* a = Traffic("A", net, LaneBetween(g, 3, 4), 30.0f);
    AIVehicle* b = Traffic("B", net, LaneBetween(g, 1, 4), 30.0f);
    float closest = 1e9f;
    bool bothInside = false;
    RunWhile(15.0f, [&] {
        closest = std::min(closest, Vec3::Distance(a->transform()->Position(), b->transform()->Position()));
        bothInside |= a->InJunction() && b->InJunction() && g.GetLane(a->NextLane())->fromNode == 4 &&
                      g.GetLane(b->NextLane())->fromNode == 4;
    });
    EXPECT_FALSE(bothInside);
    EXPECT_GT(closest, 2.5f);
    EXPECT_NE(a->CurrentLane(), LaneBetween(g, 3, 4));  // both got through
    EXPECT_NE(b->CurrentLane(), LaneBetween(g, 1, 4));
    EXPECT_EQ(net->JunctionUsers(4), 0);
}

// Right of way at the centre junction: who may cross together with a car already crossing, and
// that a car that has waited long enough goes anyway.
TEST_F(TrafficTest, JunctionsLetThroughOnlyWaysThatDoNotCross) {
    RoadNetwork* net = Grid();
    const RoadGraph& g = net->graph;
    auto lane = [&](int from, int to) { return LaneBetween(g, from, to); };
    // Into the centre (4) from the west (3), east (5), south (1); out to the east, west, north (7), south.
    struct Case {
        const char* name;
        std::pair<int, int> first, second;  // each (lane in, lane out)
        float waited;
        bool together;
    };
    const Case cases[] = {
        {"behind on the same road", {lane(3, 4), lane(4, 5)}, {lane(3, 4), lane(4, 7)}, 0, true},
        {"opposite, both straight on", {lane(3, 4), lane(4, 5)}, {lane(5, 4), lane(4, 3)}, 0, true},
        {"opposite, both turning right", {lane(3, 4), lane(4, 1)}, {lane(5, 4), lane(4, 7)}, 0, true},
        {"opposite, one turning left", {lane(3, 4), lane(4, 5)}, {lane(5, 4), lane(4, 1)}, 0, false},
        {"from crossing roads", {lane(3, 4), lane(4, 5)}, {lane(1, 4), lane(4, 7)}, 0, false},
        {"from a crossing road, after a long wait", {lane(3, 4), lane(4, 5)}, {lane(1, 4), lane(4, 7)}, 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(net->RequestJunction(c.first.first, c.first.second, 0));
        EXPECT_EQ(net->RequestJunction(c.second.first, c.second.second, c.waited), c.together);
        if (c.together) net->ReleaseJunction(c.second.first, c.second.second);
        net->ReleaseJunction(c.first.first, c.first.second);
        EXPECT_EQ(net->JunctionUsers(4), 0);
        // Once the first is through, the second may go.
        EXPECT_TRUE(net->RequestJunction(c.second.first, c.second.second, 0));
        net->ReleaseJunction(c.second.first, c.second.second);
    }
    // A corner of the grid (two roads) is never held.
    EXPECT_TRUE(net->RequestJunction(lane(1, 0), lane(0, 3), 0));
    EXPECT_TRUE(net->RequestJunction(lane(3, 0), lane(0, 1), 0));
    EXPECT_EQ(net->JunctionUsers(0), 0);
}

// The turns come from the game's seeded source: the same seed, the same route.
TEST_F(TrafficTest, TurnsFollowTheSeededRandomSource) {
    RoadNetwork* net = Grid();
    auto route = [&](std::uint64_t seed) {
        Random::InitState(seed);
        AIVehicle* car = Traffic("Car " + std::to_string(seed), net, LaneBetween(net->graph, 0, 1), 0.0f);
        std::vector<int> lanes;
        for (int i = 0; i < 12; ++i) {
            car->StartOnLane(car->NextLane(), 0.0f);
            lanes.push_back(car->CurrentLane());
        }
        Destroy(car->gameObject());
        return lanes;
    };
    EXPECT_EQ(route(3), route(3));
    EXPECT_NE(route(3), route(4));
}

}  // namespace
