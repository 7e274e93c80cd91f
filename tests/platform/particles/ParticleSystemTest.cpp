/*
 * Checks emission timing, lifetime, motion and billboard output of a particle system by advancing
 * simulated time in small fixed steps. The fixture owns a World, and Make() hands out a stopped,
 * seeded system; a test sets the fields, calls Play() and then Step(), which feeds Simulate()
 * directly. The last test goes through World::Frame() instead, so it covers starting without
 * Play() and what deactivating the object does.
 */
#include <gtest/gtest.h>

#include "platform/particles/ParticleSystem.h"
#include "platform/render/RenderFrame.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {
class ParticleSystemTest : public ::testing::Test {
protected:
    // A newly added system is already emitting, so it is stopped and cleared before the caller
    // changes its settings.
    ParticleSystem* Make() {
        auto* ps = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
        ps->Stop(true);  // each test sets it up, then plays
        ps->seed = 7;
        return ps;
    }
    void Step(ParticleSystem* ps, float seconds, float dt = 0.01f) {
        // The 1e-6 margin absorbs rounding in the summed t, so 1 s at 0.01 gives 100 steps, not
        // 101.
        for (float t = 0; t < seconds - 1e-6f; t += dt) ps->Simulate(dt);
    }
    World world;
};
}  // namespace

TEST_F(ParticleSystemTest, EmitsAtItsRateAndBurstsOnTime) {
    const struct {
        float rate;
        // Bursts need not be listed in time order: with 7 at 0.5 s and 3 at 0.2 s, a 0.3 s run
        // yields 3 and a 0.6 s run yields 10.
        std::vector<ParticleSystem::Burst> bursts;
        float seconds;
        int expected;
    } cases[] = {
        {10, {}, 1.0f, 10},
        {50, {}, 0.5f, 25},
        {0, {{0.0f, 25}}, 0.01f, 25},
        {0, {{0.5f, 7}, {0.2f, 3}}, 0.3f, 3},
        {0, {{0.5f, 7}, {0.2f, 3}}, 0.6f, 10},
        {10, {{0.0f, 5}}, 1.0f, 15},
    };
    for (const auto& c : cases) {
        ParticleSystem* ps = Make();
        ps->rateOverTime = c.rate;
        ps->bursts = c.bursts;
        // Longer than the longest run of 1 s, so the live count equals the number emitted.
        ps->startLifetime = 10;
        ps->Play();
        Step(ps, c.seconds);
        EXPECT_NEAR(ps->particleCount(), c.expected, 1) << "rate " << c.rate << " after " << c.seconds << " s";
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndParticlesLiveOutTheirLifetime) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 100;
    ps->startLifetime = 0.5f;
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    Step(ps, 0.3f);
    EXPECT_TRUE(ps->isPlaying());
    const int alive = ps->particleCount();
    // 100 per second for 0.3 s gives about 30, and none has reached its 0.5 s lifetime yet.
    EXPECT_GT(alive, 20);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // still showing what it emitted
    Step(ps, 0.1f);
    EXPECT_LE(ps->particleCount(), alive);
    // This makes 0.6 s since Stop(), so even the youngest particle has outlived its 0.5 s.
    Step(ps, 0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());

    ps->Play();
    Step(ps, 0.2f);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, NonLoopingSystemsStopAfterTheirDurationAndRespectTheCap) {
    ParticleSystem* ps = Make();
    ps->loop = false;
    ps->duration = 0.5f;
    ps->rateOverTime = 1000;
    ps->maxParticles = 100;
    ps->startLifetime = 5;
    ps->Play();
    Step(ps, 1.0f);
    EXPECT_FALSE(ps->isEmitting());
    // Half a second at 1000 per second would give 500; the cap holds it at 100, and the 5 s
    // lifetime keeps those alive.
    EXPECT_EQ(ps->particleCount(), 100);
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheConeUnderGravity) {
    ParticleSystem* ps = Make();
    ps->transform()->SetPosition({1, 2, 3});
    ps->transform()->SetEulerAngles({-90, 0, 0});  // +z turned to point up
    // Without spread the launch follows the axis exactly, so x and z must not drift.
    ps->coneAngle = 0;
    ps->startSpeed = 10;
    ps->gravityModifier = 1;
    ps->startLifetime = 5;
    ps->bursts = {{0.0f, 1}};
    ps->rateOverTime = 0;
    ps->Play();
    Step(ps, 0.5f);
    ASSERT_EQ(ps->particleCount(), 1);
    const auto& p = ps->Particles()[0];
    EXPECT_NEAR(p.velocity.y, 10.0f - 9.81f * 0.5f, 0.1f);
    EXPECT_NEAR(p.position.x, 1.0f, 1e-3f);
    EXPECT_NEAR(p.position.z, 3.0f, 1e-3f);
    // Rose about 10*t - g t^2 / 2 (semi-implicit steps land a little lower).
    EXPECT_NEAR(p.position.y, 2.0f + 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
}

TEST_F(ParticleSystemTest, SpritesChangeColourAndSizeOverLife) {
    ParticleSystem* ps = Make();
    ps->startColor = Color(1, 0, 0, 1);
    ps->endColor = Color(0, 0, 1, 0);
    ps->startSize = 1;
    ps->endSize = 3;
    ps->startLifetime = 1;
    ps->rateOverTime = 0;
    ps->bursts = {{0.0f, 1}};
    ps->Play();
    Step(ps, 0.55f, 0.05f);  // born at the end of the first step, so half a second old now
    RenderFrame frame;
    std::vector<SpriteDraw> out;
    ps->AppendBillboards(frame, out);
    ASSERT_EQ(out.size(), 1u);
    // Halfway through a 1 s life the values sit at their midpoints: red 1 to 0 gives 0.5, size 1
    // to 3 gives 2.
    EXPECT_NEAR(out[0].color.r, 0.5f, 0.01f);
    EXPECT_NEAR(out[0].color.b, 0.5f, 0.01f);
    EXPECT_NEAR(out[0].color.a, 0.5f, 0.01f);
    EXPECT_NEAR(out[0].size.x, 2.0f, 0.02f);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWithTheFrameLoop) {
    // Make() is not used here because it would stop the system.
    auto* ps = GameObject::Create("Auto")->AddComponent<ParticleSystem>();
    ps->rateOverTime = 60;
    EXPECT_TRUE(ps->isEmitting());
    for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60.0f);
    EXPECT_NEAR(ps->particleCount(), 30, 2);
    ps->gameObject()->SetActive(false);  // an inactive system is not stepped
    const int n = ps->particleCount();
    for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60.0f);
    EXPECT_EQ(ps->particleCount(), n);
}
