#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "city/rides/LiftCycle.h"
#include "city/rides/RideAutoscooter.h"
#include "city/rides/RideBooster.h"
#include "city/rides/RideBreakdancer.h"
#include "city/rides/RideCondor.h"
#include "city/rides/RideDampfkarussell.h"
#include "city/rides/RideFlyaway.h"
#include "city/rides/RideFlyingCircus.h"
#include "city/rides/RideFreefall.h"
#include "city/rides/RideFrisbee.h"
#include "city/rides/RideOctopus.h"
#include "city/rides/RideRiesenrad.h"
#include "city/rides/RideSchiffschaukel.h"
#include "city/rides/RideTakeoff.h"
#include "city/rides/RideTopscan.h"
#include "city/rides/RideTopspin.h"
#include "city/rides/RideWildeMaus.h"
#include "content/city/FairgroundRides.h"
#include "platform/anim/Animation.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "tests/platform/app/TestDir.h"

using namespace engine;

namespace {

constexpr float kDt = 0.05f;
constexpr double kTwoPi = 6.283185307179586;

class RidesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Random::InitState(7);
        content::city::RegisterFairgroundRides();
    }
    // A ride from its template, switched on (the ridden ones are built off).
    GameObject* Ride(const std::string& name) {
        GameObject* ride = Instantiate(Template(name));
        for (auto* r : ride->GetComponents<RideAnimator>()) r->SetEnabled(true);
        return ride;
    }
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    World world;
};

// Where a part is expected at scaled time t (seconds the ride has run).
struct PartAt {
    std::string path;
    bool position;  // else local Euler angles
    std::function<Vector3(const std::vector<GondolaSway>& drawn, float t)> expected;
    float tolerance = 0.0f;  // degrees or metres; 0: tight
};
struct RideTable {
    const char* ride;
    std::vector<float> times;
    std::vector<PartAt> parts;
};

std::string Arm2(int k) {
    char b[64];
    std::snprintf(b, sizeof b, "plattform/staender/rad_main/rad_arm_%02d", k);
    return b;
}
float Sin(float x) {
    return std::sin(x);
}
// The lift loops: rest low, up, rest high, down, at the ride's constants.
float Lift(float t, float low, float high, float rate, float wait) {
    const float up = (high - low) / rate;
    const float period = 2 * wait + 2 * up;
    t = std::fmod(t, period);
    if (t < wait) return low;
    if (t < wait + up) return low + rate * (t - wait);
    if (t < 2 * wait + up) return high;
    return high - rate * (t - 2 * wait - up);
}
Vector3 Y(float a) {
    return {0, a, 0};
}
Vector3 Z(float a) {
    return {0, 0, a};
}
// The sway of a gondola t seconds after it drew its phases and rates.
float Sway(const GondolaSway& s, float t) {
    const double p = t;
    return static_cast<float>((std::sin(s.gondel_sin1 + s.gondel_add1 * p) * 360.0 +
                               std::sin(s.gondel_sin2 - s.gondel_add2 * p) * 210.0 +
                               std::sin(s.gondel_sin3 + s.gondel_add3 * p) * 450.0) /
                              3.5) +
           s.gondel_start_rot;
}

