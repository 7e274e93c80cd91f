/*
 * Turns events into JSON lines and writes them to one file, with all file access under one mutex.
 * The main thread stamps and writes its events at once; other threads only build the part after
 * the clock and queue it, because the clock values are read on the main thread alone. Each
 * main-thread write drains that queue first, and DispatchQueued does so when no event comes along.
 * A failed write closes the file and ends the trace.
 */
#include "platform/app/Trace.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

// Guards gFile, gLine and gQueued. The atomic `open` is only a quick hint outside it, so code
// holding the lock tests gFile again.
std::mutex gMutex;
std::FILE* gFile = nullptr;
std::string gLine;                 // reused, so a steady trace does not allocate per event
std::vector<std::string> gQueued;  // bodies of events from other threads, without the clock
// Set during static initialisation, so whichever thread runs that counts as the main thread.
const std::thread::id gMainThread = std::this_thread::get_id();

constexpr std::string_view kReserved[] = {"time", "unscaledTime", "frame", "event"};

template <class T>
void AppendNumber(std::string& out, T v) {
    // Room for the longest output: a 64-bit integer needs at most 20 characters and a
    // shortest-form double 24, so the conversion cannot run out of space.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

template <class F>
void AppendReal(std::string& out, F v) {
    if (!std::isfinite(v)) {
        out += "null";  // JSON has no NaN or infinity
        return;
    }
    AppendNumber(out, v);  // shortest text that reads back as the same value
}

void AppendHex4(std::string& out, unsigned v) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kHex[(v >> shift) & 15];
    }
}

// Continues the object AppendClock opened, hence the leading comma, and closes it with the brace
// and newline. It writes only to `out`, so other threads can call it without the lock.
void AppendBody(std::string& out, std::string_view kind, std::initializer_list<TraceField> fields) {
    out += ",\"event\":";
    Trace::AppendJsonString(out, kind);
    for (const TraceField& f : fields) {
        out += ',';
        bool reserved = false;
        for (const auto r : kReserved) {
            reserved = reserved || f.key == r;
        }
        if (reserved) {
            // A second "time" key would clash with the clock's own. For "time" this writes "_ and
            // then the literal "time", whose opening quote is erased, leaving "_time".
            out += "\"_";
            const std::size_t at = out.size();
            Trace::AppendJsonString(out, f.key);
            out.erase(at, 1);  // drop the opening quote of the escaped name
        } else {
            Trace::AppendJsonString(out, f.key);
        }
        out += ':';
        switch (f.kind) {
            case TraceField::Kind::Int:
                AppendNumber(out, f.i);
                break;
            case TraceField::Kind::Unsigned:
                AppendNumber(out, f.u);
                break;
            case TraceField::Kind::Double:
                AppendReal(out, f.d);
                break;
            // Kept apart from Double because widening first would print 0.1f as
            // 0.10000000149011612 instead of 0.1.
            case TraceField::Kind::Float:
                AppendReal(out, f.f);
                break;
            case TraceField::Kind::Bool:
                out += f.b ? "true" : "false";
                break;
            case TraceField::Kind::String:
                Trace::AppendJsonString(out, f.s);
                break;
            case TraceField::Kind::Null:
                out += "null";
                break;
        }
    }
    out += "}\n";
}

void AppendClock(std::string& out) {
    out += "{\"time\":";
    AppendReal(out, Time::time);
    out += ",\"unscaledTime\":";
    AppendReal(out, Time::unscaledTime);
    out += ",\"frame\":";
    AppendNumber(out, Time::frameCount);
}

// Lock held. False when the file cannot take the line (disk full): the trace then stops.
bool PutLocked(const std::string& line) {
    // Both results count: a buffered fwrite can succeed and the full disk show up only in fflush.
    return std::fwrite(line.data(), 1, line.size(), gFile) == line.size() && std::fflush(gFile) == 0;
}

