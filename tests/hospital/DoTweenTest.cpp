#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "hospital/actors/texts/DoAnchoredPositionTween.h"
#include "hospital/actors/texts/DoFadeTween.h"
#include "hospital/actors/texts/DoRotateTween.h"
#include "hospital/actors/texts/DoScaleTween.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace Tarvel;
using engine::GameObject;
using engine::Vector3;

namespace {

// Records each pass as it starts.
class RecordingScaleTween : public DoScaleTween {
public:
    std::vector<std::pair<float, float>> passes;  // x of start and end
    void StartLoop(float d) override {
        passes.emplace_back(startValue.x, endValue.x);
        DoScaleTween::StartLoop(d);
    }
};

class DoTweenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;
    void SetUp() override { engine::Time::Reset(); }
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5f); i < n; ++i) world.Frame(kFrame);
    }
    // Built as a scene is: the fields are set before the component wakes.
    template <class T>
    T* Make(GameObject*& go, const std::function<void(T&)>& setUp) {
        world.BeginConstruction();
        go = GameObject::Create("Decoration");
        T* t = go->AddComponent<T>();
        setUp(*t);
        world.EndConstruction();
        return t;
    }
    engine::World world;
};

}  // namespace

// Passes of a scale from 1 with target 2: yoyo goes back and forth, increment steps on, repeat
// starts over, from plays towards the authored value; the last pass ends where it should.
TEST_F(DoTweenTest, ScaleLoopsByType) {
    const struct {
        const char* name;
        TweenTargetType type;
        LoopType loop;
        int amount;
        std::vector<std::pair<float, float>> passes;
    } cases[] = {
        {"yoyo 3", TweenTargetType::To, LoopType::Yoyo, 3, {{1, 2}, {2, 1}, {1, 2}}},
        {"increment 3", TweenTargetType::To, LoopType::Increment, 3, {{1, 2}, {2, 3}, {3, 4}}},
        {"repeat 2", TweenTargetType::To, LoopType::Repeat, 2, {{1, 2}, {1, 2}}},
        {"from once", TweenTargetType::From, LoopType::Repeat, 1, {{2, 1}}},
        {"yoyo from 2", TweenTargetType::From, LoopType::Yoyo, 2, {{2, 1}, {1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = nullptr;
        auto* tween = Make<RecordingScaleTween>(go, [&](RecordingScaleTween& t) {
            t.duration = 0.5f;
            t.type = c.type;
            t.loopType = c.loop;
            t.loopAmount = c.amount;
            t.target = Vector3(2.0f);
        });
        EXPECT_EQ(go->transform()->LocalScale().x, c.passes[0].first);
        Seconds(0.5f * static_cast<float>(c.amount) + 1.0f);
        EXPECT_EQ(tween->passes, c.passes);
        EXPECT_EQ(tween->LoopId(), c.amount);
        EXPECT_TRUE(tween->Case().isCompleted());
        EXPECT_FLOAT_EQ(go->transform()->LocalScale().x, c.passes.back().second);
        engine::Destroy(go);
    }
}

// Only the first pass waits the delay; a loop amount of 0 loops until disabling, which stops it
// where it is; enabling again starts from the first pass.
TEST_F(DoTweenTest, DelayFirstPassOnlyEndlessUntilDisabledAndRestartOnEnable) {
    GameObject* go = nullptr;
    auto* tween = Make<RecordingScaleTween>(go, [](RecordingScaleTween& t) {
        t.duration = 0.5f;
        t.delay = 0.3f;
        t.loopType = LoopType::Yoyo;
        t.loopAmount = 0;
        t.target = Vector3(3.0f);
    });
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(go->transform()->LocalScale().x, 1.0f);
    Seconds(0.6f);  // 0.85: the first pass ended at 0.8
    EXPECT_EQ(tween->passes.size(), 2u);
    Seconds(2.0f);  // four more passes of 0.5 s, no delay between them
    EXPECT_GE(tween->passes.size(), 5u);
    EXPECT_LE(tween->passes.size(), 6u);
    EXPECT_FALSE(tween->Case().isCompleted());
    tween->SetEnabled(false);
    EXPECT_TRUE(tween->Case().isCompleted());
    const float held = go->transform()->LocalScale().x;
    const std::size_t passes = tween->passes.size();
    Seconds(1.0f);
    EXPECT_EQ(go->transform()->LocalScale().x, held);
    EXPECT_EQ(tween->passes.size(), passes);

    tween->SetEnabled(true);
    EXPECT_EQ(tween->LoopId(), 1);
    EXPECT_EQ(tween->passes.back(), std::make_pair(1.0f, 3.0f));
    EXPECT_FLOAT_EQ(go->transform()->LocalScale().x, 1.0f);
}

// The other forms tween their own values, and a custom curve replaces the easing.
TEST_F(DoTweenTest, FadeAnchoredPositionAndRotationForms) {
    GameObject* a = nullptr;
    auto* fade = Make<DoFadeTween>(a, [](DoFadeTween& t) {
        t.gameObject()->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.8f;
        t.duration = 0.5f;
        t.type = TweenTargetType::From;
        t.target = 0.0f;
        t.hasCustomCurve = true;
        t.customCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    });
    auto* group = a->GetComponent<engine::ui::CanvasGroup>();
    EXPECT_EQ(group->alpha, 0.0f);

    GameObject* b = nullptr;
    Make<DoAnchoredPositionTween>(b, [](DoAnchoredPositionTween& t) {
        engine::ui::RectOf(t.gameObject())->anchoredPosition = {10, 20};
        t.duration = 0.5f;
        t.target = Vector3(110, -30, 0);
    });
    auto* rect = engine::ui::RectOf(b);
    EXPECT_EQ(rect->anchoredPosition, engine::Vector2(10, 20));

    GameObject* c = nullptr;
    Make<DoRotateTween>(c, [](DoRotateTween& t) {
        t.duration = 0.5f;
        t.target = Vector3(0, 90, 0);
    });

    Seconds(0.25f);  // halfway
    EXPECT_NEAR(group->alpha, 0.4f, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition.x, 60.0f, 1e-3f);
    EXPECT_NEAR(c->transform()->EulerAngles().y, 45.0f, 1e-2f);
    Seconds(0.5f);
    EXPECT_NEAR(group->alpha, 0.8f, 1e-4f);
    EXPECT_EQ(rect->anchoredPosition, engine::Vector2(110, -30));
    EXPECT_NEAR(c->transform()->EulerAngles().y, 90.0f, 1e-2f);
    EXPECT_TRUE(fade->Case().isCompleted());
}
