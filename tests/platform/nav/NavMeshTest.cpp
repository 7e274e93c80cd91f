#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshController.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {
// The walking states' test of having arrived.
bool Arrived(const NavMeshAgent* a) {
    // A pending path is ruled out before the distance counts, so an agent whose destination was
    // only just set is not taken as arrived. While it still has a path it must also have slowed
    // down: a squared speed of 2 is about 1.4 m/s.
    return a->IsActiveAndEnabled() && !a->PathPending() && a->RemainingDistance() <= a->stoppingDistance &&
           (!a->HasPath() || Vec3::SqrMagnitude(a->Velocity()) <= 2.0f);
}

// The position is the centre and the size the full extent, so a floor 0.2 thick at y -0.1 has its
// top at 0. The parent matters: boxes have to lie under the surface's object to be part of its
// build.
GameObject* AddBox(GameObject* parent, const char* name, Vector3 pos, Vector3 size) {
    auto* go = GameObject::Create(name, parent->transform());
    go->transform()->SetPosition(pos);
    go->AddComponent<BoxCollider>()->size = size;
    return go;
}

// A 20 m square floor with a 12 m wall across its middle (x -6..6, z -0.5..0.5).
struct Level {
    GameObject* root;
    NavMeshSurface* surface;
    // Creates the objects but builds no mesh, so a test can first add boxes or change the build
    // budget. The struct does not free them, so a Level must not be used after its world is gone.
    Level() {
        root = GameObject::Create("level");
        surface = root->AddComponent<NavMeshSurface>();
        AddBox(root, "floor", {0, -0.1f, 0}, {20, 0.2f, 20});
        AddBox(root, "wall", {0, 1, 0}, {12, 2, 1});
    }
};

NavMeshAgent* Walker(const char* name, Vector3 pos) {
    auto* go = GameObject::Create(name);
    // Placed before the agent is added, so the agent begins here and does not see a jump from the
    // origin.
    go->transform()->SetPosition(pos);
    return go->AddComponent<NavMeshAgent>();
}

class NavMeshTest : public ::testing::Test {
protected:
    // The clock is static, so time and step counts from an earlier test would otherwise carry on
    // into this one.
    void SetUp() override { Time::Reset(); }
    World world;
    // One frame of 0.02 s makes one fixed step, which the long test below relies on when it counts
    // 10000 steps.
    void Frame() { world.Frame(0.02f); }
    // Runs frames until done() or the limit; returns the frames it took, or -1.
    template <class F>
    int Until(F done, int limit = 3000) {
        // The condition is asked after the frame, so the result is at least 1 and callers can test
        // for > 0. The default limit is 60 s of simulated time.
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (done()) return i;
        }
        return -1;
    }
};
}  // namespace

TEST_F(NavMeshTest, AnAgentWalksAroundTheWallAndThenCountsAsArrived) {
    Level level;
    level.surface->frameBudgetMs = 0.01f;  // one tile per frame, so the build surely spans frames
    NavMeshController::SetNavMeshSurface(level.surface);
    int built = 0;
    NavMeshController::CalculateNavMesh([&] { ++built; });
    EXPECT_FALSE(NavMeshController::IsNavMeshCalculated());
    const int frames = Until([&] { return built > 0; }, 200);
    // More than one frame proves that the build was really spread out, which the check for an
    // unfinished mesh above depends on.
    ASSERT_GT(frames, 1);
    EXPECT_EQ(built, 1);
    const auto& stats = world.Get<NavMeshWorld>().LastBuild();
    EXPECT_GT(stats.tiles, 1);
    EXPECT_GT(stats.polygons, 0);
    EXPECT_TRUE(NavMeshController::IsNavMeshCalculated());

    NavMeshAgent* agent = Walker("cat", {0, 0, -6});
    agent->stoppingDistance = 0.5f;
    const Vector3 goal{0, 0, 6};
    // True says that the request was accepted, not that a path exists yet: the path is still
    // pending until a later frame.
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_TRUE(agent->PathPending());
    EXPECT_FALSE(Arrived(agent));
    float widest = 0.0f;
    bool throughWall = false;
    const int walk = Until([&] {
        const Vector3 p = agent->transform()->Position();
        // Sampled on each frame along with the wall test, because the end position alone would not
        // show which way the agent went.
        widest = std::max(widest, std::fabs(p.x));
        throughWall |= std::fabs(p.x) < 6.0f && std::fabs(p.z) < 0.5f;
        return Arrived(agent);
    });
    ASSERT_GT(walk, 0) << "never arrived; at " << agent->transform()->Position().x << ", "
                       << agent->transform()->Position().z;
    EXPECT_FALSE(throughWall);
    // The wall ends at x 6, so getting round it means going further out than that on one side.
    EXPECT_GT(widest, 6.0f);
    EXPECT_LE(Vec3::Distance(agent->transform()->Position(), goal), agent->stoppingDistance + 0.1f);
    // It went the long way: more than the 12 m straight line, at most its speed allows.
    EXPECT_GT(static_cast<float>(walk) * 0.02f * agent->speed, 14.0f);
    // And it stays arrived.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(Arrived(agent));
}