// Lock held, main thread: writes what other threads queued, stamped with the clock of now.
bool DrainLocked() {
    // Queued events go out in arrival order. After a failure the queue is left as it is, and the
    // callers empty it while closing the file.
    for (const std::string& body : gQueued) {
        gLine.clear();
        AppendClock(gLine);
        gLine += body;
        if (!PutLocked(gLine)) {
            return false;
        }
    }
    gQueued.clear();
    return true;
}

void StopAfterWriteError(std::unique_lock<std::mutex>& lock, std::atomic<bool>& open) {
    std::fclose(gFile);
    gFile = nullptr;
    gQueued.clear();
    open.store(false);
    // Unlocked before logging, since the mutex is not recursive and a log handler that traced an
    // event would block on it.
    lock.unlock();
    Log::Warning("[Trace] Cannot write the trace file any more; tracing stops");
}

}  // namespace

bool Trace::Open(const std::string& path) {
    // Closing comes first, so reopening the same path finishes the old trace before the file is
    // truncated. It also means a failed Open leaves no trace running.
    Close();
    std::FILE* f = std::fopen(path.c_str(), "we");
    if (!f) {
        Log::Error("[Trace] Cannot create the trace file " + path);
        return false;
    }
    std::lock_guard lock(gMutex);
    gFile = f;
    gLine.reserve(1024);
    open.store(true);
    return true;
}

void Trace::Close() {
    std::unique_lock lock(gMutex);
    if (!gFile) {
        return;
    }
    // Draining reads the clock, so a Close from another thread discards the queued events instead
    // of writing them.
    if (std::this_thread::get_id() == gMainThread) {
        DrainLocked();
    }
    open.store(false);
    std::fclose(gFile);
    gFile = nullptr;
    gQueued.clear();
}

void Trace::Write(std::string_view kind, std::initializer_list<TraceField> fields) {
    if (std::this_thread::get_id() != gMainThread) {
        // The clock belongs to the main thread; the event is stamped when it is written there.
        std::string body;
        // The fields only view their texts, which may be gone once the caller returns, so they are
        // copied into the body now. Doing it before locking keeps the lock short.
        AppendBody(body, kind, fields);
        std::lock_guard lock(gMutex);
        if (gFile) {
            gQueued.push_back(std::move(body));
        }
        return;
    }
    std::unique_lock lock(gMutex);
    if (!gFile) {
        return;
    }
    // Earlier events from other threads must stand before this one in the file. Draining also
    // reuses gLine, so this event's line is built only afterwards.
    bool ok = DrainLocked();
    if (ok) {
        gLine.clear();
        AppendClock(gLine);
        AppendBody(gLine, kind, fields);
        ok = PutLocked(gLine);
    }
    if (!ok) {
        StopAfterWriteError(lock, open);
    }
}

void Trace::DispatchQueued() {
    if (!IsOpen()) {
        return;
    }
    std::unique_lock lock(gMutex);
    if (!gFile || gQueued.empty()) {
        return;
    }
    if (!DrainLocked()) {
        StopAfterWriteError(lock, open);
    }
}

void Trace::AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                default:
                    if (c < 0x20 || c == 0x7f) {
                        AppendHex4(out, c);
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        // A length of 0 marks a byte that starts no valid sequence; otherwise the whole character
        // is copied unchanged.
        if (const std::size_t n = Utf8Length(text, i)) {
            // U+2028 and U+2029 are valid JSON but end lines in some readers: escape them.
            if (n == 3 && c == 0xE2 && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xA8) {
                // The two characters are the bytes E2 80 A8 and E2 80 A9, so the last byte's
                // lowest bit picks between them: A9 gives 0x2028 + 1.
                AppendHex4(out, 0x2028u + (static_cast<unsigned char>(text[i + 2]) & 1u));
            } else {
                out.append(text.data() + i, n);
            }
            i += n;
        } else {
            AppendHex4(out, 0xFFFD);
            // Skips just one byte, so a valid character right after a broken one survives.
            ++i;
        }
    }
    out += '"';
}

}  // namespace engine
