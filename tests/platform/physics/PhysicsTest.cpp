#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "tests/platform/physics/PhysicsTestScene.h"

using namespace engine;
using namespace physics_test;

namespace {
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Physics::ResetCollisionMatrix();
        LayerMask::ResetNames();
    }
    World world;
    std::vector<std::string> log;
    void Step(int n = 1) {
        // One frame is 0.02 s, so Step(50) is one simulated second; the expected positions and
        // speeds below depend on this.
        for (int i = 0; i < n; ++i) world.Frame(0.02f);
    }
    // A miss becomes "none", so hits and misses can be compared with the same expectation.
    static std::string NameOf(Collider* c) { return c ? c->gameObject()->Name() : "none"; }
};
}  // namespace

TEST_F(PhysicsTest, LayerNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // Unnamed until SetLayerName() below, which is why SetUp() has to reset the names.
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_TRUE(LayerMask::SetLayerName(8, "Ground"));
    // A mask has 32 bits, so valid layers are 0 to 31.
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Nope"));
    // Unknown names add no bit: layers 8 and 4 give 256 + 16 = 272.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Water", "missing"}), (1 << 8) | (1 << 4));
    EXPECT_EQ(LayerMask::LayerToName(8), "Ground");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

// A row of things along +z: a trigger, a wall on layer 8, a wall on "Ignore Raycast", a wall on Default.
TEST_F(PhysicsTest, CastsHonourMasksAndSkipTriggersUnlessAsked) {
    Box("trigger", {0, 0, 2}, {2, 2, 0.5f}, true);
    Box("layer8", {0, 0, 4}, {2, 2, 0.5f})->SetLayer(8);
    Box("ignored", {0, 0, 6}, {2, 2, 0.5f})->SetLayer(LayerMask::IgnoreRaycast);
    Box("default", {0, 0, 8}, {2, 2, 0.5f});
    struct Case {
        int mask;
        QueryTriggerInteraction q;
        const char* expected;
        // Distance to the front face: a box centred at z = 4 and 0.5 deep starts at 3.75. It is
        // not checked when "none" is expected.
        float distance;
    };
    // DefaultRaycastLayers leaves out "Ignore Raycast", so with layer 8 removed the ray passes the
    // box at 6 and reaches the one at 8. The plain ~(1 << 8) mask includes that layer and stops at
    // 5.75.
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "layer8", 3.75f},
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide, "trigger", 1.75f},
        {Physics::AllLayers, QueryTriggerInteraction::Ignore, "layer8", 3.75f},
        {~(1 << 8), QueryTriggerInteraction::Ignore, "ignored", 5.75f},  // asks for "Ignore Raycast" too
        {Physics::DefaultRaycastLayers & ~(1 << 8), QueryTriggerInteraction::UseGlobal, "default", 7.75f},
        {Physics::DefaultRaycastLayers & ~(1 << 8), QueryTriggerInteraction::Collide, "trigger", 1.75f},
        {1 << 8, QueryTriggerInteraction::Collide, "layer8", 3.75f},
        {1 << 12, QueryTriggerInteraction::Collide, "none", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("mask ") + std::to_string(c.mask) + " expects " + c.expected);
        RaycastHit hit;
        const bool got = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, c.mask, c.q);
        EXPECT_EQ(got, std::string(c.expected) != "none");
        EXPECT_EQ(NameOf(got ? hit.collider : nullptr), c.expected);
        if (got) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
            // The normal points back against the ray, which travels along +z.
            EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        }
        RaycastHit sphere;
        const bool sgot = Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, sphere, 100.0f, c.mask, c.q);
        EXPECT_EQ(NameOf(sgot ? sphere.collider : nullptr), c.expected);
        if (sgot) {
            // The sphere's centre stops one radius before the face: 3.75 - 0.5 = 3.25.
            EXPECT_NEAR(sphere.distance, c.distance - 0.5f, 1e-2f);
        }
    }
    // A ray shorter than the distance to the first wall hits nothing.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.0f));
    // Everything along the ray, nearest first.
    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Collide);
    // AllLayers together with Collide lets through the trigger and the "Ignore Raycast" box, so
    // the whole row is found.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(NameOf(all[0].collider), "trigger");
    EXPECT_EQ(NameOf(all[3].collider), "default");
}

