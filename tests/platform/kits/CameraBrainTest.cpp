#include <gtest/gtest.h>

#include "platform/kits/CameraBrain.h"
#include "platform/kits/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

class CameraBrainTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;
    void SetUp() override {
        Time::Reset();
        Time::maximumDeltaTime = 1.0f;
        GameObject* real = GameObject::Create("Camera");
        camera = real->AddComponent<Camera>();
        brain = real->AddComponent<CameraBrain>();
        brain->defaultBlend = {CameraBlend::Style::Linear, 1.0f};
        target = GameObject::Create("Target")->transform();
    }
    VirtualCamera* Make(const char* name, Vector3 offset, int priority, float fov = 60.0f) {
        auto* v = GameObject::Create(name)->AddComponent<VirtualCamera>();
        v->followOffset = offset;
        v->priority = priority;
        v->fieldOfView = fov;
        v->SetFollow(target);
        v->SetLookAt(target);
        return v;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    Vector3 Position() const { return brain->transform()->Position(); }

    World world;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    Transform* target = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

}  // namespace

// The highest priority wins at once on the first frame (a cut), follows its target and looks at it.
TEST_F(CameraBrainTest, FirstViewIsACutToTheHighestPriorityAimedAtItsTarget) {
    Make("Low", {0, 5, -5}, 0);
    VirtualCamera* high = Make("High", {0, 10, -10}, 100, 40.0f);
    target->SetPosition({3, 0, 4});
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(Position(), {3, 10, -6});
    ExpectNear(brain->transform()->Forward(), Vec3::Normalize(Vector3(0, -10, 10)));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    target->SetPosition({5, 0, 4});  // it follows the target as it moves
    Frames(1);
    ExpectNear(Position(), {5, 10, -6});
}

// A change of priority blends over the blend time: halfway at half the time, there at the end.
TEST_F(CameraBrainTest, PriorityChangeBlendsOverTheBlendTime) {
    const struct {
        CameraBlend blend;
        float earlyY;    // of the move from y 10 to y 20 after 0.2 of the time
        float halfwayY;  // after half the time
    } cases[] = {{{CameraBlend::Style::Linear, 1.0f}, 12.0f, 15.0f},
                 {{CameraBlend::Style::EaseInOut, 1.0f}, 11.04f, 15.0f},
                 {{CameraBlend::Style::Cut, 1.0f}, 20.0f, 20.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.blend.style));
        brain->defaultBlend = c.blend;
        brain->SetEnabled(false);  // start each case with a cut
        brain->SetEnabled(true);
        VirtualCamera* a = Make("A", {0, 10, 0}, 100, 60.0f);
        VirtualCamera* b = Make("B", {0, 20, 0}, 0, 30.0f);
        Frames(1);
        ASSERT_EQ(brain->ActiveVirtualCamera(), a);
        a->priority = 0;
        b->priority = 100;
        Frames(1);  // the switch is seen: the blend starts from where the view was
        EXPECT_EQ(brain->ActiveVirtualCamera(), b);
        EXPECT_EQ(brain->IsBlending(), !c.blend.IsCut());
        EXPECT_NEAR(Position().y, c.blend.IsCut() ? 20.0f : 10.0f, 1e-3f);
        Frames(2);
        EXPECT_NEAR(Position().y, c.earlyY, 1e-3f);
        Frames(3);
        EXPECT_NEAR(Position().y, c.halfwayY, 1e-3f);
        Frames(6);
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_NEAR(Position().y, 20.0f, 1e-3f);
        EXPECT_NEAR(camera->fieldOfView, 30.0f, 1e-3f);
        a->gameObject()->SetActive(false);
        b->gameObject()->SetActive(false);
    }
}

// Switching back mid-blend starts from the view of that moment, not from either camera.
TEST_F(CameraBrainTest, ChangeDuringABlendStartsFromTheCurrentView) {
    VirtualCamera* a = Make("A", {0, 10, 0}, 100);
    VirtualCamera* b = Make("B", {0, 20, 0}, 0);
    Frames(1);
    b->priority = 200;
    Frames(1 + 5);  // halfway: y 15
    ASSERT_NEAR(Position().y, 15.0f, 1e-3f);
    b->priority = 0;
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_NEAR(Position().y, 15.0f, 1e-3f);
    Frames(5);
    EXPECT_NEAR(Position().y, 12.5f, 1e-3f);
    Frames(10);
    EXPECT_NEAR(Position().y, 10.0f, 1e-3f);
}

// A brain switched off writes nothing; switched on again it cuts to the live camera, and a disabled
// virtual camera is never live.
TEST_F(CameraBrainTest, DisabledBrainHoldsStillAndCutsWhenSwitchedOn) {
    VirtualCamera* a = Make("A", {0, 10, 0}, 100);
    VirtualCamera* b = Make("B", {0, 20, 0}, 50);
    Frames(1);
    brain->SetEnabled(false);
    brain->transform()->SetPosition({7, 7, 7});
    a->SetEnabled(false);
    Frames(3);
    ExpectNear(Position(), {7, 7, 7});
    brain->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(Position(), {0, 20, 0});
}