std::vector<RideTable> Tables() {
    const std::vector<float> t5 = {0.5f, 3.0f, 6.25f, 13.4f, 31.0f};
    return {
        {"Autoscooter", t5, {{"wagen_center", false, [](const auto&, float t) { return Y(25 * t); }}}},
        {"Dampfkarussell", t5, {{"drehteller", false, [](const auto&, float t) { return Y(30 * t); }}}},
        {"Riesenrad",
         t5,
         {{"plattform/staender/rad_main", false, [](const auto&, float t) { return Z(25 * t); }},
          {Arm2(1) + "/gondel_color1", false, [](const auto&, float t) { return Z(0 - 25 * t); }},
          {Arm2(7) + "/gondel_color1", false, [](const auto&, float t) { return Z(-90 - 25 * t); }},
          {Arm2(24) + "/gondel_color1", false, [](const auto&, float t) { return Z(-345 - 25 * t); }}}},
        {"Freefall",
         t5,
         {{"plattform/mast/gondel", true,
           [](const auto&, float t) { return Vector3(0, Sin(t) * 14.1f + 14, 0); }}}},
        {"Frisbee",
         t5,
         {{"plattform/staender/arm", false, [](const auto&, float t) { return Vector3(Sin(t) * 90, 90, 0); }},
          {"plattform/staender/arm/gondel", false, [](const auto&, float t) { return Y(80 * t); }}}},
        {"Flying Circus",
         t5,
         {{"plattform/staender/arm1", false, [](const auto&, float t) { return Z(40 * t); }},
          {"plattform/staender/arm1/arm2", false, [](const auto&, float t) { return Z(-80 * t); }},
          {"plattform/staender/arm1/arm2/gondel", false, [](const auto&, float t) { return Y(110 * t); }}}},
        {"Schiffschaukel",
         t5,
         {{"plattform/staender/gondel_arm", false, [](const auto&, float t) { return Z(Sin(t) * 80); }}}},
        {"Octopus",
         t5,
         {{"dreharm", false, [](const auto&, float t) { return Y(65 * t); }},
          {"dreharm/arm1", false, [](const auto&, float t) { return Z(Sin(2 * t) * 11 + 11); }},
          {"dreharm/arm2", false,
           [](const auto&, float t) { return Vector3(0, 90, 22 - (Sin(2 * t) * 11 + 11)); }},
          {"dreharm/arm3", false, [](const auto&, float t) { return Vector3(0, 180, Sin(2 * t) * 11 + 11); }},
          {"dreharm/arm4", false,
           [](const auto&, float t) { return Vector3(0, 270, 22 - (Sin(2 * t) * 11 + 11)); }},
          {"dreharm/arm2/kreuzcenter", false, [](const auto&, float t) { return Y(-180 * t); }}}},
        {"Topscan",
         t5,
         {{"arm1/arm2_null/arm2", false, [](const auto&, float t) { return Y(50 * t); }},
          {"arm1/arm2_null/arm2/drehkreuz_null/drehkreuz", false,
           [](const auto&, float t) { return Y(90 * t); }},
          {"arm1/arm2_null/arm2/drehkreuz_null/drehkreuz/gondel1", false,
           [](const auto&, float t) { return Vector3(0, 0, Sin(2 * t) * 60); }},
          {"arm1/arm2_null/arm2/drehkreuz_null/drehkreuz/gondel4", false,
           [](const auto&, float t) { return Vector3(0, 180, Sin(2 * t + 180) * 60); }}}},
        // The lifts switch on the frame their timer or height gets there, and start moving on the
        // next: each end of the loop may lag a frame or two behind the formula.
        {"Condor",
         {2.0f, 4.9f, 8.0f, 24.0f, 30.0f, 46.0f},
         {{"plattform_typ_02a/mast/hubwerk", true,
           [](const auto&, float t) { return Vector3(0, Lift(t, 3.45f, 37.6f, 2, 5), -1.758529f); },
           2 * kDt * 6},
          {"plattform_typ_02a/mast/hubwerk/arm_halter", false,
           [](const auto&, float t) { return Y(50 * t); }},
          {"plattform_typ_02a/mast/hubwerk/arm_halter/arm3/ring", false,
           [](const auto&, float t) { return Y(-120 * t); }}}},
        {"Flyaway",
         {2.0f, 7.0f, 20.0f, 30.0f, 36.0f},
         {{"plattform/arm", false, [](const auto&, float t) { return Vector3(Lift(t, 0, 75, 6, 5), 0, 0); },
           6 * kDt * 6},
          {"plattform/arm/teller", false, [](const auto&, float t) { return Y(100 * t); }},
          {"plattform/arm/teller/teller_arm_05/gondel", false,
           [](const auto&, float t) { return Vector3(-Lift(t, 0, 75, 6, 5), 10, 0); }, 6 * kDt * 6}}},
        {"Takeoff",
         {2.0f, 3.9f, 9.0f, 18.0f, 22.0f, 33.0f},
         {{"plattform/arm", false,
           [](const auto&, float t) { return Vector3(Lift(t, 6.59f, 55, 4, 4), 0, 0); }, 4 * kDt * 6},
          {"plattform/arm/teller", false, [](const auto&, float t) { return Y(80 * t); }},
          {"plattform/arm/teller/gondel1", false, [](const auto&, float t) { return Y(150 * t); }},
          {"plattform/arm/teller/gondel2", false, [](const auto&, float t) { return Y(-150 * t); }},
          {"plattform/arm/teller/gondel3", false, [](const auto&, float t) { return Y(150 * t); }}}},
        // The first swing turns the arms down at 60 degrees a second for 16 s at least.
        {"Topspin",
         {0.5f, 3.0f, 9.5f, 15.5f},
         {{"rotationsarm_achse", false, [](const auto&, float t) { return Vector3(-60 * t, 0, 0); }},
          {"rotationsarm_achse/gondel", false,
           [](const auto&, float t) { return Vector3(Sin(5 * t) * 45 + 60 * t, 0, 0); }}}},
        {"Booster",
         t5,
         {{"plattform_typ_01b/teller_null/teller", false, [](const auto&, float t) { return Y(60 * t); }},
          {"plattform_typ_01b/teller_null/teller/kreuz3", false,
           [](const auto&, float t) { return Y(-210 * t); }},
          {"plattform_typ_01b/teller_null/teller/kreuz1/arm1/gondel_achse/gondel", false,
           [](const auto& s, float t) { return Z(Sway(s[0], t)); }},
          {"plattform_typ_01b/teller_null/teller/kreuz4/arm2/gondel_achse/gondel", false,
           [](const auto& s, float t) { return Z(Sway(s[13], t)); }}}},
        {"Breakdancer",
         t5,
         {{"plattform_typ_01a/teller_null/teller", false, [](const auto&, float t) { return Y(60 * t); }},
          {"plattform_typ_01a/teller_null/teller/kreuz_02", false,
           [](const auto&, float t) { return Y(-210 * t); }},
          {"plattform_typ_01a/teller_null/teller/kreuz_01/gondel1", false,
           [](const auto& s, float t) { return Y(Sway(s[0], t)); }},
          {"plattform_typ_01a/teller_null/teller/kreuz_03/gondel4", false,
           [](const auto& s, float t) { return Y(Sway(s[11], t)); }}}},
    };
}