TEST_F(NavMeshTest, RequestsDuringABuildAreCarriedOutAfterItInOneRebuild) {
    Level level;
    level.surface->frameBudgetMs = 0.01f;
    NavMeshController::SetNavMeshSurface(level.surface);
    int first = 0, second = 0, recalcDuring = 0, waiter = 0;
    NavMeshController::InvokeOrSubscribe([&] { ++waiter; });
    NavMeshController::CalculateNavMesh([&] { ++first; });
    Frame();
    ASSERT_TRUE(NavMeshController::IsBuilding());
    // The level changes while the first build runs (a room bought): the running build collected
    // its geometry before, so only a build after it can see the new wall.
    auto* block = GameObject::Create("block", level.root->transform());
    block->transform()->SetPosition({0, 1, 4});
    block->AddComponent<NavMeshObstacle>()->size = {14, 2, 1};
    NavMeshController::CalculateNavMesh([&] { ++second; });
    NavMeshController::RecalculateNavMesh([&] { ++recalcDuring; });
    EXPECT_TRUE(NavMeshController::HasPendingBuild());
    EXPECT_EQ(waiter, 0);
    ASSERT_GT(Until([&] { return first > 0; }, 400), 0);
    EXPECT_EQ(waiter, 1);  // the mesh exists from the first build on
    EXPECT_EQ(second + recalcDuring, 0);
    EXPECT_TRUE(NavMeshController::IsBuilding());  // the rebuild follows at once
    ASSERT_GT(Until([&] { return recalcDuring > 0; }, 400), 0);
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(recalcDuring, 1);
    EXPECT_EQ(waiter, 1);
    EXPECT_FALSE(NavMeshController::IsBuilding());
    // The wall added during the first build is in the mesh.
    EXPECT_GT(NavMesh::PathLength({0, 0, 2}, {0, 0, 6}), 6.0f);
    // Once calculated, waiters are served at once.
    int late = 0;
    NavMeshController::InvokeOrSubscribe([&] { ++late; });
    EXPECT_EQ(late, 1);
    // A rebuild after the others is a new request and reports back.
    int recalc = 0;
    NavMeshController::RecalculateNavMesh([&] { ++recalc; });
    ASSERT_GT(Until([&] { return recalc > 0; }, 400), 0);
    EXPECT_EQ(recalc, 1);
    EXPECT_EQ(waiter, 1);
}

TEST_F(NavMeshTest, ARequestWhileAnotherBuildOfTheWorldRunsFollowsIt) {
    Level level;
    level.surface->frameBudgetMs = 0.01f;
    // Someone else builds the surface (a tool, a test) without the controller.
    ASSERT_TRUE(NavMeshWorld::Instance().StartBuild(level.surface, {}));
    NavMeshController::SetNavMeshSurface(level.surface);
    int built = 0;
    NavMeshController::CalculateNavMesh([&] { ++built; });
    EXPECT_TRUE(NavMeshController::IsBuilding());
    ASSERT_GT(Until([&] { return built > 0; }, 800), 0);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(NavMeshController::IsNavMeshCalculated());
}

