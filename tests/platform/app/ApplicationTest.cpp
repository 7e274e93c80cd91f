// Application services: the system language, opening addresses, machine facts.
#include "platform/app/Application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/app/SystemInfo.h"
#include "platform/app/SystemLanguage.h"
#include "platform/app/Trace.h"
#include "tests/platform/app/TestDir.h"

namespace {

using namespace engine;
using testing_support::LogCapture;
using testing_support::ReadAll;
using testing_support::TestDir;
using testing_support::WriteAll;

// Covers the spellings a locale can take: either case, hyphen or underscore, and an encoding or
// modifier that is ignored. For Chinese the region chooses the script: CN gives simplified, TW and
// HK traditional, and none the plain name. A valid locale without a match, such as hy_AM, gives
// Unknown just as C does.
TEST(SystemLanguageTest, LocaleNamesMapToTheGamesNames) {
    const struct {
        const char* locale;
        const char* name;
    } cases[] = {
        {"en_US.UTF-8", "English"},
        {"ru_RU.UTF-8", "Russian"},
        {"RU", "Russian"},
        {"de-AT", "German"},
        {"pt_BR.ISO-8859-1", "Portuguese"},
        {"uk_UA.UTF-8", "Ukrainian"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh_HK.Big5", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"sr_RS@latin", "SerboCroatian"},
        {"hr_HR", "SerboCroatian"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"iw_IL", "Hebrew"},
        {"hy_AM.UTF-8", "Unknown"},
        {"C", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"e", "Unknown"},
        {"@euro", "Unknown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageName(LanguageFromLocale(c.locale)), c.name) << c.locale;
    }
}

// Sets the locale variables for one case and puts the old values back.
class LocaleEnv {
public:
    // Copies the values, since the pointers from getenv may not outlive later changes. Variables
    // that are not set leave no entry.
    LocaleEnv() {
        for (auto* n : kNames) {
            if (const char* v = std::getenv(n)) {
                saved.emplace_back(n, v);
            }
        }
    }
    // Clears all four before restoring, so a variable that was unset at the start ends unset even
    // if a case has set it.
    ~LocaleEnv() {
        for (auto* n : kNames) {
            ::unsetenv(n);
        }
        for (auto& [n, v] : saved) {
            ::setenv(n.c_str(), v.c_str(), 1);
        }
    }
    // A null argument removes the variable and an empty string sets it to empty, which are
    // separate cases below. All four are written on each call, so nothing is left over from the
    // case before.
    void Set(const char* language, const char* all, const char* messages, const char* lang) {
        const char* values[] = {language, all, messages, lang};
        for (int i = 0; i < 4; ++i) {
            if (values[i]) {
                ::setenv(kNames[i], values[i], 1);
            } else {
                ::unsetenv(kNames[i]);
            }
        }
    }

private:
    // Same order as the parameters of Set, which pairs names and values by index.
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::string>> saved;
};

// LC_ALL goes before LC_MESSAGES, and that before LANG. The LANGUAGE list overrides the language
// they give, but only when they name a real locale: with LC_ALL set to C, or with no locale at
// all, "de" in the list is not used.
TEST(SystemLanguageTest, EnvironmentPrecedence) {
    const struct {
        const char *language, *all, *messages, *lang, *expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, "ru_RU.UTF-8", "Russian"},
        {nullptr, nullptr, "fr_FR.UTF-8", "ru_RU.UTF-8", "French"},
        {nullptr, "es_ES.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "Spanish"},
        {"xx:de:en", nullptr, nullptr, "ru_RU.UTF-8", "German"},  // the first known entry of the list
        {"de", "C", nullptr, "ru_RU.UTF-8", "Unknown"},           // a C locale ignores the list
        {"de", nullptr, nullptr, nullptr, "Unknown"},
        {nullptr, nullptr, nullptr, nullptr, "Unknown"},
        {nullptr, "", nullptr, "it_IT", "Italian"},  // empty variables do not count
    };
    // Lives outside the loop, so the caller's variables come back once, after the last case or an
    // early exit.
    LocaleEnv env;
    for (const auto& c : cases) {
        env.Set(c.language, c.all, c.messages, c.lang);
        // Null values are printed as "-", because streaming a null char pointer is undefined.
        EXPECT_EQ(LanguageName(Application::systemLanguage()), c.expected)
            << (c.language ? c.language : "-") << " " << (c.all ? c.all : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

// Headless mode, launcher and handler are static state of Application, so each test here hands
// them back as it found them, with no handler set.
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        wasHeadless = Application::isHeadless;
        launcher = Application::urlLauncher;
    }
    void TearDown() override {
        // The handler set by a test captures that test's locals by reference and must not outlive
        // it.
        Application::SetUrlHandler(nullptr);
        Application::isHeadless = wasHeadless;
        Application::urlLauncher = launcher;
    }
    bool wasHeadless = true;
    std::string launcher;
};

TEST_F(OpenUrlTest, OnlyHttpAndHttpsAddressesAreHandedOn) {
    const struct {
        // A std::string and not a char pointer, so that one case can hold a NUL byte: its explicit
        // length keeps the byte that would otherwise end the text.
        std::string url;
        bool accepted;
    } cases[] = {
        {"https://sorvik.example/privacy", true},
        {"http://example.com/", true},
        {"HTTPS://Example.COM/a?b=c&d=%20e#top", true},
        {"https://user@example.com:8443/x", true},
        {"http://[::1]:8080/", true},
        {"https://example.com/?q=$(touch${IFS}x);`id`'\"", true},  // odd, but harmless without a shell
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com/", false},
        {"sorvik://open", false},
        {"https:example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@/x", false},
        {"https://:80/", false},
        {" https://example.com", false},
        {"-https://example.com", false},
        {"https://exa mple.com/", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\tx", false},
        {std::string("https://example.com/\0x", 21), false},
        {"https://пример.рф/", false},  // raw non-ASCII must come percent-encoded
        {"https://example.com/" + std::string(5000, 'a'), false},
        {"", false},
    };
    std::vector<std::string> opened;
    // With a handler set, accepted addresses go to it, so the table starts no program.
    Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    for (const auto& c : cases) {
        opened.clear();
        LogCapture log;
        EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << c.url;
        // The check and the opening must agree, so that code asking first gets the same answer.
        EXPECT_EQ(Application::IsOpenableUrl(c.url), c.accepted) << c.url;
        if (c.accepted) {
            // The address is handed on unchanged: the upper-case scheme and host of the third case
            // arrive as written.
            EXPECT_EQ(opened, std::vector<std::string>{c.url});
            EXPECT_EQ(log.Problems(""), 0);
        } else {
            EXPECT_TRUE(opened.empty()) << c.url;
            // Each refused address is reported exactly once.
            EXPECT_EQ(log.Problems("Refusing to open"), 1) << c.url;
        }
    }
}

// The launcher runs as its own process and may finish after OpenURL returns, so the file is polled
// 500 times, 10 ms apart: about 5 s before giving up.
bool WaitForFile(const std::string& path) {
    for (int i = 0; i < 500; ++i) {
        if (::access(path.c_str(), F_OK) == 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The real path: a launcher program gets the address as its one argument, with nothing
// interpreted on the way (a shell would run the $(...) and the `...`).
TEST_F(OpenUrlTest, LauncherGetsTheAddressAsOneArgumentWithoutAShell) {
    TestDir dir;
    const std::string out = dir / "argv.txt";
    const std::string script = dir / "launcher";
    // Prints the argument count and then each argument, all followed by a bar. It writes to a
    // temporary name and renames it, because WaitForFile checks only that the file exists and
    // could otherwise read it half written.
    WriteAll(script, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + out + ".tmp' && mv '" + out + ".tmp' '" +
                         out + "'\n");
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    // This file would appear only if something ran the commands embedded in the address. A shell
    // expands ${IFS} to whitespace, so the address needs no literal space.
    const std::string pwned = dir / "pwned";
    const std::string url =
        "https://example.com/?a=$(touch${IFS}" + pwned + ")&b=`touch${IFS}" + pwned + "`;x'\"";

    // The launcher is used only outside headless mode; TearDown restores both settings.
    Application::isHeadless = false;
    Application::urlLauncher = script;
    ASSERT_TRUE(Application::OpenURL(url));
    ASSERT_TRUE(WaitForFile(out));
    // The leading 1 is the argument count: a split address would give a higher number and more
    // bars.
    EXPECT_EQ(ReadAll(out), "1|" + url + "|");
    EXPECT_NE(::access(pwned.c_str(), F_OK), 0);
}

TEST_F(OpenUrlTest, MissingLauncherOrHeadlessRunLaunchesNothing) {
    Application::isHeadless = false;
    Application::urlLauncher = "/nonexistent/sorvik-launcher";
    {
        // Its own scope ends this capture before the next one starts, so the failure here is not
        // counted below.
        LogCapture log;
        // A launcher that cannot be started makes the call return false, though the address itself
        // is acceptable.
        EXPECT_FALSE(Application::OpenURL("https://example.com/"));
        EXPECT_EQ(log.Problems("Could not start /nonexistent/sorvik-launcher"), 1);
    }
    // Headless: the same launcher is never tried; the address is only logged and traced.
    Application::isHeadless = true;
    TestDir dir;
    ASSERT_TRUE(Trace::Open(dir / "trace.jsonl"));
    LogCapture log;
    // Headless still returns true: the result says the address was accepted, while the trace
    // records that nothing was launched.
    EXPECT_TRUE(Application::OpenURL("https://example.com/"));
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    // Closed before the file is read, so that the whole trace is on disk.
    Trace::Close();
    // The one problem is the refused file address. The note about not opening the other one does
    // not count as a problem.
    EXPECT_EQ(log.Problems(""), 1);
    EXPECT_TRUE(log.Mentions("not opening https://example.com/"));
    const std::string trace = ReadAll(dir / "trace.jsonl");
    EXPECT_NE(trace.find(R"("event":"urlOpened","url":"https://example.com/","launched":false)"),
              std::string::npos)
        << trace;
    // A refused address never reaches the trace.
    EXPECT_EQ(trace.find("passwd"), std::string::npos);
}

// Reads triples of name, number and unit. Lines without a unit would throw this out of step, but
// MemTotal is the first line on Linux and is found before any of them. Without a match the result
// is empty and the caller skips its comparison.
std::optional<long> MemTotalMb() {
    std::istringstream in(ReadAll("/proc/meminfo"));
    std::string name;
    long kb = 0;
    std::string unit;
    while (in >> name >> kb >> unit) {
        if (name == "MemTotal:") {
            return kb / 1024;
        }
    }
    return std::nullopt;
}

TEST(SystemInfoTest, MachineFacts) {
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    EXPECT_NE(SystemInfo::operatingSystem().find("Linux"), std::string::npos)
        << SystemInfo::operatingSystem();
    const char* saved = std::getenv("SORVIK_SYSTEM_MEMORY_MB");
    // A copy, since the setenv calls below may invalidate the pointer. saved itself is only tested
    // for null afterwards.
    const std::string keep = saved ? saved : "";
    ::unsetenv("SORVIK_SYSTEM_MEMORY_MB");
    // Measured with the variable removed, as the baseline for the cases that fall back to the real
    // size.
    const int real = SystemInfo::systemMemorySize();
    if (auto total = MemTotalMb()) {
        // Allows 2 percent plus 1 MB: for a total of 8000 MB the two may differ by 161.
        EXPECT_NEAR(real, *total, static_cast<double>(*total) / 50 + 1);
    }
    EXPECT_GT(real, 0);

    // The stand-in for device tiers, and what a bad one does.
    const struct {
        const char* env;
        int override;
        int expected;  // 0: the real size
        bool warned;
    } cases[] = {
        {"3500", 0, 3500, false}, {"3501", 0, 3501, false},    {"lots", 0, 0, true},
        {"-5", 0, 0, true},       {"2000", 7600, 7600, false},
    };
    for (const auto& c : cases) {
        ::setenv("SORVIK_SYSTEM_MEMORY_MB", c.env, 1);
        SystemInfo::systemMemorySizeOverride = c.override;
        // Made anew for each case, so that a warning from an earlier value is not counted again.
        LogCapture log;
        EXPECT_EQ(SystemInfo::systemMemorySize(), c.expected ? c.expected : real) << c.env;
        EXPECT_EQ(log.Problems("SORVIK_SYSTEM_MEMORY_MB"), c.warned ? 1 : 0) << c.env;
    }
    // The override is static, so it is switched off again for later tests.
    SystemInfo::systemMemorySizeOverride = 0;
    if (saved) {
        ::setenv("SORVIK_SYSTEM_MEMORY_MB", keep.c_str(), 1);
    } else {
        ::unsetenv("SORVIK_SYSTEM_MEMORY_MB");
    }
}

}  // namespace
