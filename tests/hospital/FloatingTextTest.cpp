/*
 * Checks pop-up texts from spawn to disappearance, in a world advanced by hand in fixed frames.
 * The fixture registers one template per style and gives them to a controller. Most tests then
 * spawn by style, let time run, and read back the transform, the active flag and the size of the
 * style's pool. The upgrade pop-up is built directly and activated by its own call, so no pool or
 * template takes part in that test.
 */
#include <gtest/gtest.h>

#include <set>

#include "hospital/actors/texts/FloatingTextBehaviour.h"
#include "hospital/actors/texts/FloatingTextHitBehaviour.h"
#include "hospital/actors/texts/FloatingTextUpgradesBehaviour.h"
#include "hospital/core/effects/FloatingTextController.h"
#include "hospital/core/pools/Pool.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace Tarvel;
using engine::GameObject;
using engine::Vector3;

namespace {

// Each test gets a fresh fixture, and its world member is constructed before SetUp runs, so the
// controller is created with a world already in place.
class FloatingTextTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;
    void SetUp() override {
        engine::Time::Reset();
        // The template registry is shared between tests, so it is emptied before registering here
        // and again in TearDown.
        engine::Templates::Clear();
        engine::Templates::Register("Money Text", [](GameObject& root) {
            // A scale other than 1 lets the test tell growing to the authored scale from growing
            // to plain 1.
            root.transform()->SetLocalScale(Vector3(2.0f));
            auto* f = root.AddComponent<FloatingTextBehaviour>();
            f->floatingText = GameObject::Create("Label", root.transform())->AddComponent<engine::ui::Text>();
            f->offset = {0, 3, 0};
            f->time = 1.0f;
            f->easing = engine::Ease::Type::Linear;
            f->scaleTime = 0.5f;
        });
        engine::Templates::Register("Max Text", [](GameObject& root) {
            auto* f = root.AddComponent<FloatingTextHitBehaviour>();
            f->delay = 0.1f;
            f->time = 0.2f;
            f->disableDelay = 0.3f;
            f->scaleTime = 0.2f;
        });
        controller = GameObject::Create("Floating Texts")->AddComponent<FloatingTextController>();
        // Default gets no case here; the test of a missing style relies on that.
        controller->floatingTextCases = {{FloatingTextStyle::Money, "Money Text", nullptr},
                                         {FloatingTextStyle::Max, "Max Text", nullptr}};
        // Comes last, once the templates are registered and the cases that name them are filled
        // in.
        controller->Inititalise();
    }
    void TearDown() override { engine::Templates::Clear(); }
    void Seconds(float s) {
        // The small margin absorbs rounding in the summed float, which could otherwise add a
        // frame: 0.6 s gives 12 frames of 0.05 s.
        for (float t = 0; t < s - 1e-4f; t += kFrame) world.Frame(kFrame);
    }
    // Gives null for a style without a case. The callers use the result unchecked, so ask only for
    // Money or Max.
    Pool* PoolOf(FloatingTextStyle style) {
        for (auto& c : controller->floatingTextCases)
            if (c.FloatingTextStyle() == style) return c.FloatingTextPool();
        return nullptr;
    }

    engine::World world;
    FloatingTextController* controller = nullptr;
};

}  // namespace

// A pop-up shows its text where asked, grows to its authored scale while rising by its offset,
// then deactivates: the next one reuses it. Busy pops-ups make the style's pool grow.
TEST_F(FloatingTextTest, PopUpRisesLeavesAndIsReused) {
    auto* first = dynamic_cast<FloatingTextBehaviour*>(
        FloatingTextController::SpawnFloatingText(FloatingTextStyle::Money, "+25", {1, 0, 2}));
    ASSERT_NE(first, nullptr);
    GameObject* object = first->gameObject();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(first->floatingText->text, "+25");
    EXPECT_EQ(object->transform()->Position(), Vector3(1, 0, 2));
    EXPECT_EQ(object->transform()->LocalScale(), Vector3(0.0f));

    // No frame has run since the first spawn, so the first pop-up is still busy and the pool has
    // to grow to two.
    auto* second = FloatingTextController::SpawnFloatingText(FloatingTextStyle::Money, "+5", {0, 0, 0});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->gameObject(), object);
    EXPECT_EQ(PoolOf(FloatingTextStyle::Money)->PooledObjects().size(), 2u);

    // 0.6 s is past the 0.5 s of growth but short of the 1 s rise, so the scale is final while the
    // object is still active.
    Seconds(0.6f);
    EXPECT_NEAR(object->transform()->LocalScale().x, 2.0f, 1e-3f);
    EXPECT_TRUE(object->ActiveSelf());
    Seconds(0.5f);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(second->gameObject()->ActiveSelf());
    EXPECT_NEAR(object->transform()->Position().y, 3.0f, 1e-3f);

    // Both earlier pop-ups are inactive by now, so the pool stays at two. The scale must be back
    // at zero and the rise must count from the new position: 1 + 3 = 4.
    auto* third = FloatingTextController::SpawnFloatingText(FloatingTextStyle::Money, "+7", {0, 1, 0});
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(PoolOf(FloatingTextStyle::Money)->PooledObjects().size(), 2u);
    EXPECT_EQ(third->gameObject()->transform()->LocalScale(), Vector3(0.0f));
    Seconds(1.1f);
    EXPECT_NEAR(third->gameObject()->transform()->Position().y, 4.0f, 1e-3f);
}