TEST_F(NavMeshTest, WithoutASurfaceTheLevelStillStarts) {
    int called = 0;
    // With no surface there is nothing to build, so the callback comes within the call itself. A
    // caller that starts its level from this callback would otherwise wait for ever.
    NavMeshController::CalculateNavMesh([&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(world.Get<NavMeshWorld>().HasNavMesh());
    auto* agent = Walker("lost", {0, 0, 0});
    EXPECT_FALSE(agent->SetDestination({1, 0, 1}));
    Frame();
    EXPECT_FALSE(agent->IsOnNavMesh());
}

TEST_F(NavMeshTest, ADestinationSetBeforeTheMeshIsKeptUntilThereIsOne) {
    Level level;
    auto* agent = Walker("early", {-8, 0, -8});
    // False because there is no mesh to plan on yet, but the destination is kept, which is why the
    // path counts as pending.
    EXPECT_FALSE(agent->SetDestination({-8, 0, 8}));
    EXPECT_TRUE(agent->PathPending());
    ASSERT_TRUE(level.surface->BuildNavMesh());
    EXPECT_GT(Until([&] { return Arrived(agent); }), 0);
    // At x -8 the agent passes the wall's end at x -6, so it can walk straight to z 8.
    EXPECT_NEAR(agent->transform()->Position().z, 8.0f, 0.1f);
}

TEST_F(NavMeshTest, RebuildingWhileAgentsWalkKeepsThemOnTheMesh) {
    Level level;
    ASSERT_TRUE(level.surface->BuildNavMesh());
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 6; ++i) {
        // Starts run from x -7.5 to 7.5 in steps of 3 and the goals run the other way, so the
        // agent from -7.5 heads for 7.5 and the paths cross.
        auto* a = Walker("a", {-7.5f + 3.0f * static_cast<float>(i), 0, -8});
        a->stoppingDistance = 0.3f;
        a->SetDestination({7.5f - 3.0f * static_cast<float>(i), 0, 8});
        agents.push_back(a);
    }
    for (int i = 0; i < 60; ++i) Frame();
    // The level changes under their feet: a second wall, carved in by an obstacle marker.
    auto* block = GameObject::Create("block", level.root->transform());
    block->transform()->SetPosition({0, 1, 4});
    // Covers x -7..7 and z 3.5..4.5, leaving 3 m of floor at either side, so the goals at z 8 can
    // still be reached.
    block->AddComponent<NavMeshObstacle>()->size = {14, 2, 1};
    // A small budget spreads the rebuild over several frames, so the agents are walking while it
    // goes on.
    level.surface->frameBudgetMs = 0.01f;
    int rebuilt = 0;
    NavMeshController::SetNavMeshSurface(level.surface);
    NavMeshController::RecalculateNavMesh([&] { ++rebuilt; });
    int frames = 0;
    bool allOn = true;
    bool allArrived = false;
    for (; frames < 4000 && !allArrived; ++frames) {
        Frame();
        // Worked out afresh on each frame, so the loop ends only when the agents count as arrived
        // in the same frame. allOn is the opposite: one bad frame clears it for good.
        allArrived = true;
        for (auto* a : agents) {
            allOn &= a->IsOnNavMesh();
            const Vector3 p = a->transform()->Position();
            allOn &= std::fabs(p.x) <= 10.0f && std::fabs(p.z) <= 10.0f && std::fabs(p.y) < 0.5f;
            allArrived &= Arrived(a);
        }
    }
    EXPECT_EQ(rebuilt, 1);
    EXPECT_TRUE(allOn);
    EXPECT_TRUE(allArrived);
    // The new mesh has the block: the way across is longer than before.
    EXPECT_GT(NavMesh::PathLength({0, 0, 2}, {0, 0, 6}), 6.0f);
    NavMeshHit hit;
    // The block reaches 0.5 m to either side of z 4, so a search of 0.3 m finds no mesh if the
    // carving worked.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 4}, hit, 0.3f));
}

TEST_F(NavMeshTest, AnAgentFollowsATransformItsOwnerMoves) {
    Level level;
    ASSERT_TRUE(level.surface->BuildNavMesh());
    auto* player = Walker("player", {0, 0, -5});
    // Gives the agent a frame to get onto the mesh before its transform is moved.
    Frame();
    // Walked by input, not by the crowd: the agent keeps to where it is put...
    for (int i = 0; i < 50; ++i) {
        // 50 moves of 0.05 m make the 2.5 m checked below, at 2.5 m/s.
        player->transform()->SetPosition(player->transform()->Position() + Vector3(0.05f, 0, 0));
        Frame();
    }
    EXPECT_NEAR(player->transform()->Position().x, 2.5f, 0.05f);
    EXPECT_NEAR(player->transform()->Position().z, -5.0f, 0.05f);
    // ...but not through the wall: the mesh stops it at the wall's edge (less the agent radius).
    for (int i = 0; i < 100; ++i) {
        // 100 moves of 0.05 m would take z from -5 to 0, into the middle of the wall, if nothing
        // held the agent back.
        player->transform()->SetPosition(player->transform()->Position() + Vector3(0, 0, 0.05f));
        Frame();
    }
    EXPECT_LT(player->transform()->Position().z, -0.9f);
    // Other agents steer around it.
    auto* other = Walker("other", {2.5f, 0, -8});
    other->SetDestination({2.5f, 0, -2.5f});
    EXPECT_GT(Until([&] { return Arrived(other); }), 0)
        << other->transform()->Position().x << " " << other->transform()->Position().z << " pending "
        << other->PathPending() << " path " << other->HasPath() << " rem " << other->RemainingDistance() << " player "
        << player->transform()->Position().z;
    // A long jump is a warp.
    player->transform()->SetPosition({-8, 0, 8});
    Frame();
    EXPECT_NEAR(player->transform()->Position().x, -8.0f, 0.05f);
    EXPECT_TRUE(player->IsOnNavMesh());
    EXPECT_TRUE(other->Warp({5, 0, 5}));
    // This point is far off the 20 m floor, so the warp is refused, and the next check shows that
    // the agent stayed where the accepted one had put it.
    EXPECT_FALSE(other->Warp({50, 0, 50}));
    EXPECT_NEAR(other->transform()->Position().x, 5.0f, 0.05f);
}

TEST_F(NavMeshTest, AFullCrowdGrowsAndKeepsEveryone) {
    Level level;
    ASSERT_TRUE(level.surface->BuildNavMesh());
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 150; ++i) {
        // x runs from -9 to about 8.9 and z cycles through three rows, so neighbours in one row
        // are 0.36 m apart.
        agents.push_back(Walker("a", {-9.0f + 0.12f * static_cast<float>(i), 0, -8.0f + static_cast<float>(i % 3)}));
        // Set before the first frame. At 0.05 m the agents do not overlap at that spacing and so
        // need not push each other away.
        agents.back()->radius = 0.05f;
    }
    agents[0]->SetDestination({-8, 0, 8});
    Frame();
    EXPECT_EQ(world.Get<NavMeshWorld>().AgentsOnMesh(), 150);
    EXPECT_GT(Until([&] { return Arrived(agents[0]); }), 0);
}

