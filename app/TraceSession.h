#pragma once
// The run's trace (--trace FILE): opens the trace and feeds it the events every run has:
//   "log"           level ("warning", "error", "assert", "exception"), message
//   "sceneLoaded"   scene, buildIndex, mode ("single" or "additive")
//   "sceneUnloaded" scene
// Subsystems add their own events through engine::Trace::Event (Application adds "urlOpened").
#include <cstdint>
#include <string>

namespace app {

class TraceSession {
public:
    TraceSession() = default;
    TraceSession(const TraceSession&) = delete;
    TraceSession& operator=(const TraceSession&) = delete;
    ~TraceSession();

    // False, with a log line, when the file cannot be created.
    bool Open(const std::string& path);
    void Close();

private:
    std::uint64_t logToken = 0;
    std::uint64_t loadedToken = 0;
    std::uint64_t unloadedToken = 0;
};

}  // namespace app