// How far apart two local rotations are, by what they do to the three axes.
float Apart(const Quaternion& a, const Quaternion& b) {
    float d = 0;
    for (Vector3 v : {Vec3::right, Vec3::up, Vec3::forward}) d = std::max(d, Vec3::Distance(a * v, b * v));
    return d * Mathf::Rad2Deg;  // about degrees, for small angles
}

}  // namespace

// Each ride's parts against its formulas at a few times, the sway of the spinning rides from the
// phases and rates each gondola drew.
TEST_F(RidesTest, PartsFollowTheirFormulas) {
    for (const RideTable& table : Tables()) {
        SCOPED_TRACE(table.ride);
        World w;
        Time::Reset();
        Random::InitState(7);
        GameObject* ride = Ride(table.ride);
        // The sway's phases and rates as drawn at creation; the ride moves the phases on from there.
        std::vector<GondolaSway> drawn;
        if (auto* cross = ride->GetComponent<CrossRide>()) drawn = {cross->sway.begin(), cross->sway.end()};
        int frame = 0;
        for (float t : table.times) {
            const int until = static_cast<int>(std::lround(t / kDt));
            for (; frame < until; ++frame) w.Frame(kDt);
            for (const PartAt& p : table.parts) {
                SCOPED_TRACE(p.path + " at " + std::to_string(t) + " s");
                Transform* part = ride->transform()->Find(p.path);
                ASSERT_NE(part, nullptr);
                const Vector3 want = p.expected(drawn, t);
                if (p.position) {
                    EXPECT_NEAR(Vec3::Distance(part->LocalPosition(), want), 0.0f,
                                std::max(p.tolerance, 2e-3f))
                        << "at (" << part->LocalPosition().x << ", " << part->LocalPosition().y << ", "
                        << part->LocalPosition().z << ")";
                } else {
                    EXPECT_LT(Apart(part->LocalRotation(), Quat::Euler(want)), std::max(p.tolerance, 0.02f))
                        << "want (" << want.x << ", " << want.y << ", " << want.z << ")";
                }
            }
        }
    }
}

