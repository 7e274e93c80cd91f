#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {
class Timers : public Component {
public:
    // Invoke finds methods by these strings, so a method called by name has to be listed here.
    ENGINE_METHODS(Timers, {"Ring", &Timers::Ring}, {"Tick", &Timers::Tick})
    std::vector<std::string> events;
    int ticks = 0;

    void Ring() { events.push_back("ring@" + std::to_string(Time::frameCount)); }
    void Tick() {
        ++ticks;
        ++allTicks;
    }
    static inline int allTicks = 0;  // outlives the component: a call into a dead one shows in any build

    Routine Scaled(float seconds) {
        co_await WaitForSeconds(seconds);
        events.push_back("scaled");
    }
    Routine Real(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        events.push_back("real");
    }
    Routine Inner() {
        events.push_back("inner-begin");
        co_await NextFrame();
        events.push_back("inner-end");
    }
    Routine Outer() {
        events.push_back("outer-begin");
        // Inner runs at once to its own wait; when it ends, Outer goes on in that same frame.
        co_await Inner();
        events.push_back("outer-end");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
    Routine StopsItself() {
        co_await NextFrame();
        events.push_back("before-stop");
        // A coroutine gives up control only at a suspension point, so after this call the body
        // still runs on to the next co_await, and it is not resumed from there.
        StopAllCoroutines();
        co_await NextFrame();
        events.push_back("after-stop");  // never reached
    }
    Routine Until(bool* flag) {
        // The flag is read through the pointer at each check, so the bool must outlive the
        // routine.
        co_await WaitUntil([flag] { return *flag; });
        events.push_back("until");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    World world;
    // Members are initialised in declaration order, so this has to stay below world: the object is
    // created once the World exists.
    Timers* t = GameObject::Create("timers")->AddComponent<Timers>();
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    bool Has(const std::string& e) const { return std::find(t->events.begin(), t->events.end(), e) != t->events.end(); }
};
}  // namespace

TEST_F(RoutineTest, ScaledWaitsAndDelayedCallsStandStillAtTimeScaleZero) {
    t->StartCoroutine(t->Scaled(0.5f));
    t->StartCoroutine(t->Real(0.5f));
    t->Invoke("Ring", 0.5f);
    Time::timeScale = 0.0f;
    Frames(20);  // two real seconds
    EXPECT_TRUE(Has("real"));
    EXPECT_FALSE(Has("scaled"));
    EXPECT_TRUE(t->IsInvoking("Ring"));
    Time::timeScale = 1.0f;
    // This gives 0.6 s of scaled time, just past the 0.5 s that both scaled waits still have in
    // full.
    Frames(6);
    EXPECT_TRUE(Has("scaled"));
    EXPECT_FALSE(t->IsInvoking());
    EXPECT_EQ(std::count_if(t->events.begin(), t->events.end(), [](auto& e) { return e.rfind("ring@", 0) == 0; }), 1);
}

TEST_F(RoutineTest, NestedRoutinesAndNextFrame) {
    t->StartCoroutine(t->Outer());
    EXPECT_EQ(t->events, (std::vector<std::string>{"outer-begin", "inner-begin"}));  // runs at once to its first wait
    Frames(1);
    EXPECT_EQ(t->events, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButNotDelayedCalls) {
    t->StartCoroutine(t->Forever());
    t->InvokeRepeating("Tick", 0.0f, 0.1f);
    Frames(3);
    const int before = t->ticks;
    EXPECT_GT(before, 0);
    t->gameObject()->SetActive(false);
    EXPECT_EQ(world.Routines().CountOwnedBy(t), 0u);
    Frames(5);
    EXPECT_GT(t->ticks, before);  // the repeating call went on while inactive
    // A routine can't be started on an inactive object.
    EXPECT_FALSE(t->StartCoroutine(t->Forever()));
    t->gameObject()->SetActive(true);
    // Delayed calls die with their object.
    Ref<Timers> ref(t);
    Destroy(t->gameObject());
    Frames(1);
    EXPECT_FALSE(ref);
    const int ticksBeforeFree = Timers::allTicks;
    Frames(3);
    EXPECT_EQ(Timers::allTicks, ticksBeforeFree);  // nothing fired into the dead object
}

TEST_F(RoutineTest, StoppingByNameByHandleAndFromInside) {
    const auto h = t->StartCoroutine(t->Forever());
    t->StartCoroutine("named", t->Forever());
    bool flag = false;
    t->StartCoroutine(t->Until(&flag));
    t->StartCoroutine(t->StopsItself());
    EXPECT_EQ(world.Routines().CountOwnedBy(t), 4u);
    t->StopCoroutine(h);
    t->StopCoroutine("named");
    EXPECT_EQ(world.Routines().CountOwnedBy(t), 2u);
    // StopsItself gets past its first wait here and takes Until down with it, as both belong to t.
    Frames(3);
    EXPECT_TRUE(Has("before-stop"));
    EXPECT_FALSE(Has("after-stop"));
    EXPECT_FALSE(Has("until"));  // stopped along with everything else
    EXPECT_EQ(world.Routines().CountOwnedBy(t), 0u);
    t->StartCoroutine(t->Until(&flag));
    Frames(2);
    EXPECT_FALSE(Has("until"));
    flag = true;
    Frames(1);
    EXPECT_TRUE(Has("until"));
}

TEST_F(RoutineTest, UnknownDelayedCallIsRefusedWithALogLine) {
    std::vector<std::string> lines;
    auto token = Log::MessageReceived().Add([&](const std::string& text, const std::string&, LogType) {
        lines.push_back(text);
    });
    t->Invoke("NoSuchMethod", 0.1f);
    // The handler captures a local vector by reference, so it must be removed before that goes out
    // of scope.
    Log::MessageReceived().Remove(token);
    EXPECT_FALSE(t->IsInvoking());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("NoSuchMethod"), std::string::npos);
}

// Cancelling one name leaves every other scheduled call alone, on this component and on others of
// its class: the city's chains cancel one step and count on the rest going on.
TEST_F(RoutineTest, CancellingOneNameLeavesTheOtherCallsAlone) {
    Timers* other = GameObject::Create("other")->AddComponent<Timers>();
    t->Invoke("Ring", 0.3f);
    t->Invoke("Tick", 0.3f);
    t->InvokeRepeating("Tick", 0.5f, 0.2f);
    other->Invoke("Ring", 0.3f);
    t->CancelInvoke("Ring");
    EXPECT_FALSE(t->IsInvoking("Ring"));
    EXPECT_TRUE(t->IsInvoking("Tick"));
    EXPECT_TRUE(other->IsInvoking("Ring"));
    Frames(8);  // 0.8 s: the single Tick, then the repeating one at 0.5 and 0.7
    EXPECT_TRUE(t->events.empty());
    EXPECT_EQ(t->ticks, 3);
    EXPECT_EQ(other->events.size(), 1u);

    // Without a name: every call of this component, and only of this one.
    other->Invoke("Tick", 0.2f);
    t->CancelInvoke();
    EXPECT_FALSE(t->IsInvoking());
    Frames(5);
    EXPECT_EQ(t->ticks, 3);
    EXPECT_EQ(other->ticks, 1);
}