// A ground check casts a small sphere down onto a long floor from just above it, frame after frame
// at every x along the way: the floor's normal must be the floor's, up, every time, or a walker
// following "the slope" it reports runs backwards or into the floor.
TEST_F(PhysicsTest, SweepNormalsAreTheFacesNormals) {
    Box("floor", {50, -0.1f, 0}, {200, 0.2f, 3.2f});
    int flipped = 0, hits = 0;
    for (int i = 0; i < 2000; ++i) {
        const float x = 10.0f + 0.0125f * static_cast<float>(i);
        const float y = 0.0005f + 0.000001f * static_cast<float>(i % 7);
        RaycastHit hit;
        if (Physics::SphereCast({x, y + 1.0f, 0.0001f * static_cast<float>(i % 5)}, 0.315f, {0, -1, 0}, hit, 1.0f)) {
            ++hits;
            flipped += hit.normal.y < 0.99999f;
            EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
        }
    }
    EXPECT_EQ(hits, 2000);
    EXPECT_EQ(flipped, 0);
    // Sideways into a wall, likewise; onto its top edge, the normal points back at the sphere.
    Box("wall", {5, 1, 0}, {1, 2, 4});
    RaycastHit side;
    ASSERT_TRUE(Physics::SphereCast({2, 1, 0}, 0.3f, {1, 0, 0}, side, 5.0f));
    EXPECT_GT(-side.normal.x, 0.99999f);
    RaycastHit edge;
    ASSERT_TRUE(Physics::SphereCast({2, 2.0f + 0.3f * 0.7071f, 0}, 0.3f, {1, 0, 0}, edge, 5.0f));
    EXPECT_LT(edge.normal.x, -0.6f);  // halfway between the two faces, as near as the cast stops
    EXPECT_GT(edge.normal.y, 0.6f);
}

TEST_F(PhysicsTest, OverlapSphereFindsTouchingCollidersByMask) {
    Box("trigger", {0, 0, 0}, {1, 1, 1}, true);
    // Spans x from 0.7 to 1.7, so it reaches into the sphere of radius 1 although its centre lies
    // outside.
    Box("near", {1.2f, 0, 0}, {1, 1, 1})->SetLayer(8);
    Box("far", {5, 0, 0}, {1, 1, 1});
    // The centres are 1.2 apart, less than the combined radii of 1.5.
    Ball("ball", {0, 0, -1.2f}, 0.5f, false);
    // Sorted, so the comparisons do not depend on the order in which overlaps are returned.
    auto names = [](const std::vector<Collider*>& v) {
        std::vector<std::string> n;
        for (auto* c : v) n.push_back(c->gameObject()->Name());
        std::sort(n.begin(), n.end());
        return n;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f)), (std::vector<std::string>{"ball", "near"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Collide)),
              (std::vector<std::string>{"ball", "near", "trigger"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f, 1 << 8)), std::vector<std::string>{"near"});
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 1.0f).empty());
    EXPECT_FALSE(Physics::CheckSphere({0, 10, 0}, 1.0f));
}