// The wheel and the drop tower stand still until the ride seat switches them on, stop where they
// are when it switches them off, and go on from there.
TEST_F(RidesTest, RiddenRidesMoveOnlyWhileSwitchedOn) {
    const struct {
        const char* ride;
        const char* part;
    } ridden[] = {{"Riesenrad", "plattform/staender/rad_main/rad_arm_05/gondel_color1"},
                  {"Freefall", "plattform/mast/gondel"}};
    for (const auto& c : ridden) {
        SCOPED_TRACE(c.ride);
        GameObject* ride = Instantiate(Template(c.ride));
        auto* animator = ride->GetComponent<RideAnimator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_FALSE(animator->Enabled());
        Transform* part = ride->transform()->Find(c.part);
        ASSERT_NE(part, nullptr);
        const Vector3 p0 = part->Position();
        const Quaternion r0 = part->Rotation();
        Frames(60);
        EXPECT_EQ(part->Position(), p0);
        EXPECT_EQ(part->Rotation(), r0);

        animator->SetEnabled(true);
        Frames(20);
        const Vector3 moved = part->Position();
        EXPECT_GT(Vec3::Distance(moved, p0), 0.5f);
        animator->SetEnabled(false);
        Frames(40);
        EXPECT_EQ(part->Position(), moved);
        // Back on, it carries on from where it stopped: one more second, as if never stopped.
        animator->SetEnabled(true);
        Frames(20);
        GameObject* twin = Ride(c.ride);
        for (int i = 0; i < 40; ++i) twin->GetComponent<RideAnimator>()->Step(kDt);
        EXPECT_LT(Vec3::Distance(part->Position() - ride->transform()->Position(),
                                 twin->transform()->Find(c.part)->Position() - twin->transform()->Position()),
                  1e-3f);
    }
}

namespace {

// An accumulated angle (degrees) or phase (radians) of a ride and what it must be after T seconds:
// its rate times T, within one turn.
struct Phase {
    const char* what;
    double actual;
    double expected;
    double turn;  // 360 or 2 pi
};
double Turned(double rate, double t, double turn) {
    return std::fmod(rate * t, turn);
}

std::vector<Phase> PhasesOf(GameObject* ride, double t, const std::vector<GondolaSway>& drawn) {
    std::vector<Phase> out;
    const auto deg = [&](const char* what, double actual, double rate) {
        out.push_back({what, actual, Turned(rate, t, 360.0), 360.0});
    };
    const auto rad = [&](const char* what, double actual, double rate) {
        out.push_back({what, actual, Turned(rate, t, kTwoPi), kTwoPi});
    };
    if (auto* r = ride->GetComponent<RideAutoscooter>()) deg("centre", r->angle, 25);
    if (auto* r = ride->GetComponent<RideDampfkarussell>()) deg("turntable", r->angle, 30);
    if (auto* r = ride->GetComponent<RideRiesenrad>()) deg("wheel", r->wheelAngle, 25);
    if (auto* r = ride->GetComponent<RideFreefall>()) rad("drop", r->phase, 1);
    if (auto* r = ride->GetComponent<RideFrisbee>()) {
        rad("swing", r->phase, 1);
        deg("gondola", r->gondelAngle, 80);
    }
    if (auto* r = ride->GetComponent<RideFlyingCircus>()) {
        deg("arm1", r->arm1Angle, 40);
        deg("arm2", r->arm2Angle, -80);
        deg("gondola", r->gondelAngle, 110);
    }
    if (auto* r = ride->GetComponent<RideSchiffschaukel>()) rad("swing", r->phase, 1);
    if (auto* r = ride->GetComponent<RideOctopus>()) {
        deg("centre", r->centreAngle, 65);
        rad("lift", r->liftPhase, 2);
        deg("crosses", r->crossAngle, -180);
    }
    if (auto* r = ride->GetComponent<RideTopscan>()) {
        deg("arm", r->armAngle, 50);
        deg("cross", r->crossAngle, 90);
        rad("rock", r->phase, 2);
    }
    if (auto* r = ride->GetComponent<RideTopspin>()) rad("rock", r->phase, 5);
    if (auto* r = ride->GetComponent<RideCondor>()) {
        deg("holder", r->holderAngle, 50);
        deg("rings", r->ringAngle, -120);
    }
    if (auto* r = ride->GetComponent<RideFlyaway>()) deg("plate", r->plateAngle, 100);
    if (auto* r = ride->GetComponent<RideTakeoff>()) {
        deg("plate", r->plateAngle, 80);
        deg("gondolas", r->gondelAngle, 150);
    }
    if (auto* r = ride->GetComponent<CrossRide>()) {
        deg("plate", r->teller_rotation, 60);
        deg("crosses", r->kreuz_rotation, -210);
        for (std::size_t g = 0; g < drawn.size(); g += 5) {
            const GondolaSway& s0 = drawn[g];
            const GondolaSway& s = r->sway[g];
            out.push_back(
                {"sway 1", s.gondel_sin1, std::fmod(s0.gondel_sin1 + s0.gondel_add1 * t, kTwoPi), kTwoPi});
            out.push_back(
                {"sway 2", s.gondel_sin2, std::fmod(s0.gondel_sin2 - s0.gondel_add2 * t, kTwoPi), kTwoPi});
            out.push_back(
                {"sway 3", s.gondel_sin3, std::fmod(s0.gondel_sin3 + s0.gondel_add3 * t, kTwoPi), kTwoPi});
        }
    }
    return out;
}

}  // namespace

