/*
 * Runs scene loads behind a loading screen, one at a time, with state kept per World.
 * LoadGameScene() starts the next scene in build order and keeps the screen up until
 * MarkAsReadyToHide(); LoadScene() takes a listed destination by name, queues it when busy, and
 * needs no such call. Both run the registered tasks, show the screen and start the asynchronous
 * load. OnUpdate() then finishes the load, starts the next queued one and draws or hides the
 * screen, so it has to run every frame.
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
    if (g.operation && !g.operation->isDone) {
        Log::Warning("[Game Loading]: A scene is already loading; the request is ignored.");
        return false;
    }
    Scene* active = SceneManager::GetActiveScene();
    const int next = active ? active->BuildIndex() + 1 : -1;
    // Covers both a missing active scene (-1) and an active scene whose build index is -1, which
    // would otherwise give 0 and load the first scene.
    if (next <= 0 || SceneRegistry::NameOf(next).empty()) {
        Log::Error("[Game Loading]: No scene follows \"" + SceneManager::ActiveSceneName() +
                   "\" in the build order.");
        return false;
    }
    g.message = "Loading..";
    g.screenShown = true;
    // The loaded scene has to call MarkAsReadyToHide() before this screen goes away.
    g.readyToHide = false;
    g.destinationLoad = false;
    g.minimumTime = kMinimumTime;
    g.requestTime = Time::realtimeSinceStartup;
    // Tasks stay registered and run again at each load, before the screen is shown and the load
    // begins.
    for (const auto& task : g.tasks) {
        if (task) task();
    }
    g.loadingScreen.Show(SceneRegistry::NameOf(next));
    g.operation = SceneManager::LoadSceneAsync(next, LoadSceneMode::Single);
    // Activation waits for 0.9, which the scene manager reports before it builds the scene.
    g.operation->allowSceneActivation = true;
    return true;
}

void GameLoading::SetDestinations(std::vector<std::string> names) {
    Current().destinations = std::move(names);
}

void GameLoading::AddDestination(std::string name) {
    if (!IsDestination(name)) Current().destinations.push_back(std::move(name));
}

// A second title for the same scene replaces the first.
void GameLoading::SetDestinationTitle(std::string name, std::string title) {
    for (auto& [scene, shown] : Current().titles) {
        if (scene == name) {
            shown = std::move(title);
            return;
        }
    }
    Current().titles.emplace_back(std::move(name), std::move(title));
}

bool GameLoading::IsDestination(std::string_view name) {
    for (const std::string& d : Current().destinations)
        if (d == name) return true;
    return false;
}

void GameLoading::SetDestinationMinimumTime(float seconds) {
    Current().destinationMinimumTime = Mathf::Max(0.0f, seconds);
}

// True means accepted, not started: the load may be waiting in the queue. A name must be both a
// listed destination and a registered scene.
bool GameLoading::LoadScene(std::string_view name) {
    GameLoading& g = Current();
    if (name.empty() || !IsDestination(name)) {
        Log::Warning("[Game Loading]: \"" + std::string(name) +
                     "\" is not a destination of the loading screen; the request is ignored.");
        return false;
    }
    if (!SceneRegistry::Exists(name)) {
        Log::Error("[Game Loading]: the destination \"" + std::string(name) + "\" has no scene; the request is ignored.");
        return false;
    }
    // A finished load still counts as busy until OnUpdate() clears it, and so does a screen
    // waiting to be hidden.
    if (g.operation || g.screenShown) {
        g.queued.emplace_back(name);
        return true;
    }
    g.StartDestination(std::string(name));
    return true;
}

void GameLoading::StartDestination(const std::string& name) {
    message = "Loading..";
    screenShown = true;
    // A destination needs nobody's word to hide the screen: it goes once the scene is in.
    readyToHide = true;
    destinationLoad = true;
    minimumTime = destinationMinimumTime;
    requestTime = Time::realtimeSinceStartup;
    for (const auto& task : tasks) {
        if (task) task();
    }
    // A scene without a title of its own is shown under its scene name.
    std::string title = name;
    for (const auto& [scene, shown] : titles)
        if (scene == name) title = shown;
    loadingScreen.Show(title);
    operation = SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
    operation->allowSceneActivation = true;
}

void GameLoading::AddTask(std::function<void()> task) {
    Current().tasks.push_back(std::move(task));
}

// While a load is held this only sets the flag, and OnUpdate() hides the screen later. Once the
// load has been cleared, the screen is hidden here at once.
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

// With the screen up, the bar follows the slower of loading and minimum time: a load at 0.9 after
// 2 of 4 seconds shows 0.5. This way it cannot fill before the screen may go. A minimum of zero
// counts as elapsed, which also avoids dividing by it.
float GameLoading::CurrentProgress() const {
    if (!screenShown) {
        return operation ? operation->progress : 1.0f;
    }
    const float load = operation ? operation->progress : 1.0f;
    const float time =
        minimumTime <= 0.0f ? 1.0f : Mathf::Clamp01((Time::realtimeSinceStartup - requestTime) / minimumTime);
    return Mathf::Min(load, time);
}

void GameLoading::OnUpdate() {
    // Both conditions are needed: a scene that loads early still waits out the minimum time.
    if (operation && operation->isDone && Time::realtimeSinceStartup - requestTime >= minimumTime) {
        message = "Done";
        if (readyToHide) {
            screenShown = false;
        }
        // Cleared even if nobody has said the screen may hide; it then stays up showing "Done"
        // until MarkAsReadyToHide() finds no load and hides it.
        operation.reset();
    }
    // Comes before the drawing below, so a queued load sets screenShown again in the same frame
    // and the screen does not blink off between two loads.
    if (!operation && !screenShown && !queued.empty()) {
        // Copied, because pop_front() destroys the string in the queue.
        const std::string next = queued.front();
        queued.pop_front();
        StartDestination(next);
    }
    if (screenShown) {
        loadingScreen.Update(message, CurrentProgress());
    } else if (loadingScreen.IsShown()) {
        loadingScreen.Hide();
    }
}

}  // namespace engine