TEST_F(NavMeshTest, StoppedAndDisabledAgentsStandStill) {
    Level level;
    ASSERT_TRUE(level.surface->BuildNavMesh());
    auto* a = Walker("a", {-8, 0, -8});
    a->SetDestination({8, 0, -8});
    for (int i = 0; i < 30; ++i) Frame();
    a->SetIsStopped(true);
    // Leaves time to slow down before the position is noted; after that the agent may not drift by
    // more than 1 cm.
    for (int i = 0; i < 30; ++i) Frame();
    const Vector3 held = a->transform()->Position();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_LT(Vec3::Distance(held, a->transform()->Position()), 0.01f);
    EXPECT_TRUE(a->HasPath());
    // Taken back before disabling, so that the agent is not still stopped when it is enabled
    // again.
    a->SetIsStopped(false);
    a->SetEnabled(false);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(a->HasPath());
    EXPECT_FALSE(a->IsOnNavMesh());
    EXPECT_FALSE(Arrived(a));  // a disabled agent never counts as arrived
    a->SetEnabled(true);
    // Disabling dropped the path, so the destination has to be given anew.
    a->SetDestination({8, 0, -8});
    EXPECT_GT(Until([&] { return Arrived(a); }), 0);
}

// Bodies falling and bouncing while agents walk back and forth: the same on every run.
TEST_F(NavMeshTest, TenThousandStepsGiveTheSameStateTwice) {
    auto run = [] {
        World w;
        // Both runs must begin at time 0, and the step count below only comes to 10000 if it
        // starts from zero each time.
        Time::Reset();
        Level level;
        level.surface->BuildNavMesh();
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 6; ++i) agents.push_back(Walker("a", {-8.0f + 3.0f * static_cast<float>(i), 0, -8}));
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 6; ++i) {
            auto* go = GameObject::Create("ball");
            go->transform()->SetPosition({-5.0f + 2.0f * static_cast<float>(i), 3.0f + static_cast<float>(i), 5});
            go->AddComponent<SphereCollider>()->radius = 0.4f;
            bodies.push_back(go->AddComponent<Rigidbody>());
        }
        // Local to the run, so both runs draw the same numbers in the same order. Agents and
        // bodies share the sequence, so one arrival at a different step changes the draws that
        // follow and shows in the hash.
        std::uint32_t seed = 12345;
        auto next = [&] {
            // Unsigned arithmetic wraps round by definition. The upper 24 bits divided by 2^24
            // give a value from 0 up to but not including 1, and a float holds 24 bits exactly.
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / 16777216.0f;
        };
        for (int step = 0; step < 10000; ++step) {
            // The goals lie between -9 and 9, at least 1 m inside the floor's edge. Braces
            // evaluate their values from left to right, so x is drawn before z; arguments of an
            // ordinary call would have no fixed order.
            for (auto* a : agents)
                if (Arrived(a)) a->SetDestination({next() * 18 - 9, 0, next() * 18 - 9});
            // Twenty kicks in the run, the first at step 0: 6 m/s upwards and up to 2 m/s along x
            // and z, so the bodies keep getting moved.
            if (step % 500 == 0)
                for (auto* b : bodies) b->AddForce({next() * 4 - 2, 6, next() * 4 - 2}, ForceMode::VelocityChange);
            w.Frame(0.02f);
        }
        EXPECT_EQ(Time::fixedStepCount, 10000);
        // The factor keeps the two hashes from cancelling each other when they are equal, as a
        // plain XOR would.
        return w.Get<PhysicsWorld>().StateHash() ^ (w.Get<NavMeshWorld>().StateHash() * 31);
    };
    const auto first = run();
    EXPECT_EQ(first, run());
}

