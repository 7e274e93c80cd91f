/*
 * Completes dependency checks from OnUpdate, creates the default app when one comes out available,
 * and turns each accepted event into one JSON line. Without a collector address the line goes
 * straight to the file queue; with one it is posted, and queued only if the post fails. Queued
 * lines are written by a background thread that starts with the first of them. The checks, the app
 * and the sent list are used without a lock, while the queue and the writing and quit flags are
 * shared with that thread under the mutex.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/app/AppSettings.h"
#include "platform/app/Application.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/core/UtcTime.h"
#include "platform/net/NetClient.h"
#include "platform/scene/World.h"
#include "platform/sdk/SettingPairs.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "[Analytics] ";

struct StatusName {
    DependencyStatus status;
    std::string_view name;
};
constexpr StatusName kStatuses[] = {
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "Disabled"},
    {DependencyStatus::UnavailableMissing, "Missing"},
    {DependencyStatus::UnavailableUpdating, "Updating"},
    {DependencyStatus::UnavailableOther, "Other"},
};

// Appends one whole line and syncs it. A line cut short by an earlier crash is closed first,
// so the new line stays readable on its own.
bool AppendLine(const std::string& path, const std::string& line, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::string bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        // The append descriptor is write-only, so the last byte is read through a second one. For
        // a 10-byte file that is offset 9; if it cannot be read it counts as a newline and nothing
        // extra is added.
        const int rd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        char last = '\n';
        if (rd >= 0) {
            if (::pread(rd, &last, 1, st.st_size - 1) != 1) last = '\n';
            ::close(rd);
        }
        if (last != '\n') bytes += '\n';
    }
    bytes += line;
    bytes += '\n';
    // A write may take only part of the buffer: if 60 of 100 bytes go out, done is 60 and the next
    // call sends the other 40. A call interrupted by a signal is repeated.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fdatasync(fd) == 0;
    if (!synced) error = std::strerror(errno);
    ::close(fd);
    return synced;
}

}  // namespace

std::string_view ToString(DependencyStatus status) {
    for (const auto& s : kStatuses) {
        if (s.status == status) return s.name;
    }
    return "Other";
}

// Values go straight into the fields as pairs are accepted, so those before a bad pair stay set.
bool AnalyticsSdkSettings::Apply(std::string_view text, std::string& error) {
    return SettingPairs::ForEach(text, error, [this](std::string_view key, std::string_view value,
                                                     std::string& why) {
        if (key == "dependencies") {
            for (const auto& s : kStatuses) {
                if (s.name == value) {
                    dependencies = s.status;
                    return true;
                }
            }
            why = "dependencies wants Available, Disabled, Missing, Updating or Other, not '" +
                  std::string(value) + "'";
            return false;
        }
        if (key == "checkDelay") {
            float v = 0;
            if (!SettingPairs::ParseFloat(value, v) || v < 0.0f || v > 600.0f) {
                why = "checkDelay wants seconds from 0 to 600, not '" + std::string(value) + "'";
                return false;
            }
            checkDelay = v;
            return true;
        }
        why = "unknown analytics setting '" + std::string(key) + "'";
        return false;
    });
}

AnalyticsSdk::AnalyticsSdk() {
    if (const char* env = std::getenv("SORVIK_ANALYTICS"); env && *env) {
        std::string error;
        if (!settings.Apply(env, error)) {
            Log::Warning(std::string(kTag) + "SORVIK_ANALYTICS ignored from the bad part on: " + error);
        }
    }
}

AnalyticsSdk::~AnalyticsSdk() {
    {
        // quit is set under the mutex so that the writer cannot miss it between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex);
        quit = true;
    }
    wake.notify_all();
    // The writer empties the queue before it returns, so the join also waits for lines still
    // unwritten. There is no thread to join if nothing was ever queued.
    if (writer.joinable()) writer.join();
}

std::shared_ptr<DependencyCheck> AnalyticsSdk::CheckAndFixDependenciesAsync() {
    Log::Info(std::string(kTag) + "analytics API Initializing");
    auto check = std::make_shared<DependencyCheck>();
    checks.emplace_back(check, Time::unscaledTime + settings.checkDelay);
    return check;
}

AnalyticsApp* AnalyticsSdk::DefaultInstance() {
    return app.get();
}

void AnalyticsSdk::OnUpdate() {
    // The index advances only past checks not yet due; erasing a finished one moves the next into
    // the same place.
    for (std::size_t i = 0; i < checks.size();) {
        if (Time::unscaledTime < checks[i].second) {
            ++i;
            continue;
        }
        auto check = checks[i].first;
        checks.erase(checks.begin() + static_cast<std::ptrdiff_t>(i));
        check->result = settings.dependencies;
        if (check->result == DependencyStatus::Available) {
            if (!app) app = std::make_unique<AnalyticsApp>(AnalyticsApp{Application::identifier()});
            Log::Info(std::string(kTag) + "analytics API Initialized");
        } else {
            Log::Warning(std::string(kTag) + "dependencies unavailable (" + std::string(ToString(check->result)) +
                         "); no analytics this run");
        }
        // Set last, so that whoever sees isDone also finds the result and the app in place.
        check->isDone = true;
    }
}

void AnalyticsSdk::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    if (!app) {
        Log::Warning(std::string(kTag) + "event \"" + std::string(name) + "\" dropped: the SDK is not available");
        return;
    }
    // An event "start" with the parameter level = 3 ends in "params":{"level":"3"}; parameter
    // values are written as strings, numbers included.
    std::string line = "{\"event\":";
    Trace::AppendJsonString(line, name);
    line += ",\"time\":\"" + FormatUtc(std::time(nullptr), "%Y-%m-%dT%H:%M:%SZ") + "\",\"app\":";
    Trace::AppendJsonString(line, app->name);
    line += ",\"version\":";
    Trace::AppendJsonString(line, Application::version());
    line += ",\"params\":{";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i) line += ',';
        Trace::AppendJsonString(line, parameters[i].first);
        line += ':';
        Trace::AppendJsonString(line, parameters[i].second);
    }
    line += "}}";
    sent.push_back(line);
    Trace::Event("analytics", {{"name", name}});

    const AppSettings& s = AppSettings::Current();
    if (s.analyticsUrl.empty()) {
        Append(std::move(line));
        return;
    }
    NetOptions options;
    options.caFile = s.caFile;
    // The SDK may be gone by the time a slow collector answers.
    std::weak_ptr<int> alive = lifetime;
    World::Current().Get<NetClient>().Post(
        s.analyticsUrl, line, "application/json", options, [this, alive, line](const NetResult& r) {
            // The lifetime token is tested before any member is touched through this.
            if (r.ok || alive.expired()) return;
            Log::Warning(std::string(kTag) + "the collector did not take the event (" + r.error +
                         "); it is kept in the file");
            Append(line);
        });
}

void AnalyticsSdk::Append(std::string line) {
    if (!Application::HasPersistentDataPath()) {
        Log::Debug(std::string(kTag) + "no data folder: the event is not written");
        return;
    }
    // The path is settled here and travels with the line, so the writer does not have to ask
    // Application for it.
    const std::string path = (std::filesystem::path(Application::persistentDataPath()) / kFileName).string();
    {
        std::lock_guard lock(mutex);
        queue.emplace_back(path, std::move(line));
        if (!writer.joinable()) writer = std::thread([this] { Write(); });
    }
    wake.notify_all();
}

void AnalyticsSdk::Flush() {
    std::unique_lock lock(mutex);
    // The writing flag covers a batch already taken off the queue but not yet on disk. A line
    // whose write failed also counts as done.
    drained.wait(lock, [this] { return queue.empty() && !writing; });
}

void AnalyticsSdk::Write() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return quit || !queue.empty(); });
        if (queue.empty()) return;  // quitting with nothing left
        // The whole queue is taken at once and written unlocked, so Append does not wait for the
        // disk. The writing flag goes up before the unlock, or Flush could see an empty queue and
        // return too early.
        auto batch = std::move(queue);
        queue.clear();
        writing = true;
        lock.unlock();
        for (const auto& [path, line] : batch) {
            std::string error;
            if (!AppendLine(path, line, error)) {
                Log::Warning(std::string(kTag) + "cannot write " + path + ": " + error);
            }
        }
        lock.lock();
        writing = false;
        drained.notify_all();
    }
}

}  // namespace engine
