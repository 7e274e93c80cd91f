/*
 * Drives the tween facility through a World and checks values, completions and lifetimes frame by
 * frame. A test starts tweens through Tween's static functions, adjusts them through the returned
 * TweenCase, then steps frames; setters and completion callbacks write into locals captured by
 * reference, which the assertions read. Those locals must outlive the frames in which the tweens
 * run. A TweenCase refers to a tween without keeping it alive: once the tween is over it reads as
 * completed, and calls on it have no effect. Values in mid-flight are compared with a tolerance,
 * end values mostly exactly, because a finished tween lands on its target.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIBuilder.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.1f;

class TweenTest : public ::testing::Test {
protected:
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            world.Frame(dt);
        }
    }
    World world;
};

// A stand-in UI element: a scene component with an alpha.
class Group final : public Component {
public:
    float alpha = 1.0f;
    // Both lambdas hold a raw this, so they are valid only while the component lives. The owner
    // given first is what lets a tween stop before it calls them on a destroyed component.
    FloatAccess Alpha() {
        return FloatAccess{this, [this] { return alpha; }, [this](float v) { alpha = v; }};
    }
};

// Stand-ins with the fields of an image and a rect transform.
class FillImage final : public Component {
public:
    Color color{1, 1, 1, 1};
    float fillAmount = 0.0f;
};
class Rect final : public Component {
public:
    Vector2 anchoredPosition{0, -1500};
};

// Records the order of hooks so that list placement can be checked.
class Probe final : public Component {
public:
    // The hooks use this without a null check, so it has to be set before the first frame runs.
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("Update"); }
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    Time::timeScale = 0.0f;
    int scaledCalls = 0, unscaledCalls = 0;
    // -1 lies outside the range of both tweens, so a later 0 proves that the setter was called
    // with the start value.
    float scaledValue = -1, unscaledValue = -1;
    Tween::DelayedCall(0.5f, [&] { ++scaledCalls; });
    Tween::DelayedCall(0.5f, [&] { ++unscaledCalls; }).SetUnscaledMode();
    Tween::DoFloat(0, 1, 1.0f, [&](float v) { scaledValue = v; });
    Tween::DoFloat(0, 1, 1.0f, [&](float v) { unscaledValue = v; }).SetUnscaledMode();
    GameObject* box = GameObject::Create("box");
    Tween::DoMove(box->transform(), {10, 0, 0}, 1.0f);

    Frames(12);  // 1.2 s of real time, none of game time
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_EQ(unscaledValue, 1.0f);
    // A scaled tween is advanced by zero: it sits at its start.
    EXPECT_EQ(scaledValue, 0.0f);
    EXPECT_EQ(box->transform()->Position().x, 0.0f);

    Time::timeScale = 1.0f;
    Frames(5);  // 0.5 s of game time
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_NEAR(scaledValue, 0.5f, 1e-5f);
    EXPECT_NEAR(box->transform()->Position().x, 5.0f, 1e-4f);
    // This makes 1.1 s of game time in total. The extra frame passes the 1 s length, and the
    // values stay at the target instead of running beyond it.
    Frames(6);
    EXPECT_EQ(scaledValue, 1.0f);
    EXPECT_EQ(box->transform()->Position().x, 10.0f);
    EXPECT_EQ(unscaledCalls, 1);
}

TEST_F(TweenTest, NextFrameRunsInTheFollowingFrameWhateverTheTimeScale) {
    Time::timeScale = 0.0f;
    std::vector<std::int64_t> ranAt;
    Tween::NextFrame([&] { ranAt.push_back(Time::frameCount); });
    // The last argument is the number of frames to wait, 1 when left out; with the time scale at
    // 0, frames are counted and not seconds.
    Tween::NextFrame([&] { ranAt.push_back(Time::frameCount); }, nullptr, 3);
    const std::int64_t now = Time::frameCount;
    Frames(4);
    ASSERT_EQ(ranAt.size(), 2u);
    EXPECT_EQ(ranAt[0], now + 1);
    EXPECT_EQ(ranAt[1], now + 3);
}

TEST_F(TweenTest, KillStopsWithoutCompletionAndStaleCasesTouchNothing) {
    int completions = 0;
    float value = 0;
    TweenCase running =
        Tween::DoFloat(0, 10, 1.0f, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
    Frames(3);  // 0.3 s into it: a tween made between frames first moves in the next frame
    // Kill leaves the value where the last frame put it, 10 x 0.3 = 3; it neither jumps to the
    // target nor returns to 0.
    running.Kill();
    const float stoppedAt = value;
    EXPECT_NEAR(stoppedAt, 3.0f, 1e-4f);
    EXPECT_TRUE(running.isCompleted());
    Frames(20);
    EXPECT_EQ(value, stoppedAt);
    EXPECT_EQ(completions, 0);

    // A finished tween: its completion ran once, a later Kill changes nothing.
    TweenCase finished = Tween::DelayedCall(0.2f, [&] { ++completions; });
    Frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(finished.isCompleted());
    finished.Kill();

    // Both old slots are free again; new tweens take them. The old cases must not reach them.
    int freshCompletions = 0;
    float fresh = 0;
    TweenCase a =
        Tween::DoFloat(0, 1, 0.5f, [&](float v) { fresh = v; }).OnComplete([&] { ++freshCompletions; });
    TweenCase b = Tween::DelayedCall(0.5f, [&] { ++freshCompletions; });
    running.Kill();
    finished.Kill();
    // If a stale case still reached its slot, the new tween would wait 100 s or the count would
    // rise by 100, and the checks below would show it.
    running.SetEasing(Ease::Type::BounceOut).SetDelay(100.0f).OnComplete([&] { freshCompletions += 100; });
    finished.SetTweenType(TweenType::FixedUpdate).SetUnscaledMode();
    EXPECT_FALSE(a.isCompleted());
    EXPECT_FALSE(b.isCompleted());
    Frames(6);
    EXPECT_EQ(fresh, 1.0f);
    EXPECT_EQ(freshCompletions, 2);
    EXPECT_EQ(completions, 1);

    // An empty case is inert and reads as completed.
    TweenCase empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty.isCompleted());
    empty.Kill();
}

TEST_F(TweenTest, CompletionRunsOnceAndMayStartAnotherTween) {
    int completions = 0, chainedCompletions = 0;
    float chained = 0;
    TweenCase killedInOwnCallback;
    Tween::DoFloat(0, 1, 0.3f, [](float) {}).OnComplete([&] {
        ++completions;
        // Started from inside the facility's own pass: it must run to its end too.
        Tween::DoFloat(5, 7, 0.2f, [&](float v) { chained = v; }).OnComplete([&] { ++chainedCompletions; });
    });
    // The lambda captures the variable by reference and first runs in a later frame, so the case
    // has been assigned by the time it kills itself.
    killedInOwnCallback = Tween::DelayedCall(0.1f, [&] {
        ++completions;
        killedInOwnCallback.Kill();  // already over: nothing happens
    });
    Frames(30);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(chainedCompletions, 1);
    EXPECT_EQ(chained, 7.0f);
}

TEST_F(TweenTest, CompletionsOfEverySizeRunOnceAndAreFreedWhenDoneOrKilled) {
    // The token's count shows whether each stored callable was destroyed, exactly once.
    auto token = std::make_shared<int>(0);
    std::array<float, 16> bulk{};  // past the inline room: kept on the heap
    // The large callable adds this element to runs, so a copy that lost the end of its captured
    // data would change the total.
    bulk[15] = 1.0f;
    int runs = 0;
    std::function<void()> wrapped = [token, &runs] { ++runs; };
    // A braced list is evaluated left to right, so wrapped is copied into one call before it is
    // moved into the next.
    std::vector<TweenCase> finishing = {
        Tween::DelayedCall(0.1f, [token, &runs] { ++runs; }),
        Tween::DelayedCall(0.1f, [token, bulk, &runs] { runs += static_cast<int>(bulk[15]); }),
        Tween::DelayedCall(0.1f, wrapped),
        Tween::NextFrame(std::move(wrapped)),
        Tween::DelayedCall(0.1f, std::function<void()>{}),  // an empty function completes as no callback
    };
    TweenCase killedSmall = Tween::DelayedCall(0.1f, [token, &runs] { runs += 100; });
    TweenCase killedLarge = Tween::DelayedCall(0.1f, [token, bulk, &runs] { runs += 100; });
    // One for token itself, four for the finishing callbacks (small, large, wrapped copied,
    // wrapped moved) and two for those about to be killed. A TweenCase holds no reference.
    EXPECT_EQ(token.use_count(), 1 + 6);
    killedSmall.Kill();
    killedLarge.Kill();
    EXPECT_EQ(token.use_count(), 1 + 4);
    Frames(3);
    EXPECT_EQ(runs, 4);
    for (const TweenCase& c : finishing) {
        EXPECT_TRUE(c.isCompleted());
    }
    EXPECT_EQ(token.use_count(), 1);

    // Moving a callback hands over its callable without copying or losing it.
    TweenCallback held([token, bulk, &runs] { runs += 10; });
    TweenCallback moved = std::move(held);
    EXPECT_FALSE(held);
    EXPECT_EQ(token.use_count(), 2);
    // Assignment destroys the old callable and stores the new one, so the count stays at 2: token
    // and one capture. The += 10 never runs, which gives 4 + 1000 = 1004.
    moved = TweenCallback([token, &runs] { runs += 1000; });
    EXPECT_EQ(token.use_count(), 2);
    moved();
    EXPECT_EQ(runs, 1004);
    moved = nullptr;
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(TweenTest, BezierFollowLandsExactlyOnAMovingTarget) {
    GameObject* animal = GameObject::Create("animal");
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({4, 1, 0});
    bool landed = false;
    float highest = 0;
    Tween::DoBezierFollow(animal->transform(), holder->transform(), 3.0f, 0.0f, 0.5f)
        .SetEasing(Ease::Type::SineIn)
        .OnComplete([&] { landed = true; });
    // Twelve frames of 0.05 s leave room for the 0.5 s flight. The loop stops on landing, before
    // the holder's next step, which is what makes the exact comparison below possible.
    for (int i = 0; i < 12 && !landed; ++i) {
        // The holder walks on while the animal is in the air.
        holder->transform()->SetPosition(holder->transform()->Position() + Vector3(0.37f, 0.0f, 0.21f));
        world.Frame(0.05f);
        highest = std::max(highest, animal->transform()->Position().y);
    }
    ASSERT_TRUE(landed);
    EXPECT_EQ(animal->transform()->Position(), holder->transform()->Position());
    EXPECT_GT(highest, 1.5f);  // it flew over the straight line, which never rises above 1

    // A sideways bulge pushes the path to the right of the travel (here +x for travel along +z).
    GameObject* note = GameObject::Create("note");
    Tween::DoBezierMove(note->transform(), {0, 0, 10}, 0.0f, 2.0f, 1.0f);
    Frames(6);
    EXPECT_GT(note->transform()->Position().x, 0.5f);
    Frames(6);
    EXPECT_EQ(note->transform()->Position(), Vector3(0, 0, 10));
}

TEST_F(TweenTest, TweensOfADestroyedOwnerStopSilently) {
    GameObject* box = GameObject::Create("box");
    auto* group = box->AddComponent<Group>();
    GameObject* target = GameObject::Create("target");
    GameObject* flyer = GameObject::Create("flyer");
    int completions = 0;
    Tween::DoMove(box->transform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    TweenCase fade = Tween::DoFade(group->Alpha(), 0.0f, 1.0f).OnComplete([&] { ++completions; });
    Tween::DelayedCall(
        0.5f, [&] { ++completions; }, group);
    Tween::DoBezierFollow(flyer->transform(), target->transform(), 1.0f, 0.0f, 0.6f).OnComplete([&] {
        ++completions;
    });
    // Moved after the start, so landing at (2, 0, 2) shows that the flight tracks the target and
    // not the place it had at first.
    target->transform()->SetPosition({2, 0, 2});
    Frames(3);
    EXPECT_LT(group->alpha, 1.0f);
    // At 0.3 s all four are still running: the move and the fade last 1 s, the delayed call 0.5 s
    // and the flight 0.6 s.
    Destroy(box);
    Destroy(target);
    Frames(20);
    EXPECT_TRUE(fade.isCompleted());
    // Only the flight completes: its target vanished, so it lands on the last place seen.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(flyer->transform()->Position(), Vector3(2, 0, 2));
    EXPECT_EQ(Tween::Instance().ActiveCount(TweenType::Update), 0);
}

TEST_F(TweenTest, UIElementsFadeFillAndSlide) {
    GameObject* page = GameObject::Create("page");
    auto* group = page->AddComponent<Group>();
    auto* image = page->AddComponent<FillImage>();
    auto* panel = page->AddComponent<Rect>();
    group->alpha = 0.0f;
    Tween::DoFade(group, 0.6f, 0.4f);
    // For the group DoFade drives alpha, here it drives color.a: the fields of the component
    // decide what is faded.
    Tween::DoFade(image, 0.0f, 0.4f).SetEasing(Ease::Type::QuintIn);
    Tween::DoFillAmount(image, 1.0f, 0.4f);
    Tween::DoAnchoredPosition(panel, Vector2(0, 0), 0.4f).SetEasing(Ease::Type::SineOut);
    // Halfway, 0.2 of 0.4 s. QuintIn gives 0.5^5 = 0.03125, so the image's alpha has fallen from 1
    // to 0.96875; SineOut gives 0.7071, so y has come from -1500 to about -439.
    Frames(2);
    EXPECT_NEAR(group->alpha, 0.3f, 1e-5f);
    EXPECT_NEAR(image->fillAmount, 0.5f, 1e-5f);
    EXPECT_NEAR(image->color.a, 1.0f - 0.03125f, 1e-5f);
    EXPECT_NEAR(panel->anchoredPosition.y, -1500.0f * (1.0f - 0.7071068f), 1e-2f);
    Frames(2);
    EXPECT_EQ(group->alpha, 0.6f);
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(image->fillAmount, 1.0f);
    EXPECT_EQ(panel->anchoredPosition, Vector2(0, 0));
    // A missing element is refused with a log line, not a crash.
    EXPECT_FALSE(Tween::DoFade(static_cast<Group*>(nullptr), 1.0f, 0.1f));
}

TEST_F(TweenTest, RealUIElementsTweenDirectly) {
    ui::Canvas* canvas = ui::UIBuilder::CreateCanvas("Canvas");
    GameObject* panel = ui::UIBuilder::CreateObject(canvas->gameObject(), "Panel");
    auto* group = panel->AddComponent<ui::CanvasGroup>();
    ui::RectTransform* rect = ui::UIBuilder::Place(panel, {0.5f, 0.5f}, {0, -1500}, {400, 300});
    ui::Image* ring = ui::UIBuilder::CreateImage(panel, "Fill", Color(1, 1, 1, 0));
    ring->type = ui::Image::Type::Filled;
    ring->fillAmount = 0.0f;
    Tween::DoFade(group, 0.0f, 0.4f);
    Tween::DoFade(ring, 1.0f, 0.4f);
    Tween::DoFillAmount(ring, 1.0f, 0.5f);
    TweenCase slide = Tween::DoAnchoredPosition(rect, Vector2(0, 0), 0.4f).SetEasing(Ease::Type::SineOut);
    Frames(2);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-5f);
    EXPECT_NEAR(ring->color.a, 0.5f, 1e-5f);
    // The fill runs for 0.5 s, not 0.4, so after 0.2 s it stands at 0.4, and three more frames are
    // needed to end it.
    EXPECT_NEAR(ring->fillAmount, 0.4f, 1e-5f);
    EXPECT_NEAR(rect->anchoredPosition.y, -1500.0f * (1.0f - 0.7071068f), 1e-2f);
    Frames(3);
    EXPECT_TRUE(slide.isCompleted());
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(ring->color.a, 1.0f);
    EXPECT_EQ(ring->fillAmount, 1.0f);
    EXPECT_EQ(rect->anchoredPosition, Vector2(0, 0));
}

TEST_F(TweenTest, TransformTweensReachTheirTargets) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    // The parent's x of 10 keeps local and world positions apart, so a tween that mixed them up
    // would miss its target.
    GameObject* go = GameObject::Create("child", parent->transform());
    Transform* t = go->transform();
    t->SetPosition({10, 2, 3});

    struct Case {
        const char* name;
        // Called only when the loop reaches the case, so that the tween starts from the
        // transform's state at that moment.
        std::function<TweenCase()> start;
        std::function<void()> checkHalf;
        std::function<void()> checkEnd;
    };
    const auto near = [](Vector3 a, Vector3 b) { return Vec3::Distance(a, b) < 1e-3f; };
    // The cases share t and run in order, each starting from what the one before left, so moving
    // or removing one can break those after it. The positions go (14, 2, 3), (18, 7, 3), (10, 7,
    // 0), (11, 1, 1).
    const Case cases[] = {
        {"move",
         [&] {
             return Tween::DoMove(t, {14, 2, 3}, 1.0f);
         },
         [&] {
             EXPECT_TRUE(near(t->Position(), {12, 2, 3}));
         },
         [&] { EXPECT_EQ(t->Position(), Vector3(14, 2, 3)); }},
        {"move x keeps y and z free", [&] { return Tween::DoMoveX(t, 18, 1.0f); },
         [&] {
             // Rewriting y during the tween checks that only x is driven: the 7 is still there at
             // the end.
             t->SetPosition({t->Position().x, 7, 3});
         },
         [&] { EXPECT_EQ(t->Position(), Vector3(18, 7, 3)); }},
        {"move xz", [&] { return Tween::DoMoveXZ(t, 10, 0, 1.0f); }, [] {},
         [&] { EXPECT_EQ(t->Position(), Vector3(10, 7, 0)); }},
        {"local move",
         [&] {
             return Tween::DoLocalMove(t, {1, 1, 1}, 1.0f);
         },
         [] {},
         [&] {
             EXPECT_TRUE(near(t->Position(), {11, 1, 1}));
         }},
        {"scale", [&] { return Tween::DoScale(t, 3.0f, 1.0f); },
         [&] {
             EXPECT_TRUE(near(t->LocalScale(), {2, 2, 2}));
         },
         [&] { EXPECT_EQ(t->LocalScale(), Vector3(3)); }},
        {"scale z", [&] { return Tween::DoScaleZ(t, 0.0f, 1.0f); }, [] {},
         [&] { EXPECT_EQ(t->LocalScale(), Vector3(3, 3, 0)); }},
        {"euler turn spins a whole round",
         [&] {
             t->SetLocalScale(Vector3(1));
             t->SetRotation(Quat::identity);
             // As a quaternion, 360 degrees equals no turn, so the angles themselves must be
             // interpolated. Halfway is 180 degrees, with forward at -z.
             return Tween::DoRotate(t, Vector3(0, 360, 0), 1.0f);
         },
         [&] {
             EXPECT_TRUE(near(t->Forward(), {0, 0, -1}));
         },
         [&] {
             EXPECT_TRUE(near(t->Forward(), {0, 0, 1}));
         }},
        {"local rotate", [&] { return Tween::DoLocalRotate(t, Quat::Euler(-98, 0, 0), 1.0f); }, [] {},
         [&] { EXPECT_LT(Quat::Angle(t->LocalRotation(), Quat::Euler(-98, 0, 0)), 0.01f); }},
        {"look at",
         [&] {
             t->SetRotation(Quat::identity);
             return Tween::DoLookAt(t, t->Position() + Vector3(5, 0, 0), 1.0f);
         },
         [&] {
             EXPECT_TRUE(near(t->Forward(), Vec3::Normalize({1, 0, 1})));
         },
         [&] {
             EXPECT_TRUE(near(t->Forward(), {1, 0, 0}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenCase tc = c.start();
        // Five frames are half of the 1 s length; the six further ones pass its end.
        Frames(5);
        c.checkHalf();
        Frames(6);
        EXPECT_TRUE(tc.isCompleted());
        c.checkEnd();
    }
}

TEST_F(TweenTest, EasingAndCustomCurvesShapeProgress) {
    float eased = 0, curved = 0, delayed = -1;
    Tween::DoFloat(0, 1, 1.0f, [&](float v) { eased = v; }).SetEasing(Ease::Type::QuadIn);
    // A curve that overshoots to 2 halfway and comes back.
    AnimationCurve overshoot{{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}};
    Tween::DoFloat(0, 10, 1.0f, [&](float v) { curved = v; }).SetEasing(overshoot);
    Tween::DoFloat(0, 1, 1.0f, [&](float v) { delayed = v; }).SetDelay(0.5f);
    Frames(4);
    EXPECT_EQ(delayed, -1.0f);  // still waiting out its delay
    // At 0.5 s QuadIn gives 0.5^2 = 0.25. The curve gives 2, which takes the range 0 to 10 to 20:
    // progress from a custom curve is not clamped to 1.
    Frames(1);
    EXPECT_NEAR(eased, 0.25f, 1e-4f);
    EXPECT_NEAR(curved, 20.0f, 1e-3f);
    Frames(3);
    EXPECT_NEAR(delayed, 0.3f, 1e-4f);
    Frames(10);
    EXPECT_EQ(curved, 10.0f);
}

TEST_F(TweenTest, ListsRunInTheirFramePhases) {
    std::vector<std::string> log;
    GameObject::Create("probe")->AddComponent<Probe>()->log = &log;
    world.Frame(0.02f);  // Start
    Tween::NextFrame([&] { log.push_back("update tween"); });
    Tween::NextFrame([&] { log.push_back("fixed tween"); }).SetTweenType(TweenType::FixedUpdate);
    Tween::NextFrame([&] { log.push_back("late tween"); }).SetTweenType(TweenType::LateUpdate);
    // Drops what the hooks recorded in the first frame, so that the log holds the order of a
    // single frame.
    log.clear();
    world.Frame(0.02f);  // one physics step
    const std::vector<std::string> expected = {"FixedUpdate",  "fixed tween", "Update",
                                               "update tween", "LateUpdate",  "late tween"};
    EXPECT_EQ(log, expected);

    // The physics list counts physics steps: five of them in a 0.1 s frame.
    float stepped = 0;
    Tween::DoFloat(0, 1, 0.1f, [&](float v) { stepped = v; }).SetTweenType(TweenType::FixedUpdate);
    // 0.06 s holds three physics steps of 0.02 s, so progress is 0.06 / 0.1 = 0.6.
    world.Frame(0.06f);
    EXPECT_NEAR(stepped, 0.6f, 1e-4f);
}

TEST_F(TweenTest, ListsGrowPastTheirCapacityWithOneWarning) {
    // Room for four tweens in the per-frame list and two in the physics list; the counts below are
    // chosen against these.
    Tween::Init(TweenSettings{4, 2, 2, true});
    int warnings = 0;
    auto token = Log::MessageReceived().Add([&](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Warning && text.find("[Tween]") != std::string::npos) {
            ++warnings;
        }
    });
    int done = 0;
    // Full to the brim, with the physics-step ones first made in the per-frame list: no warning.
    for (int i = 0; i < 4; ++i) {
        Tween::DelayedCall(0.05f, [&] { ++done; });
    }
    for (int i = 0; i < 2; ++i) {
        Tween::DelayedCall(0.05f, [&] { ++done; }).SetTweenType(TweenType::FixedUpdate);
    }
    Frames(1);
    EXPECT_EQ(done, 6);
    EXPECT_EQ(warnings, 0);
    done = 0;
    for (int i = 0; i < 10; ++i) {
        Tween::DelayedCall(0.1f * static_cast<float>(i % 3), [&] { ++done; });
    }
    for (int i = 0; i < 3; ++i) {
        Tween::DelayedCall(0.1f, [&] { ++done; }).SetTweenType(TweenType::FixedUpdate);
    }
    EXPECT_EQ(Tween::Instance().ActiveCount(TweenType::Update), 10);
    Frames(5);
    // Delivers queued log messages while the handler is still registered; after Remove they would
    // not be counted.
    Log::DispatchQueued();
    Log::MessageReceived().Remove(token);
    EXPECT_EQ(done, 13);
    // Ten tweens met room for four, and three met room for two.
    EXPECT_EQ(warnings, 2);  // one per overfull list
}

}  // namespace

// A delay or length of a whole number of frames ends on that frame, although the frame times
// summed in float fall just short of it (5 x 0.02 < 0.1).
TEST_F(TweenTest, AWholeNumberOfFramesEndsOnItsFrame) {
    // The counts are (delay + duration) / frame: 0.1 / 0.02 = 5, 0.6 / 0.02 = 30 and 0.6 x 60 =
    // 36.
    const struct {
        float delay, duration, frame;
        int frames;  // after the frame the tween was made in
    } cases[] = {{0.1f, 0.0f, 0.02f, 5}, {0.0f, 0.6f, 0.02f, 30}, {0.3f, 0.3f, 1.0f / 60.0f, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        Frames(1, c.frame);
        int done = 0;
        Tween::DoFloat(0, 1, c.duration, [](float) {}).SetDelay(c.delay).OnComplete([&] { ++done; });
        // One frame short of the end nothing may have completed, and the next frame must complete
        // it, so ending a frame early or a frame late fails.
        Frames(c.frames - 1, c.frame);
        EXPECT_EQ(done, 0);
        Frames(1, c.frame);
        EXPECT_EQ(done, 1);
    }
}