// After ten hours a ride is where the same ride is after the time left over from its whole turns:
// angles and phases are wrapped as they go, so they neither lose speed nor precision.
TEST_F(RidesTest, TenHoursLaterEveryPhaseIsWhereOneTurnWouldPutIt) {
    constexpr double kHours = 10.0 * 3600.0;
    constexpr float kStep = 0.5f;  // a coarse frame keeps the ten hours quick; the sums are exact
    for (const content::city::RideInfo& info : content::city::kRides) {
        if (info.templateName == "Wilde Maus") continue;  // its cars run on clips, not phases
        SCOPED_TRACE(std::string(info.templateName));
        GameObject* ride = Ride(std::string(info.templateName));
        auto* animator = ride->GetComponent<RideAnimator>();
        std::vector<GondolaSway> drawn;
        if (auto* cross = ride->GetComponent<CrossRide>()) drawn = {cross->sway.begin(), cross->sway.end()};
        const auto steps = static_cast<long>(kHours / kStep);
        for (long i = 0; i < steps; ++i) animator->Step(kStep);
        const std::vector<Phase> phases = PhasesOf(ride, kHours, drawn);
        ASSERT_FALSE(phases.empty());
        for (const Phase& p : phases) {
            // Equal up to whole turns (a backward angle stays negative).
            const double d = std::remainder(p.actual - p.expected, p.turn);
            EXPECT_NEAR(d, 0.0, 1e-4) << p.what << ": " << p.actual << " against " << p.expected;
            EXPECT_LT(std::fabs(p.actual), p.turn) << p.what << " is not wrapped";
        }
    }
}

// A frame of no time moves nothing and runs no cycle on, whatever the ride is doing.
TEST_F(RidesTest, AFrameOfNoTimeMovesNothing) {
    for (const content::city::RideInfo& info : content::city::kRides) {
        SCOPED_TRACE(std::string(info.templateName));
        World w;
        Time::Reset();
        GameObject* ride = Ride(std::string(info.templateName));
        for (int i = 0; i < 130; ++i) w.Frame(kDt);  // into the Condor's and Flyaway's rise
        std::vector<Transform*> parts;
        for (auto* t : ride->GetComponentsInChildren<Renderer>()) parts.push_back(t->transform());
        std::vector<std::pair<Vector3, Quaternion>> before;
        for (Transform* t : parts) before.emplace_back(t->LocalPosition(), t->LocalRotation());
        const float condorTimer =
            ride->GetComponent<RideCondor>() ? ride->GetComponent<RideCondor>()->cycle.timer : 0;
        const float topspinTimer =
            ride->GetComponent<RideTopspin>() ? ride->GetComponent<RideTopspin>()->timer : 0;
        for (int i = 0; i < 30; ++i) w.Frame(0.0f);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Within rounding: a clip resampled at the same time rebuilds the same angles.
            EXPECT_LT(Vec3::Distance(parts[i]->LocalPosition(), before[i].first), 1e-5f)
                << parts[i]->gameObject()->Name();
            EXPECT_LT(Apart(parts[i]->LocalRotation(), before[i].second), 1e-3f)
                << parts[i]->gameObject()->Name();
        }
        if (auto* r = ride->GetComponent<RideCondor>()) {
            EXPECT_EQ(r->cycle.timer, condorTimer);
        }
        if (auto* r = ride->GetComponent<RideTopspin>()) {
            EXPECT_EQ(r->timer, topspinTimer);
        }
    }
}

