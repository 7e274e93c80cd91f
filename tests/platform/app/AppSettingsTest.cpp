// The settings file: defaults, every field, broken fields and files, and the password.
#include "platform/app/AppSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/app/Application.h"

#include "tests/platform/app/TestDir.h"

namespace {

using engine::AppSettings;
using testing_support::LogCapture;
using testing_support::ReadAll;
using testing_support::TestDir;
using testing_support::WriteAll;
namespace fs = std::filesystem;

// Keeps the password variable out of the way of each test, and puts it back afterwards.
class AppSettingsTest : public ::testing::Test {
protected:
    // Runs before each test body. The old value is copied into a string because the pointer from
    // getenv may not outlive the unsetenv that follows.
    void SetUp() override {
        if (const char* v = std::getenv(kVar)) {
            saved = v;
        }
        ::unsetenv(kVar);
    }
    // Also runs when an ASSERT has ended a test early, so a value set by a test body, as
    // EveryFieldIsRead does, does not reach the next test. A variable that was not set before is
    // removed again instead of being left as an empty string.
    void TearDown() override {
        if (saved) {
            ::setenv(kVar, saved->c_str(), 1);
        } else {
            ::unsetenv(kVar);
        }
    }
    // The path lies in the same folder that the tests pass to AppSettings::Load, so what is
    // written here is what Load reads.
    std::string File() const { return dir / std::string(AppSettings::kFileName); }
    // Writes the text, narrows the mode to owner read and write, then loads. The mode has to be
    // set before the load: with a permissive umask a file holding a password would add the chmod
    // warning, and tests that expect an exact number of problems would fail.
    AppSettings LoadText(const std::string& text) {
        WriteAll(File(), text);
        // As a file holding a password should be; the test below tries the other modes.
        std::filesystem::permissions(
            File(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        return AppSettings::Load(dir.path.string());
    }
    // Must be the name that AppSettings reads, since EveryFieldIsRead sets it to check that the
    // environment wins.
    static constexpr const char* kVar = "SORVIK_SMTP_PASSWORD";
    // Empty when the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> saved;
    TestDir dir;
};

// Compares field by field. A field added to AppSettings has to be added here too, or the fallback
// tests will pass whatever value it takes.
bool SameAs(const AppSettings& a, const AppSettings& b) {
    return a.reportAddress == b.reportAddress && a.smtpHost == b.smtpHost && a.smtpPort == b.smtpPort &&
           a.smtpUser == b.smtpUser && a.smtpPassword == b.smtpPassword &&
           a.firstProbeUrl == b.firstProbeUrl && a.secondProbeUrl == b.secondProbeUrl &&
           a.storePageUrl == b.storePageUrl && a.promotedStorePageUrl == b.promotedStorePageUrl &&
           a.privacyPageUrl == b.privacyPageUrl && a.reportIgnore == b.reportIgnore && a.caFile == b.caFile &&
           a.analyticsUrl == b.analyticsUrl;
}

TEST_F(AppSettingsTest, MissingFileGivesDefaultsQuietly) {
    LogCapture log;
    const AppSettings s = AppSettings::Load(dir.path.string());
    EXPECT_TRUE(SameAs(s, AppSettings{}));
    // Checked as a number as well, because the comparison above takes both sides from the same
    // defaults and would not notice a changed one.
    EXPECT_EQ(s.smtpPort, 587);
    // Nothing is probed or mailed until an install names where.
    EXPECT_TRUE(s.firstProbeUrl.empty());
    EXPECT_TRUE(s.secondProbeUrl.empty());
    EXPECT_TRUE(s.reportAddress.empty());
    EXPECT_TRUE(s.analyticsUrl.empty());
    EXPECT_EQ(log.Problems(""), 0);
}

TEST_F(AppSettingsTest, EveryFieldIsRead) {
    LogCapture log;
    // In a raw string both backslashes reach the file, and JSON reads each pair as one. The second
    // pattern therefore arrives as \[Audio\], the same text as the ordinary C++ literal compared
    // below.
    const AppSettings s = LoadText(R"({
        "reportAddress": "errors@sorvik.example",
        "smtpHost": "mail.sorvik.example",
        "smtpPort": 2525,
        "smtpUser": "mailer",
        "smtpPassword": "from the file",
        "firstProbeUrl": "http://probe.sorvik.example/",
        "secondProbeUrl": "https://probe.sorvik.example/",
        "storePageUrl": "https://store.sorvik.example/app",
        "promotedStorePageUrl": "https://store.sorvik.example/app?id=other",
        "privacyPageUrl": "https://sorvik.example/privacy.html",
        "reportIgnore": ["^Shader warning", "\\[Audio\\]"],
        "caFile": "/etc/sorvik/mail-ca.pem",
        "analyticsUrl": "https://collect.sorvik.example/events"
    })");
    EXPECT_EQ(log.Problems(""), 0);
    EXPECT_EQ(s.reportAddress, "errors@sorvik.example");
    EXPECT_EQ(s.smtpHost, "mail.sorvik.example");
    EXPECT_EQ(s.smtpPort, 2525);
    EXPECT_EQ(s.SmtpUser(), "mailer");
    EXPECT_EQ(s.smtpPassword, "from the file");
    EXPECT_EQ(s.firstProbeUrl, "http://probe.sorvik.example/");
    EXPECT_EQ(s.secondProbeUrl, "https://probe.sorvik.example/");
    // The store address has no query yet, so the id is joined with a question mark.
    // HelpersForUserAndStorePage covers an address that already has one.
    EXPECT_EQ(s.StorePageFor("com.sorvik.game"), "https://store.sorvik.example/app?id=com.sorvik.game");
    EXPECT_EQ(s.promotedStorePageUrl, "https://store.sorvik.example/app?id=other");
    EXPECT_EQ(s.privacyPageUrl, "https://sorvik.example/privacy.html");
    EXPECT_EQ(s.reportIgnore, (std::vector<std::string>{"^Shader warning", "\\[Audio\\]"}));
    EXPECT_EQ(s.caFile, "/etc/sorvik/mail-ca.pem");
    EXPECT_EQ(s.analyticsUrl, "https://collect.sorvik.example/events");

    // The environment wins over the file for the password.
    ::setenv(kVar, "from the environment", 1);
    // The file is unchanged and still holds its own password, so the different result can only
    // come from the variable.
    EXPECT_EQ(AppSettings::Load(dir.path.string()).smtpPassword, "from the environment");
}

// Writes the file directly, as LoadText would reset the mode under test. A readable file only
// brings a warning: its password is still used.
TEST_F(AppSettingsTest, PasswordInAFileOthersCanReadIsPointedOut) {
    const struct {
        const char* json;
        fs::perms mode;
        int warnings;
    } cases[] = {
        {R"({"smtpPassword": "p"})", fs::perms::owner_read | fs::perms::owner_write, 0},
        {R"({"smtpPassword": "p"})", fs::perms::owner_read | fs::perms::group_read, 1},
        {R"({"smtpPassword": "p"})", fs::perms::owner_read | fs::perms::others_read, 1},
        {R"({"smtpPort": 25})", fs::perms::owner_read | fs::perms::others_read, 0},  // nothing secret in it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        WriteAll(File(), c.json);
        // Comes after the write, because three of the four modes lack the owner's write bit.
        fs::permissions(File(), c.mode);
        LogCapture log;
        const AppSettings s = AppSettings::Load(dir.path.string());
        // The first count shows that the warning names the remedy, the second that nothing else
        // was reported beside it.
        EXPECT_EQ(log.Problems("chmod 600"), c.warnings);
        EXPECT_EQ(log.Problems(""), c.warnings);
        EXPECT_EQ(s.smtpPassword, std::string(c.json).find("smtpPassword") != std::string::npos ? "p" : "");
        // Searched with its quotes, since a bare p would also match ordinary words in the message
        // or the path.
        EXPECT_FALSE(log.Mentions("\"p\""));
        // Gives the owner write permission again so that the next row can overwrite the same file.
        fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(AppSettingsTest, HelpersForUserAndStorePage) {
    AppSettings s;
    s.reportAddress = "errors@sorvik.example";
    EXPECT_EQ(s.SmtpUser(), "errors@sorvik.example");  // no user of its own: the report address
    s.storePageUrl = "https://store.sorvik.example/details?lang=en";
    EXPECT_EQ(s.StorePageFor("com.sorvik.game"),
              "https://store.sorvik.example/details?lang=en&id=com.sorvik.game");
    // The package name is percent-encoded: the space becomes %20 and the ampersand %26, so it
    // stays one value and cannot begin another query parameter.
    EXPECT_EQ(s.StorePageFor("a b&c"), "https://store.sorvik.example/details?lang=en&id=a%20b%26c");
}

// A bad field is named with the file and the reason, falls back alone, and the file stays as it was.
TEST_F(AppSettingsTest, BrokenFieldFallsBackAlone) {
    // Both ends of the port range are tried, 0 and 70000, and a quoted "587" is refused, not
    // converted. The javascript row needs the j delimiter because its text contains a closing
    // parenthesis followed by a quote, which would end a plain raw string.
    const struct {
        const char* json;
        const char* field;
        const char* reason;
    } cases[] = {
        {R"({"smtpPort": "587"})", "smtpPort", "whole number"},
        {R"({"smtpPort": 70000})", "smtpPort", "whole number"},
        {R"({"smtpPort": 0})", "smtpPort", "whole number"},
        {R"({"smtpPort": 25.5})", "smtpPort", "whole number"},
        {R"({"reportAddress": "nobody"})", "reportAddress", "mail address"},
        {R"({"reportAddress": "a@b@c"})", "reportAddress", "mail address"},
        {R"({"reportAddress": 12})", "reportAddress", "expected a string"},
        {R"({"smtpHost": "mail server"})", "smtpHost", "host name"},
        {R"({"firstProbeUrl": "ftp://probe.sorvik.example/"})", "firstProbeUrl", "http or https"},
        {R"j({"privacyPageUrl": "javascript:alert(1)"})j", "privacyPageUrl", "http or https"},
        {R"({"storePageUrl": null})", "storePageUrl", "expected a string"},
        {R"({"smtpPasword": "typo"})", "smtpPasword", "unknown field"},
        {R"({"reportIgnore": "^Shader"})", "reportIgnore", "list of strings"},
        {R"({"reportIgnore": ["^Shader", 3]})", "reportIgnore", "entry 2 is not a non-empty string"},
        {R"({"caFile": "/tmp/ca\n.pem"})", "caFile", "file path"},
        {R"({"analyticsUrl": "collector"})", "analyticsUrl", "http or https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A good field beside the bad one is kept.
        std::string text = c.json;
        // Position 1 is just after the opening brace, so {"smtpPort": 0} becomes {"smtpHost":
        // "mail.sorvik.example", "smtpPort": 0}.
        text.insert(1, R"("smtpHost": "mail.sorvik.example", )");
        // This row already has a smtpHost, and a second one would make the key a duplicate, so it
        // is loaded as written.
        if (std::string(c.field) == "smtpHost") {
            text = c.json;
        }
        LogCapture log;
        const AppSettings s = LoadText(text);
        // Fatal on failure, because the next line takes the last message and there must be one.
        ASSERT_EQ(log.Problems(""), 1);
        const std::string& line = log.messages.back().text;
        EXPECT_NE(line.find(File()), std::string::npos) << line;
        EXPECT_NE(line.find(std::string("\"") + c.field + "\""), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        // Built from the defaults plus what should survive, so the comparison also catches a bad
        // field that disturbs another one.
        AppSettings expected;
        if (std::string(c.field) != "smtpHost") {
            expected.smtpHost = "mail.sorvik.example";
        }
        // Entries are counted from one in the message: the 3 at index 1 is entry 2. A value that
        // is no list at all leaves the default instead.
        if (std::string(c.reason).find("entry 2") == 0) {
            expected.reportIgnore = {"^Shader"};  // the good entries stay
        }
        EXPECT_TRUE(SameAs(s, expected));
        EXPECT_EQ(ReadAll(File()), text);
    }
}

// Unlike a single bad field, a file that cannot be parsed gives up everything: the first row has a
// well-formed port 2525 before the break, yet the result is all defaults.
TEST_F(AppSettingsTest, BrokenFileGivesDefaultsAndKeepsThePasswordOutOfTheLog) {
    const struct {
        const char* text;
        const char* where;
    } cases[] = {
        {"{\"smtpPort\": 2525,\n \"smtpPassword\": \"hunter2-secret", "line 2"},  // unterminated string
        {"{\"smtpPassword\": \"hunter2-secret\" \"smtpPort\": 1}", "line 1"},
        {"{\"smtpPassword\": hunter2-secret}", "line 1"},
        {"[\"hunter2-secret\"]", "expected a JSON object"},
        // A number beyond a double is the parser's other refusal: it took every start down.
        {"{\"smtpPort\": 1e999, \"smtpPassword\": \"hunter2-secret\"}", "a number too large to read"},
        {"{\"smtpPassword\": \"hunter2-secret\", \"reportIgnore\": [-1e400]}", "a number too large to read"},
        {"", "line 1"},
        {"\xff\xfe{}", "line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        const AppSettings s = LoadText(c.text);
        EXPECT_TRUE(SameAs(s, AppSettings{}));
        ASSERT_EQ(log.Problems(File()), 1);
        EXPECT_TRUE(log.Mentions(c.where));
        // Only the start of the password is searched for, so a message quoting a cut-off piece of
        // it fails too.
        EXPECT_FALSE(log.Mentions("hunter2"));
        EXPECT_EQ(ReadAll(File()), c.text);
    }
}

// An unknown key is shown short and escaped: it can be anything a person typed, a password put in
// the wrong place or text made to look like more log lines. Its value is never shown.
TEST_F(AppSettingsTest, UnknownKeysAreLoggedShortAndEscapedAndTheirValuesNever) {
    const struct {
        std::string key;
        // At most 24 characters of the key are shown before the dots: "correct horse battery st"
        // is exactly 24 long.
        std::string shown;  // how the line quotes it
    } cases[] = {
        {"smtpPasword", "\"smtpPasword\""},
        {"x\n[error] forged", "\"x\\n[error] forged\""},
        {"quote\"and\\slash\t\x01", "\"quote\\\"and\\\\slash\\t\\x01\""},
        {"correct horse battery staple 1234", "\"correct horse battery st...\""},
        {std::string(5000, 'k'), "\"" + std::string(24, 'k') + "...\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::string escaped;
        // Turns the key into valid JSON. Raw control characters are not allowed inside a JSON
        // string, so without this the whole file would be refused and the unknown key never
        // reached.
        for (const char ch : c.key) {
            if (ch == '"' || ch == '\\') escaped += '\\';
            if (ch == '\n') { escaped += "\\n"; continue; }
            if (ch == '\t') { escaped += "\\t"; continue; }
            if (ch == '\x01') { escaped += "\\u0001"; continue; }
            escaped += ch;
        }
        LogCapture log;
        const AppSettings s = LoadText("{\"" + escaped + "\": \"the-value-secret\", \"smtpPort\": 2525}");
        EXPECT_EQ(s.smtpPort, 2525);  // the other fields are still read
        ASSERT_EQ(log.Problems("unknown field"), 1);
        const std::string& line = log.messages.back().text;
        EXPECT_NE(line.find(c.shown), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        // The allowance of 80 characters beyond the path is what the key of 5000 letters would
        // break if it were logged in full.
        EXPECT_LT(line.size(), File().size() + 80) << line;
        EXPECT_FALSE(log.Mentions("the-value-secret"));
    }
}

// The data folder and the current settings are shared by the whole process. Reload must follow the
// change of folder to pick up port 465, and SetCurrent then replaces those settings while the file
// still says 465.
TEST_F(AppSettingsTest, CurrentFollowsTheDataFolder) {
    WriteAll(File(), R"({"smtpPort": 465})");
    const std::string before = engine::Application::persistentDataPath();
    const bool had = engine::Application::HasPersistentDataPath();
    engine::Application::SetPersistentDataPath(dir.path.string());
    AppSettings::Reload();
    EXPECT_EQ(AppSettings::Current().smtpPort, 465);
    AppSettings::SetCurrent(AppSettings{});
    EXPECT_EQ(AppSettings::Current().smtpPort, 587);
    // Reached even when a check above fails, since EXPECT does not leave the test, so later tests
    // do not inherit this temporary folder.
    engine::Application::SetPersistentDataPath(had ? before : std::string());
}

}  // namespace
