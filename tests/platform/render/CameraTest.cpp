/*
 * Checks how a camera maps between world and screen, which camera counts as the main one, and how
 * a change of resolution reaches the projection. Expected pixels are worked out from the static
 * Screen size, which SetUp puts back to 1280 by 720 because one test changes it. Screen
 * coordinates start at the lower left, and their z is the depth in front of the camera.
 */
#include <gtest/gtest.h>

#include "platform/app/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = 1280;
        Screen::height = 720;
    }
    // The default tag makes the new camera a candidate for Camera::main(); pass another tag to
    // avoid that.
    Camera* MakeCamera(Vector3 pos, Vector3 euler, const char* tag = "MainCamera") {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(tag);
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
    World world;
};

// Distance from a point to a ray's line.
float DistanceToRay(const Ray& r, const Vector3& p) {
    const Vector3 d = p - r.origin;
    // Taking away the part of d that runs along the ray leaves the part at right angles to it.
    // This holds only for a direction of length 1.
    return Vec3::Magnitude(d - r.direction * Vec3::Dot(d, r.direction));
}

}  // namespace

TEST_F(CameraTest, WorldToScreenFollowsTheLeftHandedAxes) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    const struct {
        Vector3 world;
        int sx, sy;  // expected sign of x - centre and y - centre
    } cases[] = {
        {{0, 0, 10}, 0, 0}, {{2, 0, 10}, 1, 0}, {{-2, 0, 10}, -1, 0}, {{0, 2, 10}, 0, 1}, {{0, -2, 10}, 0, -1},
    };
    for (const auto& c : cases) {
        const Vector3 s = cam->WorldToScreenPoint(c.world);
        // Anything within 0.001 of a pixel counts as centred, so rounding does not turn a 0 into a
        // sign.
        auto sign = [](float v) { return std::fabs(v) < 1e-3f ? 0 : (v > 0 ? 1 : -1); };
        EXPECT_EQ(sign(s.x - 640.0f), c.sx) << c.world.x << "," << c.world.y;
        EXPECT_EQ(sign(s.y - 360.0f), c.sy) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(s.z, 10.0f, 1e-4f);
    }
    // The top edge of the view at distance d is d * tan(fov / 2) above the axis.
    const float top = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    // With a 60 degree field of view, top is 10 * tan(30) = 5.77, and a point that high lands on
    // the last row, 720.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, top, 10}).y, 720.0f, 0.05f);
    // The width follows from the aspect: 5.77 * 1280 / 720 = 10.26 units to the side reaches x =
    // 1280.
    EXPECT_NEAR(cam->WorldToScreenPoint({top * 1280.0f / 720.0f, 0, 10}).x, 1280.0f, 0.05f);
}

TEST_F(CameraTest, ScreenPointsAndRaysRoundTripForTurnedCameras) {
    const Vector3 poses[][2] = {{{0, 0, 0}, {0, 0, 0}}, {{3, 10, -8}, {45, 20, 0}}, {{-5, 2, 4}, {10, 200, 0}}};
    for (const auto& pose : poses) {
        Camera* cam = MakeCamera(pose[0], pose[1]);
        for (const Vector3 screen : {Vector3(640, 360, 7), Vector3(100, 650, 3), Vector3(1200, 40, 25)}) {
            const Vector3 world = cam->ScreenToWorldPoint(screen);
            const Vector3 back = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, screen.x, 0.01f);
            EXPECT_NEAR(back.y, screen.y, 0.01f);
            EXPECT_NEAR(back.z, screen.z, 1e-3f);
            const Ray ray = cam->ScreenPointToRay(screen);
            EXPECT_LT(DistanceToRay(ray, world), 1e-3f);
            EXPECT_GT(Vec3::Dot(ray.direction, world - ray.origin), 0.0f);  // in front, not behind
        }
        // Removes the camera and runs a frame before the next pose adds its own.
        Destroy(cam->gameObject());
        world.Frame(0.02f);
    }
}

TEST_F(CameraTest, TheMainCameraIsTheActiveOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = MakeCamera({0, 0, 0}, {0, 0, 0}, "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* main = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::main(), main);
    main->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    main->gameObject()->SetActive(true);
    // The object is active again here, so only the disabled component can make main() return null.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    (void)other;
}

TEST_F(CameraTest, HeadlessResolutionChangesReachScreenAndTheProjection) {
    Display::SetResolution(800, 480, true, 30);
    EXPECT_EQ(Screen::width, 800);
    EXPECT_EQ(Screen::height, 480);
    EXPECT_TRUE(Screen::fullScreen);
    EXPECT_EQ(Display::currentResolution().refreshRate, 30);
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 5}).x, 400.0f, 1e-3f);
    Display::SetResolution(0, 480, false);  // refused, with a log line
    EXPECT_EQ(Screen::width, 800);
    // SetUp restores only the width and height, so the other static values are put back by hand.
    Screen::fullScreen = false;
    Screen::refreshRate = 60;
}
