#pragma once
// Application services the game calls: where data lives, who we are, the user's language,
// opening web pages, quitting. Machine facts (model, system, memory) are in SystemInfo.
#include <functional>
#include <string>
#include <string_view>

#include "platform/app/SystemLanguage.h"

namespace engine {

class Application {
public:
    static const std::string& persistentDataPath();
    // The app sets it at start; an empty path goes back to none.
    static void SetPersistentDataPath(std::string path);
    // False until SetPersistentDataPath: unit tests then keep everything in memory.
    static bool HasPersistentDataPath();
    static std::string version();
    static std::string identifier();

    // The user's language, from the locale environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    static SystemLanguage systemLanguage();

    // Opens an http or https address in the desktop's browser (xdg-open, started without a
    // shell). Anything else is refused with a log line. Returns whether it was handed on.
    static bool OpenURL(std::string_view url);
    // Whether OpenURL would accept this address (scheme http/https, a host, no spaces or
    // control characters).
    static bool IsOpenableUrl(std::string_view url);
    // Receives accepted addresses instead of the desktop; headless runs without one only log.
    // Pass nullptr to go back to the default.
    using UrlHandler = std::function<void(const std::string& url)>;
    static void SetUrlHandler(UrlHandler handler);
    // The program OpenURL starts with the address as its only argument.
    static inline std::string urlLauncher = "xdg-open";

    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();
    static inline int targetFrameRate = -1;
    static inline bool isHeadless = true;
};

}  // namespace engine