// The loop's timer counts the rests only: it keeps its count through a move and starts again
// from 0 at each end.
TEST(LiftCycleTest, RestsTimeTheWaitAndEndsResetTheTimer) {
    LiftCycle cycle;
    double h = 3.45;
    const auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.1f)); ++i)
            cycle.Step(0.1f, h, 3.45, 37.6, 2.0, 5.0f);
    };
    run(4.9f);
    EXPECT_EQ(cycle.mode, LiftCycle::RestLow);
    EXPECT_DOUBLE_EQ(h, 3.45);
    run(0.3f);
    EXPECT_EQ(cycle.mode, LiftCycle::MovingUp);
    EXPECT_GE(cycle.timer, 5.0f);  // not reset when the wait ended
    run(10.0f);
    EXPECT_EQ(cycle.mode, LiftCycle::MovingUp);
    EXPECT_GE(cycle.timer, 5.0f);
    run(7.5f);
    EXPECT_EQ(cycle.mode, LiftCycle::RestHigh);
    EXPECT_GE(h, 37.6);
    EXPECT_LT(cycle.timer, 1.0f);  // reset on reaching the top
    run(5.5f);
    EXPECT_EQ(cycle.mode, LiftCycle::MovingDown);
    run(18.0f);
    EXPECT_EQ(cycle.mode, LiftCycle::RestLow);
    EXPECT_LE(h, 3.45);
}

// The Topspin pauses 2 to 5 s between swings of 16 to 32 s, each turning the other way; the first
// turns down from the first frame on.
TEST_F(RidesTest, TopspinSwingsAlternateWithPauses) {
    GameObject* ride = Ride("Topspin");
    auto* spin = ride->GetComponent<RideTopspin>();
    struct Stretch {
        bool swinging;
        float seconds;
        double from, to;
    };
    std::vector<Stretch> stretches;
    world.Frame(kDt);
    EXPECT_TRUE(spin->swinging);
    EXPECT_LT(spin->armAngle, 0.0);
    double turned = -60.0 * kDt;  // the angle unwrapped
    double last = spin->armAngle;
    Stretch now{true, kDt, 0, turned};
    for (int i = 0; i < static_cast<int>(200 / kDt); ++i) {
        world.Frame(kDt);
        turned += std::remainder(spin->armAngle - last, 360.0);
        last = spin->armAngle;
        if (spin->swinging != now.swinging) {
            stretches.push_back(now);
            now = {spin->swinging, 0, turned, turned};
        }
        now.seconds += kDt;
        now.to = turned;
    }
    ASSERT_GE(stretches.size(), 6u);
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const Stretch& s = stretches[i];
        SCOPED_TRACE("stretch " + std::to_string(i));
        EXPECT_EQ(s.swinging, i % 2 == 0);
        if (s.swinging) {
            EXPECT_GE(s.seconds, 16.0f - 2 * kDt);
            EXPECT_LE(s.seconds, 32.0f + 2 * kDt);
            // Downward first, then up, down, ...: at 60 degrees a second while it swings.
            const double sign = (i / 2) % 2 == 0 ? -1.0 : 1.0;
            EXPECT_NEAR((s.to - s.from) * sign, 60.0 * s.seconds, 60.0 * 2 * kDt);
        } else {
            EXPECT_GE(s.seconds, 2.0f - 2 * kDt);
            EXPECT_LE(s.seconds, 5.0f + 2 * kDt);
            EXPECT_NEAR(s.to, s.from, 1e-9);
        }
    }
}

namespace {

// A clip that moves its object along x from a to b over `length` seconds.
std::shared_ptr<AnimationClip> Slide(const std::string& name, float length, float a, float b) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->curves = {{"", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, a, length, b)}};
    return clip;
}

}  // namespace

