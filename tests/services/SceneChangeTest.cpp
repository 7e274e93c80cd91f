// Scene changes: a slow motion or a freeze is never carried into the next scene while a game
// speed of 1 or more is, an ad on screen over the change keeps the game frozen and then gives back
// the game's speed, and nothing a scene started (a tween, a delayed call, a routine, a call by
// name, a streamed part) runs on after it is left.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "tests/services/AdsRig.h"

using namespace engine;

namespace {

// Counts what runs of the things a scene started.
int gRuns = 0;

class Starter final : public Component {
public:
    ENGINE_METHODS(Starter, {"Ring", &Starter::Ring})
    void Ring() { ++gRuns; }
    Routine Later(float seconds) {
        co_await WaitForSeconds(seconds);
        ++gRuns;
    }
};

struct SceneChangeRig : AdsRig {
    void SetUp() override {
        AdsRig::SetUp();
        gRuns = 0;
        SceneRegistry::Register("Change Left", [this](Scene&) { left = GameObject::Create("Left Thing")->AddComponent<Starter>(); });
        SceneRegistry::Register("Change Next", [](Scene&) { GameObject::Create("Next Thing"); });
        SceneRegistry::Register("Change Part", [](Scene&) {
            ++gRuns;
            GameObject::Create("Streamed Part");
        });
        SceneManager::LoadScene("Change Left");
        world.Frame(kStep);
        ASSERT_NE(left, nullptr);
    }
    void TearDown() override {
        Time::timeScale = 1.0f;
        Time::fixedDeltaTime = Time::kDefaultFixedDeltaTime;
        AdsRig::TearDown();
    }
    void Step() { world.Frame(kStep); }
    void GoNext() {
        SceneManager::LoadScene("Change Next");
        world.Frame(kStep);
        ASSERT_EQ(SceneManager::ActiveSceneName(), "Change Next");
    }
    Starter* left = nullptr;
};

TEST_F(SceneChangeRig, OnlyTheGameSpeedIsCarriedIntoTheNextScene) {
    struct Case {
        const char* what;
        float scale, step;
        float scaleAfter, stepAfter;
    };
    const Case cases[] = {
        {"a shooter segment's slow motion", 0.3f, 0.02f * 0.3f, 1.0f, 0.02f},
        {"the shooter's death shot", 0.05f, 0.02f * 0.05f, 1.0f, 0.02f},
        {"an ad's freeze left behind", 0.0f, 0.02f, 1.0f, 0.02f},
        {"the city's slow motion", 0.5f, 0.02f, 1.0f, 0.02f},
        {"the normal speed", 1.0f, 0.02f, 1.0f, 0.02f},
        {"the city's game speed", 1.4f, 0.02f, 1.4f, 0.02f},
    };
    for (const Case& c : cases) {
        SceneManager::LoadScene("Change Left");
        world.Frame(kStep);
        Time::timeScale = c.scale;
        Time::fixedDeltaTime = c.step;
        GoNext();
        EXPECT_FLOAT_EQ(Time::timeScale, c.scaleAfter) << c.what;
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime, c.stepAfter) << c.what;
    }
}

// An additive load adds to the scene it was asked for in; an unload of a scene changes nothing.
TEST_F(SceneChangeRig, AnAdditiveLoadOrAnUnloadKeepsTheSlowMotion) {
    Time::timeScale = 0.3f;
    SceneManager::LoadScene("Change Part", LoadSceneMode::Additive);
    world.Frame(kStep);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.3f);
    SceneManager::UnloadSceneAsync("Change Part");
    world.Frame(kStep);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.3f);
}

TEST_F(SceneChangeRig, AnAdOverASceneChangeKeepsItFrozenAndGivesBackTheGameSpeed) {
    struct Case {
        const char* what;
        float askedAt, afterClose;
    };
    for (const Case& c : {Case{"asked for in slow motion", 0.3f, 1.0f}, Case{"asked for at the city's speed", 1.4f, 1.4f}}) {
        SCOPED_TRACE(c.what);
        if (!ads) ReadyAds();
        SceneManager::LoadScene("Change Left");
        world.Frame(kStep);
        Time::timeScale = c.askedAt;
        Ref<Starter> asker(left);
        bool calledBack = false, askerAlive = true;
        ads->ShowAdsInterstitial([&, asker] {
            calledBack = true;
            askerAlive = static_cast<bool>(asker.Get());
        });
        for (int i = 0; i < 100 && Time::timeScale != 0.0f; ++i) Step();  // the notice before the ad
        ASSERT_EQ(Time::timeScale, 0.0f);
        ASSERT_NE(sdk->CurrentPage(), nullptr);
        GoNext();
        EXPECT_EQ(Time::timeScale, 0.0f) << "the ad is still on screen";
        CloseWhenPossible();
        EXPECT_TRUE(calledBack);
        EXPECT_FALSE(askerAlive) << "the scene that asked is gone";
        EXPECT_FLOAT_EQ(Time::timeScale, c.afterClose);
        Run(sdk->settings.loadDelay + 0.2f);  // the next ad loads
    }
}

TEST_F(SceneChangeRig, NothingTheLeftSceneStartedRunsOn) {
    struct Case {
        const char* what;
        std::function<void(SceneChangeRig&)> start;
    };
    const Case cases[] = {
        {"a tween on its object", [](SceneChangeRig& r) {
             Tween::DoMove(r.left->transform(), {0, 5, 0}, 0.5f).OnComplete([] { ++gRuns; });
         }},
        {"a delayed call it owns", [](SceneChangeRig& r) { Tween::DelayedCall(0.5f, [] { ++gRuns; }, r.left); }},
        {"a routine", [](SceneChangeRig& r) { r.left->StartCoroutine(r.left->Later(0.5f)); }},
        {"a call by name", [](SceneChangeRig& r) { r.left->Invoke("Ring", 0.5f); }},
        {"a streamed part behind a held load", [](SceneChangeRig& r) {
             // The next scene is on its way behind a loading screen while the scene still streams.
             auto next = SceneManager::LoadSceneAsync("Change Next", LoadSceneMode::Single);
             next->allowSceneActivation = false;
             r.Step();
             SceneManager::LoadSceneAsync("Change Part", LoadSceneMode::Additive);
             r.Step();
             next->allowSceneActivation = true;
         }},
    };
    for (const Case& c : cases) {
        SceneManager::LoadScene("Change Left");
        world.Frame(kStep);
        gRuns = 0;
        c.start(*this);
        if (SceneManager::ActiveSceneName() != "Change Next") GoNext();
        Run(2.0f);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Change Next") << c.what;
        EXPECT_EQ(gRuns, 0) << c.what;
        EXPECT_EQ(GameObject::Find("Streamed Part"), nullptr) << c.what;
        EXPECT_EQ(GameObject::Find("Left Thing"), nullptr) << c.what;
    }
    // The same part asked for in the scene it belongs to does load.
    SceneManager::LoadSceneAsync("Change Part", LoadSceneMode::Additive);
    world.Frame(kStep);
    EXPECT_EQ(gRuns, 1);
    EXPECT_NE(GameObject::Find("Streamed Part"), nullptr);
}

}  // namespace
