/*
 * Checks the rotation, smoothing and scalar helpers against values worked out by hand, comparing
 * floats within a tolerance.
 */
#include "platform/core/Math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Math, YawTurnsForwardTowardsRightAndEulerRoundTrips) {
    // y up, z forward, x right: +90 degrees about y turns +z onto +x.
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::forward, Vec3::right);
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::forward, Vec3::down);
    struct Case {
        Vector3 euler;
    };
    for (const Case& c : {Case{{10, 20, 30}}, Case{{350, 180, 5}}, Case{{45, 300, 0}}, Case{{0, 0, 270}}}) {
        const Quaternion q = Quat::Euler(c.euler);
        // Different Euler triples can describe one rotation, so the round trip is judged by the
        // angle between the two rotations, not by their components.
        const Quaternion back = Quat::Euler(Quat::EulerAngles(q));
        EXPECT_LT(Quat::Angle(q, back), 1e-2f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
    ExpectNear(Quat::EulerAngles(Quat::Euler(-30, 0, 0)), {330, 0, 0}, 1e-3f);
}

TEST(Math, LookRotationPointsForwardAndKeepsUp) {
    const Vector3 dir = Vec3::Normalize(Vector3(1, 0.5f, -2));
    const Quaternion q = Quat::LookRotation(dir);
    ExpectNear(q * Vec3::forward, dir);
    EXPECT_GT((q * Vec3::up).y, 0.0f);
    ExpectNear(Quat::LookRotation(Vec3::up) * Vec3::forward, Vec3::up);  // degenerate: still forward
    EXPECT_EQ(Quat::LookRotation(Vec3::zero), Quat::identity);
}

TEST(Math, SmoothDampConvergesWithoutOvershoot) {
    // v carries the velocity from one call to the next, so it lives outside the loop and starts at
    // rest.
    float v = 0.0f, x = 0.0f;
    for (int i = 0; i < 600; ++i) {
        x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    Vector3 vel(0.0f), p(0.0f);
    // The speed is capped at 2 here, so covering the distance of 5 takes at least 2.5 of the 10
    // simulated seconds.
    for (int i = 0; i < 600; ++i) p = Vec3::SmoothDamp(p, {3, 0, 4}, vel, 0.2f, 2.0f, 1.0f / 60.0f);
    ExpectNear(p, {3, 0, 4}, 1e-3f);
}

TEST(Math, ScalarHelpers) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    // The fraction is clamped to 1: unclamped, this would give 20.
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // The shorter way round crosses 0: +20, not -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);  // half to even
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    ExpectNear(Vec3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), {0, 0, 4});
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90.0f, 1e-3f);
}