// Each car runs its own run-in first, then laps again and again; a car without a lap is told once
// and left standing, while the others go on.
TEST_F(RidesTest, WildMouseCarsRunTheirRunInThenLap) {
    testing_support::LogCapture log;
    GameObject* ride = GameObject::Create("Mouse");
    std::vector<Animation*> cars;
    for (int k = 1; k <= 7; ++k) {
        GameObject* car = GameObject::Create("wilde_maus_wagen" + std::to_string(k), ride->transform());
        auto* a = car->AddComponent<Animation>();
        a->playAutomatically = false;
        a->AddClip(Slide("fahren_init" + std::to_string(k), 0.25f * static_cast<float>(k), 0, 1));
        if (k != 4) a->AddClip(Slide("fahren_loop", 2.0f, 1, 3));
        cars.push_back(a);
    }
    ride->AddComponent<RideWildeMaus>();
    world.Frame(kDt);
    for (int k = 1; k <= 7; ++k)
        EXPECT_TRUE(cars[static_cast<std::size_t>(k - 1)]->IsPlaying("fahren_init" + std::to_string(k)));
    Frames(31);  // 1.6 s: the first run-ins are over, the last is not
    EXPECT_TRUE(cars[0]->IsPlaying("fahren_loop"));
    EXPECT_TRUE(cars[6]->IsPlaying("fahren_init7"));
    Frames(80);  // 5.6 s: every lap has ended at least once and started again
    for (int k : {1, 2, 3, 5, 6, 7})
        EXPECT_TRUE(cars[static_cast<std::size_t>(k - 1)]->IsPlaying("fahren_loop")) << k;
    EXPECT_FALSE(cars[3]->isPlaying());
    EXPECT_EQ(log.Problems("fahren_loop"), 1);
}

// Parts the model lacks are named once each, with the ride; the ride runs with what it has.
TEST_F(RidesTest, AMissingPartIsToldOnceAndTheRestMoves) {
    testing_support::LogCapture log;
    GameObject* ride = GameObject::Create("Half Octopus");
    Transform* centre = GameObject::Create("dreharm", ride->transform())->transform();
    for (int i : {1, 2, 4}) {
        Transform* arm = GameObject::Create("arm" + std::to_string(i), centre)->transform();
        if (i != 2) GameObject::Create("kreuzcenter", arm);
    }
    ride->AddComponent<RideOctopus>();
    Frames(40);  // 2 s
    EXPECT_EQ(log.Problems("[Rides]: RideOctopus on \"Half Octopus\" has no part \"dreharm/arm3\""), 1);
    EXPECT_EQ(log.Problems("dreharm/arm2/kreuzcenter"), 1);
    EXPECT_EQ(log.Problems("[Rides]"), 2);
    EXPECT_LT(Apart(centre->LocalRotation(), Quat::Euler(Y(65 * 2.0f))), 0.02f);
    EXPECT_LT(Apart(centre->Find("arm4/kreuzcenter")->LocalRotation(), Quat::Euler(Y(-180 * 2.0f))), 0.02f);

    // A model with none of its parts: each ride says what it misses, and runs on harmlessly.
    const std::vector<std::function<RideAnimator*(GameObject*)>> all = {
        [](GameObject* g) { return g->AddComponent<RideAutoscooter>(); },
        [](GameObject* g) { return g->AddComponent<RideBooster>(); },
        [](GameObject* g) { return g->AddComponent<RideBreakdancer>(); },
        [](GameObject* g) { return g->AddComponent<RideCondor>(); },
        [](GameObject* g) { return g->AddComponent<RideDampfkarussell>(); },
        [](GameObject* g) { return g->AddComponent<RideFlyaway>(); },
        [](GameObject* g) { return g->AddComponent<RideFlyingCircus>(); },
        [](GameObject* g) { return g->AddComponent<RideFreefall>(); },
        [](GameObject* g) { return g->AddComponent<RideFrisbee>(); },
        [](GameObject* g) { return g->AddComponent<RideOctopus>(); },
        [](GameObject* g) { return g->AddComponent<RideRiesenrad>(); },
        [](GameObject* g) { return g->AddComponent<RideSchiffschaukel>(); },
        [](GameObject* g) { return g->AddComponent<RideTakeoff>(); },
        [](GameObject* g) { return g->AddComponent<RideTopscan>(); },
        [](GameObject* g) { return g->AddComponent<RideTopspin>(); },
        [](GameObject* g) { return g->AddComponent<RideWildeMaus>(); },
    };
    const int before = log.Problems("[Rides]");
    for (const auto& add : all) add(GameObject::Create("Bare"));
    Frames(20);
    // One line for each missing top part (the children of a missing part are not looked for),
    // and one for each of the wild mouse's seven cars.
    const int told = log.Problems("[Rides]") - before;
    EXPECT_EQ(told, 15 + 7);
    Frames(20);
    EXPECT_EQ(log.Problems("[Rides]") - before, told);
}
