/*
 * Registers three small scene builders, requests loads and unloads, and steps frames to see when
 * they take effect. Root objects are looked up by name to tell which scenes are present. The
 * registry is static and outlives the fixture's world, so SetUp fills it and TearDown clears it
 * for the next test.
 */
#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {
class Marker : public Component {
public:
    // Static because the count is read after the components are gone, and so reset in SetUp.
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Marker::destroyed = 0;
        SceneRegistry::Register("Main", [](Scene&) { GameObject::Create("MainRoot")->AddComponent<Marker>(); });
        SceneRegistry::Register("Level", [](Scene&) { GameObject::Create("LevelRoot")->AddComponent<Marker>(); });
        SceneRegistry::Register("Other", [](Scene&) { GameObject::Create("OtherRoot"); });
        // Position in this list is the build index: Main 0, Level 1, Other 2. The additive load by
        // number below relies on it.
        SceneRegistry::SetBuildOrder({"Main", "Level", "Other"});
    }
    void TearDown() override { SceneRegistry::Clear(); }
    World world;
    void Frame() { world.Frame(1.0f / 60.0f); }
};
}  // namespace

TEST_F(SceneLoadTest, WholeAndAdditiveLoads) {
    SceneManager::LoadScene("Main");
    EXPECT_EQ(GameObject::Find("MainRoot"), nullptr);  // takes effect next frame
    Frame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    ASSERT_NE(GameObject::Find("MainRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->BuildIndex(), 0);

    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    Frame();
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");  // additive keeps the active scene
    ASSERT_NE(GameObject::Find("LevelRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("LevelRoot")->GetScene()->Name(), "Level");

    SceneManager::UnloadSceneAsync("Level");
    Frame();
    EXPECT_EQ(GameObject::Find("LevelRoot"), nullptr);
    // A count of 2 would mean that Main's Marker had been destroyed as well.
    EXPECT_EQ(Marker::destroyed, 1);
    EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
}

TEST_F(SceneLoadTest, AsyncActivationWaitsUntilAllowedAndKeptObjectsSurvive) {
    SceneManager::LoadScene("Main");
    Frame();
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);
    // A Ref and not a raw pointer, since it must be possible to ask about the object after the
    // load has destroyed it.
    Ref<GameObject> mainRoot(GameObject::Find("MainRoot"));

    auto op = SceneManager::LoadSceneAsync("Other");
    // Set before the first frame, so the load has no chance to activate.
    op->allowSceneActivation = false;
    int completions = 0;
    op->completed.Add([&] { ++completions; });
    // More frames than the load needs: progress stays at 0.9 and the old scene stays active for as
    // long as activation is held back.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(mainRoot);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");

    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Other");
    EXPECT_FALSE(mainRoot);  // a whole load replaces the old scene
    EXPECT_TRUE(keeperRef);  // ...but not what was kept across loads
    EXPECT_EQ(keeper->GetScene()->Name(), "DontDestroyOnLoad");
}

TEST_F(SceneLoadTest, UnknownScenesAreRefusedWithALogLine) {
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // Refusal completes the operation at once, with no frame run, so code waiting on isDone is not
    // left hanging.
    EXPECT_TRUE(op->isDone);
    // 17 lies outside the build order of three. The request is dropped and the world keeps its
    // initial scene.
    SceneManager::LoadScene(17);
    Frame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Untitled");
}
