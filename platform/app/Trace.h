#pragma once
// The event trace (--trace FILE): one JSON object per line for each notable event, stamped with
// the simulated clock. Any subsystem adds its events with one call:
//     Trace::Event("purchase", {{"zone", zoneId}, {"price", price}});
// When no trace is open the call costs a load and a branch, and allocates nothing.
#include <atomic>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// One named value of an event: a number, a flag, a text or null. Texts are viewed, not copied.
class TraceField {
public:
    enum class Kind { Int, Unsigned, Double, Float, Bool, String, Null };

    template <std::signed_integral T>
    TraceField(std::string_view k, T v) : key(k), kind(Kind::Int), i(v) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) TraceField(std::string_view k, T v)
        : key(k), kind(Kind::Unsigned), u(v) {}
    TraceField(std::string_view k, double v) : key(k), kind(Kind::Double), d(v) {}
    TraceField(std::string_view k, float v) : key(k), kind(Kind::Float), f(v) {}
    TraceField(std::string_view k, bool v) : key(k), kind(Kind::Bool), b(v) {}
    TraceField(std::string_view k, std::string_view v) : key(k), kind(Kind::String), s(v) {}
    TraceField(std::string_view k, const char* v)
        : key(k), kind(v ? Kind::String : Kind::Null), s(v ? v : "") {}
    TraceField(std::string_view k, const std::string& v) : key(k), kind(Kind::String), s(v) {}
    TraceField(std::string_view k, std::nullptr_t) : key(k), kind(Kind::Null) {}

    std::string_view key;
    Kind kind;
    union {
        std::int64_t i;
        std::uint64_t u;
        double d;
        float f;
        bool b;
    };
    std::string_view s;
};

class Trace {
public:
    // Starts a new trace file (an existing one is replaced). False, with a log line, on failure.
    static bool Open(const std::string& path);
    static void Close();
    static bool IsOpen() { return open.load(std::memory_order_relaxed); }

    // Writes {"time":…,"unscaledTime":…,"frame":…,"event":kind, fields…} as one line and flushes
    // it. A field named like one of the first four is written with a leading underscore.
    // Events from other threads wait for the main thread's next event or DispatchQueued().
    static void Event(std::string_view kind, std::initializer_list<TraceField> fields = {}) {
        if (IsOpen()) Write(kind, fields);
    }
    // Writes events queued by other threads; the app calls it once a frame.
    static void DispatchQueued();

    // Appends `text` as a JSON string literal: quotes, backslashes and control characters
    // escaped, and every byte that is not part of valid UTF-8 replaced by U+FFFD.
    static void AppendJsonString(std::string& out, std::string_view text);

private:
    static void Write(std::string_view kind, std::initializer_list<TraceField> fields);
    static inline std::atomic<bool> open{false};
};

}  // namespace engine
