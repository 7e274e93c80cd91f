// The loading facility enters the scene after the active one: "Loading.." while it loads, "Done"
// once loaded and 2 s have passed, the screen hiding only when the game says it may.
#include <gtest/gtest.h>

#include "platform/loading/GameLoading.h"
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
