// The loading facility enters the scene after the active one: "Loading.." while it loads, "Done"
// once loaded and 2 s have passed, the screen hiding only when the game says it may.
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/loading/GameLoading.h"
#include "platform/loading/Initialiser.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace {

TEST(GameLoadingTest, LoadsTheNextSceneAndSaysDoneAfterTwoSeconds) {
    engine::Time::Reset();
    engine::SceneRegistry::Clear();
    engine::World world;
    int tasks = 0;
    engine::SceneRegistry::Register("Street", [](engine::Scene&) { engine::GameObject::Create("Street"); });
    engine::SceneRegistry::Register("Inside", [](engine::Scene&) { engine::GameObject::Create("Inside"); });
    engine::SceneRegistry::SetBuildOrder({"Street", "Inside"});
    engine::SceneManager::LoadScene("Street");
    world.Frame(0.02f);
    engine::GameLoading::AddTask([&] { ++tasks; });

    ASSERT_TRUE(engine::GameLoading::LoadGameScene());
    EXPECT_EQ(tasks, 1);
    EXPECT_EQ(engine::GameLoading::Message(), "Loading..");
    EXPECT_FALSE(engine::GameLoading::LoadGameScene());  // one load at a time
    for (int i = 0; i < 10; ++i) world.Frame(0.02f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Inside");
    EXPECT_EQ(engine::GameLoading::Message(), "Loading..");  // loaded, but not yet 2 s
    engine::GameLoading::MarkAsReadyToHide();
    EXPECT_TRUE(engine::GameLoading::IsScreenShown());
    for (int i = 0; i < 100; ++i) world.Frame(0.02f);
    EXPECT_EQ(engine::GameLoading::Message(), "Done");
    EXPECT_FALSE(engine::GameLoading::IsScreenShown());

    // The last scene has nothing after it.
    EXPECT_FALSE(engine::GameLoading::LoadGameScene());
    engine::SceneRegistry::Clear();
}

}  // namespace

namespace {

// The start-up object runs its modules once, in list order, and survives the scene it loads.
TEST(InitialiserTest, RunsItsModulesInOrderAndLoadsTheFirstScene) {
    engine::Time::Reset();
    engine::SceneRegistry::Clear();
    engine::World world;
    engine::SceneRegistry::Register("Inside", [](engine::Scene&) { engine::GameObject::Create("Inside"); });
    const int savedRate = engine::Application::targetFrameRate;
    const int savedRefresh = engine::Screen::refreshRate;

    struct Case {
        bool automatic;
        int rate;
        int expected;
    };
    engine::Screen::refreshRate = 120;
    for (const Case& c : {Case{false, 90, 90}, Case{false, 75, 60}, Case{true, 30, 120}}) {
        auto frameRate = std::make_shared<engine::FrameRateModule>();
        frameRate->setFrameRateAutomatically = c.automatic;
        frameRate->defaultFrameRate = c.rate;
        engine::GameObject* go = engine::GameObject::Create("Initialiser");
        go->SetActive(false);
        go->AddComponent<engine::Initialiser>()->initModules = {frameRate};
        go->SetActive(true);
        EXPECT_EQ(engine::Application::targetFrameRate, c.expected) << c.rate;
    }

    auto loader = std::make_shared<engine::SceneLoaderModule>();
    loader->loadSceneOnStart = true;
    loader->firstScene = "Inside";
    engine::GameObject* go = engine::GameObject::Create("Start Up");
    go->SetActive(false);
    auto* initialiser = go->AddComponent<engine::Initialiser>();
    initialiser->initModules = {std::make_shared<engine::TweenModule>(), loader,
                                std::make_shared<engine::AdsModule>()};
    go->SetActive(true);
    EXPECT_EQ(initialiser->RunModules(), (std::vector<std::string>{"Tween", "Scene Loader", "Ads Manager"}));
    world.Frame(0.02f);
    world.Frame(0.02f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Inside");
    EXPECT_NE(engine::GameObject::Find("Start Up"), nullptr);  // kept across the load
    EXPECT_EQ(go->GetComponent<engine::SceneLoader>()->FirstScene(), "Inside");

    engine::Application::targetFrameRate = savedRate;
    engine::Screen::refreshRate = savedRefresh;
    engine::SceneRegistry::Clear();
}

}  // namespace
