#pragma once
// Our stand-in for an analytics SDK: a dependency check that completes later, a default app,
// and events. Events are appended as JSON lines to analytics.jsonl in the data folder, or
// POSTed to an HTTP collector when the settings name one (a collector that fails gets the event
// written to the file instead, so none is lost). Writes happen off the main thread.
// SORVIK_ANALYTICS="dependencies=Missing,checkDelay=0.5" steers the check for tests and players.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/scene/System.h"

namespace engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableUpdating, UnavailableOther };
std::string_view ToString(DependencyStatus status);

struct DependencyCheck {
    bool isDone = false;
    DependencyStatus result = DependencyStatus::UnavailableOther;
};

struct AnalyticsSdkSettings {
    DependencyStatus dependencies = DependencyStatus::Available;
    float checkDelay = 0.2f;  // real seconds the check takes
    bool Apply(std::string_view text, std::string& error);
};

// The SDK's default application object.
struct AnalyticsApp {
    std::string name;  // the application identifier
};

class AnalyticsSdk final : public System {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    AnalyticsSdk();
    ~AnalyticsSdk() override;

    AnalyticsSdkSettings settings;

    std::shared_ptr<DependencyCheck> CheckAndFixDependenciesAsync();
    // Null until a check has found the dependencies available.
    AnalyticsApp* DefaultInstance();

    using Parameter = std::pair<std::string, std::string>;
    // Sends an event (ignored, with a log line, before the SDK is available).
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {});

    // Every line sent this run, in order, for tests and the debug console.
    const std::vector<std::string>& Sent() const { return sent; }
    // Waits until every line handed to the writer is on disk.
    void Flush();

    void OnUpdate() override;
    void OnApplicationQuit() override { Flush(); }

private:
    void Append(std::string line);
    void Write();

    std::vector<std::pair<std::shared_ptr<DependencyCheck>, float>> checks;  // with the due time
    std::unique_ptr<AnalyticsApp> app;
    std::vector<std::string> sent;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);  // seen by late network callbacks

    std::mutex mutex;
    std::condition_variable wake, drained;
    std::vector<std::pair<std::string, std::string>> queue;  // file, line
    bool writing = false;
    bool quit = false;
    std::thread writer;
};

}  // namespace engine
