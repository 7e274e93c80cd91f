/*
 * Runs a physics world frame by frame with objects placed in or sent through trigger volumes, then
 * checks which enter and exit messages came out. Watched objects carry a ContactLog that appends
 * to one shared list of strings, so a single comparison covers who heard what, how often and in
 * which order. An entry reads listener, event, other side, as in "zone enter:mover". Tests either
 * step the fixture's world or build a fresh one for each table row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/platform/physics/PhysicsTestScene.h"

using namespace engine;
using namespace physics_test;

namespace {
class TriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // Layer rules are set through static calls, so a rule made in one test could otherwise
        // carry over into the next one in the same process.
        Physics::ResetCollisionMatrix();
    }
    World world;
    std::vector<std::string> log;
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) world.Frame(0.02f);
    }
    // Hands out the address of the fixture's list, so entries from different objects land in it in
    // the order they were heard.
    void Watch(GameObject* go) { go->AddComponent<ContactLog>()->log = &log; }
    long Count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }
};

// Decides who does the moving: Dynamic gets a velocity once, Kinematic has its transform set
// before each frame, and Controller is pushed through Move.
enum class Mover { Dynamic, Kinematic, Controller };
struct Crossing {
    const char* name;
    float speed;         // metres per second along +z
    float triggerDepth;  // along z
    Mover kind;
};
}  // namespace

// Slow and fast movers, dynamic and kinematic: every crossing is one enter and one exit on each side.
TEST_F(TriggerTest, EachCrossingEntersAndLeavesOnce) {
    // The fast rows step right over the thin volume. At 400 m/s a 0.02 s frame covers 8 m, so z
    // goes from -6 to 2, and at 500 m/s from -6 to 4. Checking positions at frame ends alone would
    // miss both crossings.
    const Crossing cases[] = {
        {"slow dynamic", 2.0f, 2.0f, Mover::Dynamic},
        {"fast dynamic through a thin volume", 400.0f, 0.1f, Mover::Dynamic},
        {"slow kinematic", 3.0f, 1.0f, Mover::Kinematic},
        {"fast kinematic through a thin volume", 300.0f, 0.05f, Mover::Kinematic},
        {"walking controller", 4.0f, 1.0f, Mover::Controller},
        {"controller moved far in one frame", 500.0f, 0.1f, Mover::Controller},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The row steps this world through w.Frame, because Step drives the fixture's world
        // instead.
        World w;
        Time::Reset();
        auto* zone = Box("zone", {0, 0, 0}, {4, 4, c.triggerDepth}, true);
        Watch(zone);
        GameObject* mover = nullptr;
        CharacterController* cc = nullptr;
        if (c.kind == Mover::Controller) {
            mover = GameObject::Create("mover");
            mover->transform()->SetPosition({0, -1, -6});
            cc = mover->AddComponent<CharacterController>();
            cc->radius = 0.3f;
            // The object stands at y -1, so a centre offset of 1 puts the controller's middle at y
            // 0, level with the zone.
            cc->center = {0, 1, 0};
        } else {
            mover = Ball("mover", {0, 0, -6}, 0.25f, true);
            auto* rb = mover->GetComponent<Rigidbody>();
            // The slow dynamic row travels for about 7 s, and gravity would pull it far below the
            // zone in that time.
            rb->useGravity = false;
            rb->isKinematic = c.kind == Mover::Kinematic;
            if (c.kind == Mover::Dynamic) rb->SetVelocity({0, 0, c.speed});
        }
        Watch(mover);
        // The slowest row moves 0.04 m a frame and needs about 350 frames for the 14 m from -6 to
        // 8. The cap of 600 ends the loop if a mover gets stuck.
        for (int i = 0; i < 600 && mover->transform()->Position().z < 8.0f; ++i) {
            const Vector3 step(0, 0, c.speed * 0.02f);
            if (c.kind == Mover::Kinematic) mover->transform()->SetPosition(mover->transform()->Position() + step);
            if (cc) cc->Move(step);  // triggers never block a controller
            w.Frame(0.02f);
        }
        // Proves the mover really came out on the far side before the log is judged.
        ASSERT_GT(mover->transform()->Position().z, 6.0f);
        EXPECT_EQ(log, (std::vector<std::string>{"zone enter:mover", "mover enter:zone", "zone exit:mover",
                                                 "mover exit:zone"}));
    }
}

TEST_F(TriggerTest, StaticCollidersWithoutBodiesDoNotTrigger) {
    Watch(Box("zone", {0, 0, 0}, {2, 2, 2}, true));
    // Shares its centre with the zone, so the two overlap from the first frame and silence can't
    // be due to distance.
    Box("wall", {0, 0, 0}, {1, 1, 1});
    Step(3);
    EXPECT_TRUE(log.empty());
}

// What leaving means when one side goes away while inside: the side that stays hears one exit,
// at once, while the leaving collider still exists; the leaving side hears nothing.
TEST_F(TriggerTest, ASideThatGoesAwayInsideEndsThePairOnce) {
    struct Case {
        const char* name;
        bool removeTrigger;  // else the mover goes
        std::function<void(GameObject*)> remove;
        const char* expected;
    };
    const Case cases[] = {
        {"collider disabled", false, [](GameObject* g) { g->GetComponent<SphereCollider>()->SetEnabled(false); },
         "zone exit:mover"},
        {"object deactivated", false, [](GameObject* g) { g->SetActive(false); }, "zone exit:mover"},
        {"object destroyed", false, [](GameObject* g) { Destroy(g); }, "zone exit:mover"},
        {"trigger deactivated", true, [](GameObject* g) { g->SetActive(false); }, "mover exit:zone"},
        {"trigger destroyed", true, [](GameObject* g) { Destroy(g); }, "mover exit:zone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        World w;
        auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
        Watch(zone);
        auto* mover = Ball("mover", {0, 0, 0}, 0.5f, true);
        mover->GetComponent<Rigidbody>()->isKinematic = true;
        Watch(mover);
        w.Frame(0.02f);
        // The pair must exist before one side is removed, otherwise the exit checked below would
        // prove nothing.
        ASSERT_EQ(log, (std::vector<std::string>{"zone enter:mover", "mover enter:zone"}));
        log.clear();
        c.remove(c.removeTrigger ? zone : mover);
        w.Frame(0.02f);
        // A second frame gives a repeated exit the chance to show up in the log.
        w.Frame(0.02f);
        EXPECT_EQ(log, std::vector<std::string>{c.expected});
    }
}

TEST_F(TriggerTest, ReenabledInsideEntersAgain) {
    auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
    Watch(zone);
    auto* mover = Ball("mover", {0, 0, 0}, 0.5f, true);
    mover->GetComponent<Rigidbody>()->isKinematic = true;
    Step();
    mover->SetActive(false);
    Step();
    mover->SetActive(true);
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"zone enter:mover", "zone exit:mover", "zone enter:mover"}));
}

TEST_F(TriggerTest, IgnoredLayersNeitherTriggerNorCollide) {
    Physics::IgnoreLayerCollision(8, 9);
    auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
    zone->SetLayer(9);
    Watch(zone);
    auto* floor = Box("floor", {0, -3, 0}, {10, 1, 10});
    floor->SetLayer(9);
    auto* ball = Ball("ball", {0, 0, 0}, 0.5f, true);
    ball->SetLayer(8);
    // Lasts 1.2 s. A ball held up by the floor would stay above the floor's centre at y -3, so
    // ending below -4 means it passed through.
    Step(60);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(ball->transform()->Position().y, -4.0f);  // fell through the floor it ignores
    // Asks with the layers swapped: the rule set for 8 and 9 must hold for 9 and 8 too.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));

    // Lifting the rule applies to pairs formed from then on.
    Physics::IgnoreLayerCollision(8, 9, false);
    ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    ball->transform()->SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"zone enter:ball"});
}

TEST_F(TriggerTest, ACallbackThatDestroysTheOtherSideIsSafe) {
    // Pooled objects are switched off from inside trigger callbacks all the time.
    class Killer : public Component {
    public:
        // Switches the other object off without destroying it, so the ball pointers can still be
        // read after the frames.
        void OnTriggerEnter(Collider* other) override { other->gameObject()->SetActive(false); }
    };
    auto* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
    zone->AddComponent<Killer>();
    std::vector<GameObject*> balls;
    for (int i = 0; i < 3; ++i) {
        // Centres at x 0, 0.5 and 1 put all three balls inside the zone from the start, so several
        // pairs are pending when the callbacks begin switching objects off.
        balls.push_back(Ball("b" + std::to_string(i), {static_cast<float>(i) * 0.5f, 0, 0}, 0.2f, true));
        Watch(balls.back());
    }
    Step(2);
    for (auto* b : balls) EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(world.Get<PhysicsWorld>().TouchingPairCount(), 0u);
    EXPECT_TRUE(log.empty());  // deactivated before their own turn came: they hear nothing
}

// A collider on a child of a rigid body: the child's object hears the trigger, and so does the
// body's own object, whose scripts stand for the whole body (a player made of parts).
TEST_F(TriggerTest, AChildColliderOfABodyIsHeardOnTheBodysObjectToo) {
    auto* zone = Box("zone", {0, 0, 0}, {4, 4, 1}, true);
    Watch(zone);
    auto* body = GameObject::Create("body");
    body->transform()->SetPosition({0, 0, -6});
    auto* rb = body->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
    auto* part = GameObject::Create("part", body->transform());
    part->AddComponent<SphereCollider>()->radius = 0.25f;
    Watch(body);
    Watch(part);
    // Sorting leaves the order between listeners out of the check, and clearing the log means the
    // second comparison sees just what followed the first.
    auto sorted = [this] {
        auto copy = log;
        std::sort(copy.begin(), copy.end());
        log.clear();
        return copy;
    };
    // Runs while the body is still outside at z -6; a message sent too early would spoil the first
    // comparison.
    Step(2);
    body->transform()->SetPosition({0, 0, 0});
    Step(2);
    // Two objects hear the zone, yet the zone hears one enter, which names the child that owns the
    // collider and not the body.
    EXPECT_EQ(sorted(), (std::vector<std::string>{"body enter:zone", "part enter:zone", "zone enter:part"}));
    body->transform()->SetPosition({0, 0, 6});
    Step(2);
    EXPECT_EQ(sorted(), (std::vector<std::string>{"body exit:zone", "part exit:zone", "zone exit:part"}));
}
