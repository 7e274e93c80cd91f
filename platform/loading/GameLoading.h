#pragma once
// The loading facility between whole scenes: shows "Loading..", runs the registered loading tasks,
// loads the scene that follows the active one in the build order, and says "Done" once the load is
// complete and at least 2 s have passed. The loaded game tells it when the screen may hide. The
// loading screen shows the message and the progress meanwhile.
// It also loads named destinations (the hubs' way on): only the names it is configured with, each
// asynchronously behind the screen with the destination's name, held at least
// kDestinationMinimumTime; the screen goes by itself once the destination is in.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/loading/LoadingScreen.h"
#include "platform/scene/System.h"

namespace engine {

class AsyncOperation;

class GameLoading : public System {
public:
    static constexpr float kMinimumTime = 2.0f;  // real seconds the loading screen stays at least

    // Loads the scene after the active one, as a whole scene; false (with a log line) when there is none
    // or a load is already running.
    static bool LoadGameScene();
    // Real seconds a named destination's screen stays at least: long enough to be read as a
    // loading screen, short enough that a hub never feels like a wait.
    static constexpr float kDestinationMinimumTime = 0.5f;
    // The names LoadScene accepts; a name missing here (or not registered as a scene) is refused.
    static void SetDestinations(std::vector<std::string> names);
    static void AddDestination(std::string name);
    // What the screen calls a destination (its scene name when none is given).
    static void SetDestinationTitle(std::string name, std::string title);
    static bool IsDestination(std::string_view name);
    // Loads a named destination as a whole scene behind the loading screen. False, with a log
    // line, for a name the facility is not configured with. A request made while a load runs
    // waits and starts when that load is over.
    static bool LoadScene(std::string_view name);
    // The minimum time for named destinations (benchmarks measure the load without it).
    static void SetDestinationMinimumTime(float seconds);
    // A task run at the start of every load (for example, releasing what the old scene kept).
    static void AddTask(std::function<void()> task);
    static void MarkAsReadyToHide();

    static const std::string& Message();
    static bool IsLoading();
    static bool IsReadyToHide();
    // Whether the loading screen is up: from a request until the game says it may hide.
    static bool IsScreenShown();
    // What the screen's bar shows, 0..1: the scene load's progress, held back by the share of the
    // minimum time that has passed, so that it reaches 1 exactly when the message says "Done".
    static float Progress();
    // The drawn loading screen (its canvas object is null until the first load).
    static LoadingScreen& Screen();

    void OnUpdate() override;

private:
    static GameLoading& Current();

    float CurrentProgress() const;
    void StartDestination(const std::string& name);

    std::vector<std::string> destinations;
    std::vector<std::pair<std::string, std::string>> titles;
    std::deque<std::string> queued;
    float minimumTime = kMinimumTime;  // of the load now running
    float destinationMinimumTime = kDestinationMinimumTime;
    bool destinationLoad = false;
    std::string message;
    LoadingScreen loadingScreen;
    std::vector<std::function<void()>> tasks;
    std::shared_ptr<AsyncOperation> operation;
    float requestTime = 0.0f;
    bool screenShown = false;
    bool readyToHide = false;
};

}  // namespace engine
