#pragma once
// The game's log: levels, a sink on stderr, and a message event that the error reporter,
// the trace writer and tests listen to.
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace engine {

// Kinds of a log message, numbered as the error reporter expects them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
public:
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);
    static void Write(LogType type, std::string_view text);

    // Minimum level printed to stderr; the message event sees every message of Info and above.
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool ParseLevel(std::string_view name, LogLevel& out);

    // text, stack trace (errors and exceptions only), kind
    static Event<const std::string&, const std::string&, LogType>& MessageReceived();

    static std::string CaptureStackTrace(int skip = 1);

    // Delivers messages written by other threads; the frame loop calls it once a frame.
    static void DispatchQueued();
};

}  // namespace engine