// What each kind of object under the surface does to the mesh, seen from a probe on the floor
// where the object stands and from one on its top.
TEST_F(NavMeshTest, SourcesDecideWhatIsGroundAndWhatBlocks) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> mark;  // applied to a 3 x 0.3 x 3 block standing at (5, 0, 5)
        bool floorUnderIt;                      // the floor beneath is walkable
        bool topWalkable;
    };
    const Case cases[] = {
        {"plain collider: blocks, and its low top is walkable", [](GameObject*) {}, false, true},
        {"blocking only", [](GameObject* g) { g->AddComponent<NavMeshSource>()->walkable = false; }, false, false},
        {"left out", [](GameObject* g) { g->AddComponent<NavMeshSource>()->ignoreFromBuild = true; }, true, false},
        {"trigger", [](GameObject* g) { g->GetComponent<BoxCollider>()->isTrigger = true; }, true, false},
        {"dynamic body", [](GameObject* g) { g->AddComponent<Rigidbody>()->useGravity = false; }, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so the mesh and block of the previous one cannot answer the
        // probe.
        World w;
        Level level;
        // 0.3 high with its centre at 0.15, so the block stands on the floor and its top is at y
        // 0.3.
        auto* block = AddBox(level.root, "block", {5, 0.15f, 5}, {3, 0.3f, 3});
        c.mark(block);
        ASSERT_TRUE(level.surface->BuildNavMesh());
        NavMeshHit hit;
        // From the block's centre, 0.4 m reaches both the floor below and the top above, but not
        // the floor beside the block, whose sides are 1.5 m away.
        const bool any = NavMesh::SamplePosition({5, 0.15f, 5}, hit, 0.4f);
        // A hit that moved sideways belongs to some neighbouring piece of mesh and says nothing
        // about this spot, so it is not counted.
        const bool sampled = any && std::fabs(hit.position.x - 5) < 0.05f && std::fabs(hit.position.z - 5) < 0.05f;
        // Height tells the two surfaces apart: the top is at 0.3 and the floor at 0. With no
        // usable hit both sides are false, as the "blocking only" case expects.
        EXPECT_EQ(sampled && hit.position.y > 0.2f, c.topWalkable) << hit.position.y;
        EXPECT_EQ(sampled && hit.position.y < 0.15f, c.floorUnderIt) << hit.position.y;
    }
    // A carved obstacle with no collider at all.
    World w;
    Level level;
    auto* carve = GameObject::Create("carve", level.root->transform());
    carve->transform()->SetPosition({-5, 1, 5});
    carve->AddComponent<NavMeshObstacle>()->size = {2, 2, 2};
    ASSERT_TRUE(level.surface->BuildNavMesh());
    NavMeshHit hit;
    // The obstacle covers x -6..-4 and z 4..6. Its centre is 1 m from each side, so 0.5 m cannot
    // reach the mesh outside.
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, 5}, hit, 0.5f));
    ASSERT_TRUE(NavMesh::SamplePosition({-5, 0, 8}, hit, 0.4f));
    EXPECT_NEAR(hit.position.z, 8.0f, 0.05f);
}

