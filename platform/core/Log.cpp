/*
 * Prints messages to stderr when their level passes the threshold, and hands them to the listeners
 * of one shared event. On the main thread, listeners run inside the logging call; other threads'
 * messages are queued until DispatchQueued. Printing and the queue have separate mutexes, and
 * neither is held while listeners run.
 */
#include "platform/core/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {
LogLevel gLevel = LogLevel::Info;
std::mutex gWriteMutex;
// Set during static initialisation, so it holds the id of the thread that runs that, normally the
// main one.
const std::thread::id gMainThread = std::this_thread::get_id();

struct Queued {
    std::string text, trace;
    LogType type;
};
std::mutex gQueueMutex;
std::vector<Queued> gQueued;

LogLevel LevelOf(LogType t) {
    switch (t) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception: return LogLevel::Error;
        case LogType::Warning: return LogLevel::Warning;
        case LogType::Log: return LogLevel::Info;
    }
    return LogLevel::Info;
}
const char* Prefix(LogType t) {
    switch (t) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Exception: return "exception";
        case LogType::Warning: return "warning";
        case LogType::Log: return "info";
    }
    return "info";
}
}  // namespace

Event<const std::string&, const std::string&, LogType>& Log::MessageReceived() {
    static Event<const std::string&, const std::string&, LogType> event;
    return event;
}

void Log::SetLevel(LogLevel level) { gLevel = level; }
LogLevel Log::Level() { return gLevel; }

// Matches exact lower-case names; on failure, out is left as it was.
bool Log::ParseLevel(std::string_view name, LogLevel& out) {
    struct Entry {
        std::string_view name;
        LogLevel level;
    };
    static constexpr Entry kLevels[] = {{"debug", LogLevel::Debug},     {"info", LogLevel::Info},
                                        {"warning", LogLevel::Warning}, {"error", LogLevel::Error},
                                        {"off", LogLevel::Off}};
    for (const auto& e : kLevels)
        if (e.name == name) {
            out = e.level;
            return true;
        }
    return false;
}

std::string Log::CaptureStackTrace(int skip) {
    void* frames[32];
    const int n = backtrace(frames, 32);
    // backtrace_symbols returns one malloc'd block holding the strings too, so only the array is
    // freed.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, n), &std::free);
    std::string out;
    if (!symbols) return out;
    // The extra 1 drops this function's own frame. Write passes 2, so printing starts at frame 3,
    // past CaptureStackTrace, Write and a wrapper such as Error, provided none was inlined.
    for (int i = skip + 1; i < n; ++i) {
        std::string line = symbols.get()[i];
        // Demangle "binary(_Z3foov+0x12)" into something a person can read.
        const auto open = line.find('(');
        const auto plus = line.find('+', open);
        // An empty name, as in "binary(+0x12)", has nothing to demangle and keeps its raw line, as
        // does a name that fails to demangle.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            const std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            std::unique_ptr<char, decltype(&std::free)> demangled(
                abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
            if (status == 0 && demangled) line = demangled.get();
        }
        out += line;
        out += '\n';
    }
    return out;
}

void Log::Write(LogType type, std::string_view text) {
    const LogLevel level = LevelOf(type);
    if (level >= gLevel) {
        // Held for the print only: a listener that logs would otherwise lock this mutex again on
        // the same thread.
        std::lock_guard lock(gWriteMutex);
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(type), static_cast<int>(text.size()), text.data());
    }
    std::string message(text);
    // Taken now, on the writing thread, because by the time a queued message is delivered this
    // stack is gone.
    std::string trace = level >= LogLevel::Error ? CaptureStackTrace(2) : std::string();
    // Listeners live on the main thread; other threads' messages wait for the next frame.
    if (std::this_thread::get_id() != gMainThread) {
        std::lock_guard lock(gQueueMutex);
        gQueued.push_back(Queued{std::move(message), std::move(trace), type});
        return;
    }
    MessageReceived().Invoke(message, trace, type);
}

void Log::DispatchQueued() {
    std::vector<Queued> batch;
    {
        std::lock_guard lock(gQueueMutex);
        if (gQueued.empty()) return;
        // Swapping the batch out frees the lock before listeners run. Messages queued meanwhile
        // wait for the next call.
        batch.swap(gQueued);
    }
    for (const auto& q : batch) MessageReceived().Invoke(q.text, q.trace, q.type);
}

// Bypasses Write, so debug text goes to stderr only and never reaches listeners or the queue.
void Log::Debug(std::string_view text) {
    if (gLevel > LogLevel::Debug) return;
    std::lock_guard lock(gWriteMutex);
    std::fprintf(stderr, "[debug] %.*s\n", static_cast<int>(text.size()), text.data());
}
void Log::Info(std::string_view text) { Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Exception(std::string_view text) { Write(LogType::Exception, text); }

}  // namespace engine
