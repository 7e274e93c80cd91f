/*
 * Drives one scene change at a time through static calls that act on the current world's instance.
 * A request raises the screen, runs the tasks and starts the load; OnUpdate then watches the
 * operation and drops it once it is complete and the minimum time is over. Hiding needs both that
 * moment and the game's ready mark, which may come in either order. Whether the operation is still
 * held tells the two orders apart.
 */
#include "platform/loading/GameLoading.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace engine {

GameLoading& GameLoading::Current() {
    return World::Current().Get<GameLoading>();
}

bool GameLoading::LoadGameScene() {
    GameLoading& g = Current();
    // A finished operation may still be held while the minimum time runs; it does not block a new
    // request.
    if (g.operation && !g.operation->isDone) {
        Log::Warning("[Game Loading]: A scene is already loading; the request is ignored.");
        return false;
    }
    Scene* active = SceneManager::GetActiveScene();
    const int next = active ? active->BuildIndex() + 1 : -1;
    // A build index of -1 would give 0 here, so a scene outside the build order is refused rather
    // than followed by the first scene.
    if (next <= 0 || SceneRegistry::NameOf(next).empty()) {
        Log::Error("[Game Loading]: No scene follows \"" + SceneManager::ActiveSceneName() +
                   "\" in the build order.");
        return false;
    }
    g.message = "Loading..";
    g.screenShown = true;
    g.readyToHide = false;
    // Taken before the tasks run, so the time they use counts towards the minimum.
    g.requestTime = Time::realtimeSinceStartup;
    for (const auto& task : g.tasks) {
        if (task) task();
    }
    g.loadingScreen.Show(SceneRegistry::NameOf(next));
    g.operation = SceneManager::LoadSceneAsync(next, LoadSceneMode::Single);
    // Activation waits for 0.9, which the scene manager reports before it builds the scene.
    g.operation->allowSceneActivation = true;
    return true;
}

void GameLoading::AddTask(std::function<void()> task) {
    Current().tasks.push_back(std::move(task));
}

void GameLoading::MarkAsReadyToHide() {
    GameLoading& g = Current();
    g.readyToHide = true;
    // The screen stays for its minimum time; OnUpdate hides it once "Done".
    if (!g.operation) {
        g.screenShown = false;
        g.loadingScreen.Hide();
    }
}

const std::string& GameLoading::Message() {
    return Current().message;
}
bool GameLoading::IsLoading() {
    return Current().operation && !Current().operation->isDone;
}
bool GameLoading::IsReadyToHide() {
    return Current().readyToHide;
}
bool GameLoading::IsScreenShown() {
    return Current().screenShown;
}

float GameLoading::Progress() {
    return Current().CurrentProgress();
}

LoadingScreen& GameLoading::Screen() {
    return Current().loadingScreen;
}

float GameLoading::CurrentProgress() const {
    if (!screenShown) {
        return operation ? operation->progress : 1.0f;
    }
    // No operation counts as a full load, which keeps the bar at 1 while the screen waits for the
    // ready mark.
    const float load = operation ? operation->progress : 1.0f;
    const float time = Mathf::Clamp01((Time::realtimeSinceStartup - requestTime) / kMinimumTime);
    // The slower of the two governs: a load done after 0.5 s shows 0.25, and one at 0.9 after 3 s
    // shows 0.9.
    return Mathf::Min(load, time);
}

void GameLoading::OnUpdate() {
    if (operation && operation->isDone && Time::realtimeSinceStartup - requestTime >= kMinimumTime) {
        message = "Done";
        if (readyToHide) {
            screenShown = false;
        }
        // From here on MarkAsReadyToHide finds no operation and hides the screen at once.
        operation.reset();
    }
    if (screenShown) {
        loadingScreen.Update(message, CurrentProgress());
    } else if (loadingScreen.IsShown()) {
        loadingScreen.Hide();
    }
}

}  // namespace engine