TEST_F(NavMeshTest, TheClosestReachablePointStaysOnTheWalkersSideOfAClosedRoom) {
    Level level;
    // A closed 4 m room in the far corner: floor inside it, but no way in.
    AddBox(level.root, "room north", {7, 1, 9}, {4.4f, 2, 0.4f});
    // The walls are 0.4 thick and 4.4 long, so they meet at the corners without a gap. The space
    // inside runs from 5.2 to 8.8 in x and z.
    AddBox(level.root, "room south", {7, 1, 5}, {4.4f, 2, 0.4f});
    AddBox(level.root, "room east", {9, 1, 7}, {0.4f, 2, 4.4f});
    AddBox(level.root, "room west", {5, 1, 7}, {0.4f, 2, 4.4f});
    ASSERT_TRUE(level.surface->BuildNavMesh());
    const Vector3 from{0, 0, -6};

    Vector3 out;
    // The goal can be reached, so the answer is the goal itself, with its height of 0.3 kept and
    // not lowered to the floor.
    ASSERT_TRUE(NavMesh::ClosestReachable(from, {0, 0.3f, 6}, out));  // round the wall
    EXPECT_LT(std::hypot(out.x, out.z - 6.0f), 0.2f);
    EXPECT_FLOAT_EQ(out.y, 0.3f);

    ASSERT_TRUE(NavMesh::ClosestReachable(from, {7, 0, 7}, out));  // inside the closed room
    // PathLength is negative when there is no way, so this shows that the walker can really get to
    // the point returned.
    EXPECT_GE(NavMesh::PathLength(from, out), 0.0f);
    EXPECT_FALSE(out.x > 5.2f && out.x < 8.8f && out.z > 5.2f && out.z < 8.8f) << out.x << ", " << out.z;
    EXPECT_LT(std::hypot(out.x - 7.0f, out.z - 7.0f), 4.0f) << "next to the room, not anywhere";
    // The room's middle itself stays out of reach, which is what makes the point outside
    // necessary.
    EXPECT_LT(NavMesh::PathLength(from, {7, 0, 7}), 0.0f);
}

TEST_F(NavMeshTest, ABuildByTileCountTakesTheSameFramesHoweverSlowTheyAre) {
    Level level;
    level.surface->frameBudgetMs = 1000.0f;  // by time, it would finish in one frame
    NavMeshController::SetNavMeshSurface(level.surface);
    NavMeshWorld::tilesPerFrame = 2;
    int built = 0;
    NavMeshController::CalculateNavMesh([&] { ++built; });
    const int frames = Until([&] { return built > 0; }, 500);
    // Put back before the checks, because a failed ASSERT leaves the test at once and the static
    // limit would then slow the builds of later tests.
    NavMeshWorld::tilesPerFrame = 0;
    const auto& stats = world.Get<NavMeshWorld>().LastBuild();
    ASSERT_GT(stats.tiles, 2);
    // Rounded up, so an odd tile at the end gets a slice of its own: 5 tiles take 3 slices. Each
    // slice is one frame, whatever the time budget.
    EXPECT_EQ(stats.slices, (stats.tiles + 1) / 2);
    EXPECT_EQ(frames, stats.slices);
    EXPECT_TRUE(NavMeshController::IsNavMeshCalculated());
}