TEST_F(PhysicsTest, QueriesSeeTransformsMovedByTheirOwners) {
    auto* wall = Box("wall", {0, 0, 5}, {2, 2, 0.5f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    wall->transform()->SetPosition({0, 0, 10});
    Step();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.75f, 1e-3f);
    // Disabled colliders are out of the world.
    wall->GetComponent<BoxCollider>()->SetEnabled(false);
    // No Step() comes before this query, so disabling a collider has to take effect at once.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsTest, AFallingBodyHitsTheFloorOnceAtItsImpactSpeed) {
    auto* floor = Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    floor->AddComponent<ContactLog>()->log = &log;
    auto* ball = Ball("ball", {0, 5.5f, 0}, 0.5f, true);
    auto* rec = ball->AddComponent<ContactLog>();
    rec->log = &log;
    // The fall takes about 1 s; the rest of the 3 s lets the ball settle and would expose repeated
    // hit callbacks.
    Step(150);
    // Compares the whole log, so an extra hit, or the ball being told before the floor, would
    // fail.
    EXPECT_EQ(log, (std::vector<std::string>{"floor hit:ball", "ball hit:floor"}));
    // Dropped from 5 m: about sqrt(2 g h) = 9.9 m/s when it lands.
    EXPECT_NEAR(rec->lastSpeed, 9.9f, 0.6f);
    EXPECT_LT(rec->last.relativeVelocity.y, -9.0f);  // this side's velocity minus the floor's
    EXPECT_EQ(rec->last.gameObject, floor);
    // The floor has a collider but no Rigidbody, so the ball sees null here.
    EXPECT_EQ(rec->last.rigidbody, nullptr);
    ASSERT_GT(rec->last.ContactCount(), 0);
    const ContactPoint& cp = rec->last.contacts[0];
    EXPECT_GT(cp.normal.y, 0.9f);  // from the floor towards the ball
    EXPECT_NEAR(cp.point.y, 0.0f, 0.3f);
    EXPECT_EQ(cp.thisCollider, ball->GetComponent<SphereCollider>());
    const Collision& seenByFloor = floor->GetComponent<ContactLog>()->last;
    EXPECT_EQ(seenByFloor.rigidbody, ball->GetComponent<Rigidbody>());
    ASSERT_GT(seenByFloor.ContactCount(), 0);
    // Each side gets the normal pointing towards itself, so the floor sees the ball's normal
    // reversed.
    EXPECT_LT(seenByFloor.contacts[0].normal.y, -0.9f);
    EXPECT_NEAR(ball->transform()->Position().y, 0.5f, 0.05f);
    EXPECT_LT(Vec3::Magnitude(ball->GetComponent<Rigidbody>()->Velocity()), 0.1f);
}

TEST_F(PhysicsTest, BodiesFollowTheirOwnersAndObeyTheirFlags) {
    Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    // Kinematic: goes where its transform goes, pushes nothing into it.
    auto* kin = Ball("kinematic", {0, 3, 0}, 0.5f, true);
    kin->GetComponent<Rigidbody>()->isKinematic = true;
    // Frozen vertical position: gravity cannot pull it down.
    auto* frozen = Ball("frozen", {5, 3, 0}, 0.5f, true);
    frozen->GetComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezePositionY;
    // No gravity: keeps its velocity.
    auto* floating = Ball("floating", {-5, 3, 0}, 0.5f, true);
    floating->GetComponent<Rigidbody>()->useGravity = false;
    floating->GetComponent<Rigidbody>()->SetVelocity({0, 0, 1});
    // Dynamic, then teleported by its owner.
    auto* dyn = Ball("dynamic", {10, 3, 0}, 0.5f, true);
    Step(50);
    EXPECT_NEAR(kin->transform()->Position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(frozen->transform()->Position().y, 3.0f, 1e-3f);
    EXPECT_NEAR(floating->transform()->Position().z, 1.0f, 0.03f);
    EXPECT_NEAR(floating->transform()->Position().y, 3.0f, 1e-3f);
    EXPECT_NEAR(dyn->transform()->Position().y, 0.5f, 0.05f);

    dyn->transform()->SetPosition({10, 2, 8});
    kin->transform()->SetPosition({0, 3, 7});
    Step();
    EXPECT_NEAR(dyn->transform()->Position().z, 8.0f, 1e-3f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit.collider), "kinematic");
    EXPECT_EQ(hit.rigidbody(), kin->GetComponent<Rigidbody>());

    // Impulses change velocity by impulse / mass at once.
    auto* rb = floating->GetComponent<Rigidbody>();
    rb->mass = 2.0f;
    Step();
    rb->SetVelocity({0, 0, 0});
    rb->AddForce({4, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb->Velocity().x, 2.0f, 1e-4f);
    rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->Velocity().x, 3.0f, 1e-4f);

    // A velocity set on a frozen axis is dropped: the body keeps its height (and its frozen
    // rotation) however it is driven, as a chasing car steered by velocity must.
    auto* held = frozen->GetComponent<Rigidbody>();
    held->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX;
    Step();
    held->SetVelocity({1, -4, 0});
    held->SetAngularVelocity({2, 3, 0});
    EXPECT_NEAR(held->Velocity().x, 1.0f, 1e-4f);
    EXPECT_EQ(held->Velocity().y, 0.0f);
    EXPECT_EQ(held->AngularVelocity().x, 0.0f);
    EXPECT_NEAR(held->AngularVelocity().y, 3.0f, 1e-4f);
    Step(10);
    EXPECT_NEAR(frozen->transform()->Position().y, 3.0f, 1e-3f);
}

TEST_F(PhysicsTest, CharacterControllerSlidesAlongWallsAndLands) {
    Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    Box("wall", {0, 1, 3}, {20, 4, 1});  // its face at z = 2.5
    auto* go = GameObject::Create("walker");
    go->transform()->SetPosition({0, 3, 0});
    auto* cc = go->AddComponent<CharacterController>();
    cc->center = {0, 1, 0};
    // The owner applies gravity, as the game does.
    float vy = 0.0f;
    for (int i = 0; i < 100; ++i) {
        vy += -9.81f * 0.02f;
        // isGrounded() reflects the previous Move(). Holding a small downward speed stops vy from
        // growing while standing, yet still presses the walker onto the floor so that contact is
        // found again.
        if (cc->isGrounded() && vy < 0) vy = -1.0f;
        // Move() takes a displacement, so the velocity is multiplied by the frame time.
        cc->Move(Vector3(1, vy, 2) * 0.02f);
        Step();
    }
    const Vector3 p = go->transform()->Position();
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(p.y, 0.0f, cc->skinWidth + 0.02f);
    // Unblocked, 2 s at 2 m/s would reach z = 4; the wall's face stops the centre about one radius
    // short of 2.5.
    EXPECT_LT(p.z, 2.5f - cc->radius + 0.01f);  // stopped by the wall
    EXPECT_GT(p.z, 1.5f);
    EXPECT_GT(p.x, 1.5f);  // kept sliding sideways along it
    EXPECT_TRUE(cc->collisionFlags() & CollisionFlags::Below);
    // Being blocked along z must not slow the sideways part.
    EXPECT_NEAR(cc->velocity().x, 1.0f, 0.05f);
}

TEST_F(PhysicsTest, MeshCollidersAreSolidAndBadMeshesAreHarmless) {
    auto* go = GameObject::Create("ramp");
    auto* mesh = go->AddComponent<MeshCollider>();
    // A flat 10 by 10 square at y = 0 made of two triangles, so a ray from y = 5 travels exactly
    // 5.
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_EQ(hit.collider, mesh);

    auto* bad = GameObject::Create("bad")->AddComponent<MeshCollider>();
    bad->SetMesh({{0, 0, 0}}, {0, 7, 9});  // indices out of range
    Step();
    // At z = 20 the ray passes outside the ramp, which ends at z = 5, so a hit could not come from
    // it.
    EXPECT_FALSE(Physics::Raycast({0, 5, 20}, {0, -1, 0}));
}

TEST_F(PhysicsTest, BodyStateIsTheSameOnTwoRuns) {
    // Each run has its own World and a reset clock, so both start from equal conditions; w is
    // stepped directly because Step() would advance the fixture's world.
    auto run = [] {
        World w;
        Time::Reset();
        Box("floor", {0, -0.5f, 0}, {40, 1, 40});
        for (int i = 0; i < 8; ++i) {
            // Heights are 1 apart and the diameter is 0.8, so no balls overlap at the start; the x
            // offsets and differing speeds make them collide and scatter.
            auto* b = Ball("b" + std::to_string(i), {static_cast<float>(i % 3) * 0.3f, 1.0f + i, 0.1f * i}, 0.4f, true);
            b->GetComponent<Rigidbody>()->SetVelocity({0.5f * static_cast<float>(i), 0, 0});
        }
        for (int i = 0; i < 300; ++i) w.Frame(0.02f);
        return w.Get<PhysicsWorld>().StateHash();
    };
    const auto a = run();
    // Hashes are compared exactly, so even a tiny numerical difference between the runs fails.
    EXPECT_EQ(a, run());
}

TEST_F(PhysicsTest, ForcesAtAPointSpinAndBlastsPushAway) {
    auto* a = Ball("a", {0, 0, 0}, 0.5f, true);
    auto* rb = a->GetComponent<Rigidbody>();
    rb->useGravity = false;
    Step();
    // Off-centre impulse: the body moves along it and turns about the axis it was hit around.
    rb->AddForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb->Velocity().z, 1.0f, 1e-4f);
    // Torque is r x F: (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0), which has no x part either.
    EXPECT_LT(rb->AngularVelocity().y, -0.1f);  // +z pushed at +x turns it about -y
    EXPECT_NEAR(rb->AngularVelocity().x, 0.0f, 1e-4f);

    auto* b = Ball("b", {10, 0, 0}, 0.5f, true);
    auto* rb2 = b->GetComponent<Rigidbody>();
    rb2->useGravity = false;
    Step();
    rb2->AddExplosionForce(10.0f, {8, 0, 0}, 5.0f, 0.0f, ForceMode::Impulse);
    // The push fades linearly with distance: 2 m away in a radius of 5 leaves 0.6 of 10, so 6
    // along +x, away from the blast.
    EXPECT_NEAR(rb2->Velocity().x, 10.0f * (1.0f - 2.0f / 5.0f), 1e-3f);
    const Vector3 before = rb2->Velocity();
    rb2->AddExplosionForce(10.0f, {30, 0, 0}, 5.0f, 0.0f, ForceMode::Impulse);  // out of reach
    // The blast is 20 m away with a radius of 5, so the velocity must stay exactly equal.
    EXPECT_EQ(rb2->Velocity(), before);

    // Without collision detection a body falls through the floor.
    Box("floor", {0, -3, 0}, {40, 1, 40});
    auto* ghost = Ball("ghost", {-10, 0, 0}, 0.5f, true);
    ghost->GetComponent<Rigidbody>()->detectCollisions = false;
    Step(60);
    // A landed ball would rest at y = -2, on the floor's top at -2.5; falling freely for 1.2 s
    // takes it to about -7.
    EXPECT_LT(ghost->transform()->Position().y, -4.0f);
}

TEST_F(PhysicsTest, FastBodiesDoNotTunnelThroughThinWalls) {
    Box("wall", {0, 0, 5}, {10, 10, 0.1f});
    auto* bullet = Ball("bullet", {0, 0, 0}, 0.1f, true);
    auto* rb = bullet->GetComponent<Rigidbody>();
    rb->useGravity = false;
    // The wall is 0.1 thick, so the first step would jump from z = 0 to 6 without ever overlapping
    // it.
    rb->SetVelocity({0, 0, 300});  // 6 m per step
    Step(10);
    EXPECT_LT(bullet->transform()->Position().z, 5.0f);
}
