/*
 * Keeps the process-wide application state (data path, quit flag, address handler) and answers
 * questions about the user's language and web addresses. An address passed to OpenURL is first
 * checked by IsOpenableUrl, then goes to the installed handler, to the log in a headless run, or
 * to an external launcher program, in that order. The launcher runs as a detached grandchild
 * process that reports a failed start through a pipe. Quitting is just a flag, which has to be
 * polled.
 */
#include "platform/app/Application.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/app/Trace.h"
#include "platform/core/Log.h"

#ifndef SORVIK_VERSION
// Used when the build does not define a version.
#define SORVIK_VERSION "0.0.0"
#endif

namespace engine {
namespace {
std::string gDataPath = ".";
bool gDataPathSet = false;
bool gQuit = false;
Application::UrlHandler gUrlHandler;

constexpr std::size_t kMaxUrlLength = 4096;

// Shows an address in a log line without letting it break the line.
std::string Printable(std::string_view s) {
    std::string out;
    // Shows at most 200 bytes, and the dots after them mark a shortened address.
    for (std::size_t i = 0; i < s.size() && i < 200; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    }
    if (s.size() > 200) {
        out += "...";
    }
    return out;
}

// Only s is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Starts the launcher detached (its own session, a grandchild that init reaps), without a
// shell: the address is one argument. A pipe closed by exec tells whether exec worked.
bool Launch(const std::string& program, const std::string& url, std::string& why) {
    const char* argv[] = {program.c_str(), url.c_str(), nullptr};
    int fds[2];
    // Close-on-exec is what makes the pipe a signal: a successful exec closes the last write end
    // and the parent reads end of file, while a failure sends errno through it.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        why = std::strerror(errno);
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        why = std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on: another thread may have held a lock at fork.
        close(fds[0]);
        setsid();
        // The second fork lets the middle process exit at once, so the parent waits just for that
        // one and not for as long as the browser runs.
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            const int devnull = open("/dev/null", O_RDWR);
            if (devnull >= 0) {
                dup2(devnull, STDIN_FILENO);
                // If the standard descriptors were closed, open may return one of 0 to 2, which
                // must then stay open.
                if (devnull > STDERR_FILENO) {
                    close(devnull);
                }
            }
            // Returns only on failure, so the lines below it are the error path.
            execvp(argv[0], const_cast<char* const*>(argv));
            const int err = errno;
            ssize_t unused = write(fds[1], &err, sizeof err);
            (void)unused;
            // _exit skips the exit handlers and stdio buffers copied from the parent, which would
            // otherwise run or be written twice.
            _exit(127);
        }
        if (grandchild < 0) {
            const int err = errno;
            ssize_t unused = write(fds[1], &err, sizeof err);
            (void)unused;
        }
        _exit(0);
    }
    // The parent's own write end has to go before the read, or end of file would never arrive and
    // a successful start would hang here.
    close(fds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    while ((n = read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    close(fds[0]);
    // A whole int means that fork or exec failed; zero bytes mean that the launcher started, not
    // that it managed to show the page.
    if (n == static_cast<ssize_t>(sizeof err)) {
        why = std::strerror(err);
        return false;
    }
    return true;
}

}  // namespace

const std::string& Application::persistentDataPath() {
    return gDataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    // Tested before the path is moved from, as its content cannot be relied on afterwards.
    gDataPathSet = !path.empty();
    gDataPath = gDataPathSet ? std::move(path) : std::string(".");
}
bool Application::HasPersistentDataPath() {
    return gDataPathSet;
}
std::string Application::version() {
    return SORVIK_VERSION;
}
std::string Application::identifier() {
    return "com.sorvik.game";
}

SystemLanguage Application::systemLanguage() {
    // POSIX order for messages; gettext's LANGUAGE list wins unless the locale is plain C.
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty is passed over like a missing one.
        if (const char* v = std::getenv(name); v && *v) {
            locale = v;
            break;
        }
    }
    if (locale.empty() || locale == "C" || locale == "POSIX" || StartsWithNoCase(locale, "c.")) {
        return SystemLanguage::Unknown;
    }
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        std::string_view rest = list;
        // Entries are tried from left to right and unknown ones are skipped: "xx:de" tests "xx",
        // then "de". If none is known, the locale chosen above decides.
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const SystemLanguage l = LanguageFromLocale(rest.substr(0, colon));
            if (l != SystemLanguage::Unknown) {
                return l;
            }
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    return LanguageFromLocale(locale);
}

bool Application::IsOpenableUrl(std::string_view url) {
    if (url.size() > kMaxUrlLength) {
        return false;
    }
    std::size_t start;
    if (StartsWithNoCase(url, "https://")) {
        start = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        start = 7;
    } else {
        return false;
    }
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f) {
            return false;  // spaces, controls and raw non-ASCII bytes
        }
    }
    const std::string_view authority = url.substr(start, url.find_first_of("/?#", start) - start);
    const std::size_t at = authority.rfind('@');
    const std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (hostPort.empty()) {
        return false;
    }
    const std::string_view host =
        hostPort.front() == '[' ? hostPort : hostPort.substr(0, hostPort.rfind(':'));
    return !host.empty();
}

void Application::SetUrlHandler(UrlHandler handler) {
    gUrlHandler = std::move(handler);
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("[Application] Refusing to open \"" + Printable(url) +
                     "\": only http and https addresses with a host are opened");
        return false;
    }
    const std::string address(url);
    // The handler comes before the headless test, so it receives addresses in headless runs too.
    if (gUrlHandler) {
        Trace::Event("urlOpened", {{"url", address}, {"launched", false}});
        gUrlHandler(address);
        return true;
    }
    if (isHeadless) {
        Trace::Event("urlOpened", {{"url", address}, {"launched", false}});
        Log::Info("[Application] Headless run: not opening " + address);
        return true;
    }
    std::string why;
    // A failed start returns before the trace event, so an event with launched true means that the
    // launcher did start.
    if (!Launch(urlLauncher, address, why)) {
        Log::Warning("[Application] Could not start " + urlLauncher + " to open " + address + ": " + why);
        return false;
    }
    Trace::Event("urlOpened", {{"url", address}, {"launched", true}});
    return true;
}

void Application::Quit() {
    gQuit = true;
}
bool Application::QuitRequested() {
    return gQuit;
}
void Application::ClearQuit() {
    gQuit = false;
}

}  // namespace engine
