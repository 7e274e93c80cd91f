// Mailed error reports against a real mail server on the loopback interface (aiosmtpd with
// STARTTLS and AUTH required, a throw-away certificate) and a real HTTP server for the probe.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/app/AppSettings.h"
#include "platform/app/Application.h"
#include "platform/app/SystemInfo.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "services/ErrorListener.h"
#include "tests/peers/services/NetPeers.h"

using engine::AppSettings;
using engine::World;

namespace {

const std::string kScripts = std::string(SORVIK_SOURCE_DIR) + "/tests/peers/services/";
// Serves as sender, recipient and login name, so the record of a mail must show it in all three
// places.
constexpr const char* kAddress = "reports@sorvik.test";
// The tests search the raw mail and the log messages for this text, so it must not occur there by
// chance.
constexpr const char* kPassword = "Kq7-mail-s3cret";

// Each character adds 6 bits, and a byte is taken off the top as soon as 8 are waiting. For "TWFu"
// the values are 19, 22, 5 and 46: after W there are 12 bits, 1238, and 1238 >> 4 is 77, 'M', with
// 4 bits left over; F and u then give 'a' and 'n'. Bits that never fill a byte are dropped at the
// end.
std::string Unbase64(const std::string& text) {
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        const auto at = kAlphabet.find(c);
        if (at == std::string::npos) continue;  // line breaks and padding
        // Bytes already written are shifted up and out of the unsigned value in time, which does
        // no harm: fewer than 8 waiting bits are still needed, and the mask cuts off the rest.
        bits = (bits << 6) | static_cast<unsigned>(at);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

struct Mail {
    std::map<std::string, std::string> headers;
    std::string body;  // decoded
};
// Splits the mail at the first blank line, which has to be there. Lines before it become headers,
// where a repeated name keeps its last value and a line without ": " is passed over. The rest is
// decoded as base64 whatever the headers say.
Mail Parse(const std::string& raw) {
    Mail m;
    const auto split = raw.find("\r\n\r\n");
    std::size_t at = 0;
    while (at < split) {
        const auto end = raw.find("\r\n", at);
        const std::string line = raw.substr(at, end - at);
        const auto colon = line.find(": ");
        if (colon != std::string::npos) m.headers[line.substr(0, colon)] = line.substr(colon + 2);
        // The last header line ends exactly at split, so this step moves past it and ends the
        // loop.
        at = end + 2;
    }
    m.body = Unbase64(raw.substr(split + 4));
    return m;
}

// Sets an environment variable for a while, and puts the old value back.
struct EnvScope {
    std::string name;
    // Empty means that the variable was not set, so the destructor removes it again instead of
    // leaving an empty value.
    std::optional<std::string> old;
    EnvScope(std::string n, const char* value) : name(std::move(n)) {
        // Copied into a string before the change below, because the pointer from getenv need not
        // survive setenv.
        if (const char* v = std::getenv(name.c_str())) old = v;
        if (value) ::setenv(name.c_str(), value, 1);
        else ::unsetenv(name.c_str());
    }
    ~EnvScope() {
        if (old) ::setenv(name.c_str(), old->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
};

// Every log message, with its stack trace.
struct Messages {
    struct Entry {
        std::string text, trace;
        engine::LogType type;
    };
    std::vector<Entry> all;
    // The callback holds this, so the destructor has to remove it before the object goes. The list
    // is declared first so that it exists when messages begin to arrive.
    std::uint64_t token = engine::Log::MessageReceived().Add(
        [this](const std::string& t, const std::string& s, engine::LogType k) { all.push_back({t, s, k}); });
    ~Messages() { engine::Log::MessageReceived().Remove(token); }
    bool Mention(const std::string& needle) const {
        for (const auto& e : all)
            if (e.text.find(needle) != std::string::npos) return true;
        return false;
    }
};

// One mail server and one HTTP server run for the suite. Tests raise log errors, let the
// ErrorListener react while frames run, and then read what the mail server recorded.
class ErrorReportPeerTest : public ::testing::Test {
protected:
    static inline std::unique_ptr<peers::Scratch> dir;
    static inline std::unique_ptr<peers::Peer> smtp, http;
    static inline std::string cert;
    static inline bool ready = false;

    static void SetUpTestSuite() {
        if (!peers::HavePython("aiosmtpd")) return;
        dir = std::make_unique<peers::Scratch>();
        cert = *dir / "cert.pem";
        if (!peers::MakeCertificate(cert, *dir / "key.pem")) return;
        smtp = std::make_unique<peers::Peer>(
            kScripts + "smtp_peer.py",
            std::vector<std::string>{cert, *dir / "key.pem", kAddress, kPassword, *dir / "mail.jsonl"});
        http = std::make_unique<peers::Peer>(kScripts + "http_peer.py",
                                             std::vector<std::string>{"ok", *dir / "http.jsonl"});
        ready = smtp->port && http->port;
    }
    static void TearDownTestSuite() {
        smtp.reset();
        http.reset();
        dir.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(ready) << "the mail peer did not start: scripts/setup installs python3-aiosmtpd and openssl";
        saved = AppSettings::Current();
        // The quiet period is counted in game time, so a time scale left behind by another test
        // would change its length.
        engine::Time::timeScale = 1.0f;
    }
    void TearDown() override { AppSettings::SetCurrent(saved); }

    // The settings of a correctly set up install, pointing at the peers.
    static AppSettings Settings() {
        AppSettings s;
        s.reportAddress = kAddress;
        s.smtpHost = "127.0.0.1";
        s.smtpPort = smtp->port;
        s.smtpPassword = kPassword;
        // Without this file the mail server's certificate is not accepted; the failure test clears
        // it for that purpose.
        s.caFile = cert;
        s.firstProbeUrl = "http://127.0.0.1:" + std::to_string(http->port) + "/";
        return s;
    }
    // Parses the mail server's log afresh on each call. A record can be a delivered mail or a
    // refused login, so the count covers both.
    static std::vector<nlohmann::json> Records() {
        std::vector<nlohmann::json> out;
        for (const auto& l : peers::Lines(*dir / "mail.jsonl")) out.push_back(nlohmann::json::parse(l));
        return out;
    }
    ErrorListener* Listener() {
        auto* l = engine::GameObject::Create("Network Services")->AddComponent<ErrorListener>();
        l->connectTimeout = 1.0f;
        l->transferTimeout = 5.0f;
        return l;
    }
    // Game time without waiting: what the quiet period counts.
    static void Advance(World& world, float seconds) {
        // Steps of 0.25 s are exact in binary, so no rounding adds a frame: 29 s is 116 frames.
        for (float t = 0; t < seconds; t += 0.25f) world.Frame(0.25f);
    }

    AppSettings saved;
};

}  // namespace

TEST_F(ErrorReportPeerTest, TheFirstMessageOfAFrameIsMailedOnceWithVersionDeviceSystemAndLanguage) {
    AppSettings::SetCurrent(Settings());
    // LC_ALL is what should make the report say German. LANGUAGE is removed so that the machine's
    // own preference list has no part in it.
    const EnvScope locale("LC_ALL", "de_DE.UTF-8"), languages("LANGUAGE", nullptr);
    World world;
    // Has to listen before the first error, because the expected body takes its stack trace from
    // the first entry.
    Messages log;
    ErrorListener* listener = Listener();
    const std::size_t before = Records().size();

    // The literal is split because a hex escape takes every hex digit that follows: the b and e of
    // "berf" would otherwise become part of \xBC. The umlauts check that UTF-8 text survives the
    // mail.
    const std::string first = "Texture atlas full: 4097 > 4096 (Kachel \xC3\xBC" "berf\xC3\xBC" "llt)";
    engine::Log::Error(first);
    engine::Log::Warning("a second message in the same frame");
    // The listener stops itself during the first log call, before any frame has run, and that is
    // why the second message is not mailed.
    ASSERT_TRUE(listener->stop);
    ASSERT_TRUE(peers::RunUntil(world, [&] { return Records().size() > before; }, 10.0));
    peers::RunUntil(world, [] { return false; }, 0.5);  // nothing else follows

    const auto records = Records();
    ASSERT_EQ(records.size(), before + 1);
    const auto& r = records.back();
    EXPECT_EQ(r["from"], kAddress);
    EXPECT_EQ(r["to"], nlohmann::json::array({kAddress}));
    EXPECT_EQ(r["login"], kAddress);  // no separate user: the address logs in
    EXPECT_TRUE(r["tls"]);
    const std::string raw = r["data"];
    const Mail mail = Parse(raw);
    EXPECT_EQ(mail.headers.at("Subject"), "Sorvik_V3");
    EXPECT_EQ(mail.headers.at("From"), kAddress);
    EXPECT_EQ(mail.headers.at("To"), kAddress);
    EXPECT_EQ(mail.headers.at("Content-Type"), "text/plain; charset=utf-8");
    ASSERT_FALSE(log.all.empty());
    const std::string expected = "Version: " + engine::Application::version() + "\nError: " + first + "\n\n" +
                                 log.all.front().trace + "\n\nDeviceModel: " + engine::SystemInfo::deviceModel() +
                                 "\nOperatingSystem: " + engine::SystemInfo::operatingSystem() +
                                 "\nSystemLanguage: German";
    // Compares the whole body, so an extra message or a changed layout fails as well.
    EXPECT_EQ(mail.body, expected);
    EXPECT_FALSE(log.all.front().trace.empty());  // errors carry where they came from
    // The raw search covers the headers. It could not find the password inside the base64 body,
    // but the exact comparison above covers that.
    EXPECT_EQ(raw.find(kPassword), std::string::npos);
    EXPECT_FALSE(log.Mention(kPassword));
}

TEST_F(ErrorReportPeerTest, AFailedTransferIsLoggedWithoutThePasswordAndListeningResumesAfterTheQuietPeriod) {
    struct Case {
        const char* name;
        std::string password;
        bool trustTestCa;
        const char* reason;      // in the warning
        bool serverRefusedLogin;  // the server saw a login and turned it down
    };
    const Case cases[] = {
        {"wrong password", "not-the-password", true, "Login denied", true},
        {"certificate not trusted", kPassword, false, "certificate", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings s = Settings();
        s.smtpPassword = c.password;
        // With no CA file the TLS handshake fails before any login, so the server has nothing to
        // record for this case.
        if (!c.trustTestCa) s.caFile.clear();
        AppSettings::SetCurrent(s);
        World world;
        Messages log;
        ErrorListener* listener = Listener();
        const std::size_t before = Records().size();

        engine::Log::Error("Shader failed to compile");
        // The transfer fails some frames after the error was logged, so the test waits for the
        // warning that reports it.
        ASSERT_TRUE(peers::RunUntil(world, [&] { return log.Mention("could not be mailed"); }, 10.0));
        bool named = false;
        for (const auto& e : log.all) {
            if (e.text.find("could not be mailed") == std::string::npos) continue;
            EXPECT_EQ(e.type, engine::LogType::Warning);
            named = e.text.find(c.reason) != std::string::npos;
            // Looks for the password used in this case, which is not always the one the server
            // expects.
            EXPECT_EQ(e.text.find(c.password), std::string::npos) << e.text;
        }
        EXPECT_TRUE(named) << "the warning should say why";
        const auto records = Records();
        // A refused login leaves one record, and a rejected certificate leaves none.
        EXPECT_EQ(records.size() - before, c.serverRefusedLogin ? 1u : 0u);
        if (c.serverRefusedLogin) {
            EXPECT_EQ(records.back()["refused"], kAddress);
        }

        // Quiet for 30 s of game time, then the next message is tried again.
        Advance(world, 29.0f);
        // 29 s is still inside the 30 s. The further 1.5 s below go past the end, to 30.5 s.
        EXPECT_TRUE(listener->stop);
        // Also shows that a dropped message does not start the wait again; if it did, the listener
        // would still be stopped 1.5 s later.
        engine::Log::Error("dropped during the quiet period");
        Advance(world, 1.5f);
        EXPECT_FALSE(listener->stop);
        engine::Log::Error("Shader failed to compile again");
        EXPECT_TRUE(listener->stop);
        // rfind with position 0 matches only at the start, so this is a prefix test: the report
        // begins with the new message and not with the dropped one.
        EXPECT_EQ(listener->error_text.rfind("Shader failed to compile again", 0), 0u);
    }
}

TEST_F(ErrorReportPeerTest, OfflineAtReportTimeNoMailIsSent) {
    AppSettings s = Settings();
    // Relies on nothing listening on port 1 of the loopback interface, so the probe is refused.
    // The mail settings stay correct, which leaves the probe as the only reason for no mail.
    s.firstProbeUrl = "http://127.0.0.1:1/";
    AppSettings::SetCurrent(s);
    World world;
    ErrorListener* listener = Listener();
    const std::size_t before = Records().size();
    engine::Log::Error("lost while offline");
    // There is no event to wait for when nothing is sent, so the test gives a wrong mail one
    // second to show up.
    peers::RunUntil(world, [] { return false; }, 1.0);
    EXPECT_EQ(Records().size(), before);
    // The quiet period applies even though no mail went out, and it ends after the same 30 s.
    EXPECT_TRUE(listener->stop);
    Advance(world, 31.0f);
    EXPECT_FALSE(listener->stop);
}