// Styles draw from separate pools; a style without a case shows nothing.
TEST_F(FloatingTextTest, StylesHaveTheirOwnPoolsAndAMissingStyleShowsNothing) {
    auto* money = FloatingTextController::SpawnFloatingText(FloatingTextStyle::Money, "+1", {});
    auto* max = FloatingTextController::SpawnFloatingText(FloatingTextStyle::Max, "MAX", {});
    ASSERT_NE(money, nullptr);
    ASSERT_NE(max, nullptr);
    EXPECT_NE(dynamic_cast<FloatingTextHitBehaviour*>(max), nullptr);
    // An unchanged object count shows that the refused spawn left nothing behind in the world.
    const std::size_t objects = world.ObjectCount();
    EXPECT_EQ(FloatingTextController::SpawnFloatingText(FloatingTextStyle::Default, "x", {}), nullptr);
    EXPECT_EQ(world.ObjectCount(), objects);
    // No time passes between these spawns, so none can be reused: the one above plus five makes
    // six, while the Money pool keeps its one.
    for (int i = 0; i < 5; ++i) FloatingTextController::SpawnFloatingText(FloatingTextStyle::Max, "MAX", {});
    EXPECT_EQ(PoolOf(FloatingTextStyle::Max)->PooledObjects().size(), 6u);
    EXPECT_EQ(PoolOf(FloatingTextStyle::Money)->PooledObjects().size(), 1u);
}

// The landing pop-up starts tilted 18 degrees to either side, as often as not, and always settles
// upright at (70, 0, 0) before it leaves.
TEST_F(FloatingTextTest, HitPopUpTiltsEitherWayAndSettles) {
    // A fixed seed makes the sequence of tilts the same on each run.
    engine::Random::InitState(7);
    // A multiset keeps duplicates, so each side's tilts can be counted at the end.
    std::multiset<int> tilts;
    for (int i = 0; i < 40; ++i) {
        auto* hit = FloatingTextController::SpawnFloatingText(FloatingTextStyle::Max, "MAX", {});
        ASSERT_NE(hit, nullptr);
        engine::Transform* t = hit->transform();
        const Vector3 e = t->LocalEulerAngles();
        EXPECT_NEAR(e.x, 70.0f, 1e-2f);
        // Angles may read back as 0 to 360, so a tilt of -18 can arrive as 342; 342 - 360 gives
        // -18 again.
        const int z = static_cast<int>(std::lround(e.z > 180 ? e.z - 360 : e.z));
        EXPECT_TRUE(z == 18 || z == -18) << z;
        tilts.insert(z);
        EXPECT_NEAR(t->LocalScale().x, 1.5f, 1e-4f);
        // Delay and tilt time add up to 0.3 s, so the pop-up has settled by 0.35 s, yet it must
        // still be showing.
        Seconds(0.35f);
        const Vector3 settled = t->LocalEulerAngles();
        EXPECT_NEAR(settled.x, 70.0f, 1e-2f);
        EXPECT_NEAR(std::fmod(settled.z + 360.0f, 360.0f), 0.0f, 1e-2f);
        EXPECT_NEAR(t->LocalScale().x, 1.0f, 1e-4f);
        EXPECT_TRUE(hit->gameObject()->ActiveSelf());
        // Now 0.65 s in, past the 0.6 s that delay, time and disable delay make together. Letting
        // it leave also frees it before the next round spawns.
        Seconds(0.3f);
        EXPECT_FALSE(hit->gameObject()->ActiveSelf());
    }
    // An even split of 40 would be 20 a side; asking for 10 leaves room for chance but catches a
    // strong bias.
    EXPECT_GE(tilts.count(18), 10u);
    EXPECT_GE(tilts.count(-18), 10u);
}

// The upgrade pop-up's container grows, fades out and rises; at the end it leaves its parent.
TEST_F(FloatingTextTest, UpgradePopUpFadesRisesAndLeavesItsParent) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* root = GameObject::Create("Upgrade Text", holder->transform());
    auto* up = root->AddComponent<FloatingTextUpgradesBehaviour>();
    GameObject* container = GameObject::Create("Container", root->transform());
    up->containerTransform = container->transform();
    up->containerCanvasGroup = container->AddComponent<engine::ui::CanvasGroup>();
    up->floatingText = container->AddComponent<engine::ui::Text>();
    up->offset = {0, 2, 0};
    up->time = 1.0f;
    up->fadeTime = 0.5f;
    up->fadeEasing = engine::Ease::Type::Linear;
    // Set to true beforehand so that the check after Activate proves the call clears it.
    up->fixToTarget = true;
    up->Activate("SPEED UP");
    EXPECT_FALSE(up->fixToTarget);
    EXPECT_EQ(up->floatingText->text, "SPEED UP");
    EXPECT_EQ(up->containerCanvasGroup->alpha, 1.0f);
    EXPECT_EQ(container->transform()->LocalScale(), Vector3(0.0f));
    // Past the 0.5 s fade but before the 1 s rise ends: the container is already invisible while
    // the root stays active.
    Seconds(0.55f);
    EXPECT_NEAR(up->containerCanvasGroup->alpha, 0.0f, 1e-4f);
    EXPECT_NEAR(container->transform()->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(root->ActiveSelf());
    Seconds(0.5f);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(root->transform()->Parent(), nullptr);
    // The rise is read from the container's local position, which does not depend on where the
    // root stands or on its losing its parent.
    EXPECT_NEAR(container->transform()->LocalPosition().y, 2.0f, 1e-4f);
}
