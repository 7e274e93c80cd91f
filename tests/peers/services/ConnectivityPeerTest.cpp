// The network client and the connectivity check against real HTTP and HTTPS servers on the
// loopback interface: answers, refusals, certificates and a server that never answers.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/app/AppSettings.h"
#include "platform/app/Application.h"
#include "platform/net/NetClient.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/CheckConnect.h"
#include "tests/peers/services/NetPeers.h"

using engine::AppSettings;
using engine::NetClient;
using engine::NetOptions;
using engine::NetResult;
using engine::World;

namespace {

const std::string kScripts = std::string(SORVIK_SOURCE_DIR) + "/tests/peers/services/";

// A port nobody listens on: bound, read and let go.
int ClosedPort() {
    // The port in the zeroed address is 0, which asks the system to pick a free one.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // getsockname reads n as the room available and overwrites the address, so afterwards sin_port
    // holds the port that the system picked, in network byte order.
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

// Three servers run for the whole suite: one answers over HTTP, one answers over HTTPS with a
// certificate made on the spot, and one accepts requests but never answers. The tests point
// settings or requests at them and count what arrived from the servers' logs.
class ConnectivityPeerTest : public ::testing::Test {
protected:
    static inline std::unique_ptr<peers::Scratch> dir;
    static inline std::unique_ptr<peers::Peer> http, https, hang;
    static inline std::string cert;
    // Stays false on every early return in the setup. SetUp then fails each test with the reason;
    // it does not skip them.
    static inline bool ready = false;

    static void SetUpTestSuite() {
        if (!peers::HavePython("http.server")) return;
        dir = std::make_unique<peers::Scratch>();
        cert = *dir / "cert.pem";
        if (!peers::MakeCertificate(cert, *dir / "key.pem")) return;
        http = std::make_unique<peers::Peer>(kScripts + "http_peer.py",
                                             std::vector<std::string>{"ok", *dir / "http.jsonl"});
        https = std::make_unique<peers::Peer>(
            kScripts + "http_peer.py", std::vector<std::string>{"ok", *dir / "https.jsonl", cert, *dir / "key.pem"});
        hang = std::make_unique<peers::Peer>(kScripts + "http_peer.py",
                                             std::vector<std::string>{"hang", *dir / "hang.jsonl"});
        // A port of 0 counts as a server that did not start, and all three are needed.
        ready = http->port && https->port && hang->port;
    }
    static void TearDownTestSuite() {
        // The servers go before the folder, because their logs and the certificate lie in it.
        http.reset();
        https.reset();
        hang.reset();
        dir.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(ready) << "the HTTP peers did not start (openssl and Debian's python3 are needed)";
        // The current settings are shared by the whole process, so each test keeps the old ones
        // here and TearDown puts them back.
        saved = AppSettings::Current();
    }
    void TearDown() override { AppSettings::SetCurrent(saved); }

    static std::string Http() { return "http://127.0.0.1:" + std::to_string(http->port) + "/probe"; }
    static std::string Https() { return "https://127.0.0.1:" + std::to_string(https->port) + "/probe"; }
    static std::string Hang() { return "http://127.0.0.1:" + std::to_string(hang->port) + "/probe"; }
    static std::string Closed() { return "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/probe"; }
    // The logs hold one line per request and grow through the suite, so tests compare counts from
    // before and after instead of expecting fixed totals.
    static std::size_t Requests(const char* server) { return peers::Lines(*dir / server).size(); }
    // The check as the persistent services hold it, with its hidden panel and short timeouts.
    static CheckConnect* MakeCheck(float probeTimeout) {
        auto* panel = engine::GameObject::Create("NoConnectionPanel");
        panel->SetActive(false);
        auto* check = engine::GameObject::Create("Services")->AddComponent<CheckConnect>();
        check->panel = panel;
        check->connectTimeout = 1.0f;
        check->probeTimeout = probeTimeout;
        return check;
    }

    AppSettings saved;
};

}  // namespace

TEST_F(ConnectivityPeerTest, RequestsAnswerFailOrTimeOutWhileTheFramesGoOn) {
    struct Case {
        const char* name;
        std::string url;
        bool trustTestCa;
        bool ok;
        // An empty text is found in every string, so the cases that succeed pass this check with
        // any error. The "nsupported" fragment leaves out its first letter so that either
        // capitalisation matches.
        const char* error;  // part of the reason given
    };
    const Case cases[] = {
        {"http answers", Http(), false, true, ""},
        {"https with the test CA", Https(), true, true, ""},
        {"https without it", Https(), false, false, "certificate"},
        {"nobody listens", Closed(), false, false, "Couldn't connect"},
        {"never answers", Hang(), false, false, "Timeout"},
        {"not http", "file:///etc/hostname", false, false, "nsupported protocol"},
    };
    World world;
    NetClient& net = world.Get<NetClient>();
    // Sized before the first request, so the slots stay put while callbacks fill them. An empty
    // optional means no answer yet, which is different from a failed one.
    std::vector<std::optional<NetResult>> results(std::size(cases));
    int frameWhenHangAnswered = 0, frames = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        NetOptions o;
        o.connectTimeout = 1.0f;
        // This limit is what ends the request to the silent server: its connection succeeds, so
        // connectTimeout alone would not.
        o.totalTimeout = 1.5f;
        if (cases[i].trustTestCa) o.caFile = cert;
        // The index is captured by value because the loop is over by the time the callbacks run.
        // The rest is captured by reference and must outlive the requests, which the wait below
        // sees to.
        net.Get(cases[i].url, o, [&, i](const NetResult& r) {
            results[i] = r;
            if (std::string(cases[i].name) == "never answers") frameWhenHangAnswered = frames;
        });
    }
    // All at once: the one that never answers holds up neither the others nor the frames.
    const bool all = peers::RunUntil(
        world,
        [&] {
            // Counting inside the condition ties the count to the frame loop, and the callback of
            // the silent case notes how far it had come.
            ++frames;
            for (const auto& r : results)
                if (!r) return false;
            return true;
        },
        10.0);
    // Must hold before the loop below, which dereferences every optional.
    ASSERT_TRUE(all);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(results[i]->ok, cases[i].ok) << results[i]->error;
        EXPECT_NE(results[i]->error.find(cases[i].error), std::string::npos) << results[i]->error;
    }
    EXPECT_EQ(results[0]->status, 200);
    // 1.5 s at 5 ms would be about 300 frames, so 20 leaves room for a slow machine, while a
    // request that blocked the loop would leave the count near zero.
    EXPECT_GT(frameWhenHangAnswered, 20);  // about 1.5 s of 5 ms frames went by meanwhile
    EXPECT_EQ(net.Pending(), 0u);
}

TEST_F(ConnectivityPeerTest, PanelFollowsWhichProbesAnswer) {
    struct Case {
        const char* name;
        std::string first, second;
        bool noConnect;
        // This is 0 in the "both down" case too, because the second address there is a closed port
        // and not the https server.
        std::size_t secondAsked;  // GETs that reached the https server
    };
    const Case cases[] = {
        {"both up", Http(), Https(), false, 0},
        {"first down", Closed(), Https(), false, 1},
        {"both down", Closed(), "https://127.0.0.1:" + std::to_string(ClosedPort()) + "/", true, 0},
        {"first never answers", Hang(), Https(), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings s;
        s.firstProbeUrl = c.first;
        s.secondProbeUrl = c.second;
        // The second probe goes to the server with the test certificate, which is only accepted
        // with this CA file.
        s.caFile = cert;
        AppSettings::SetCurrent(s);
        World world;
        CheckConnect* check = MakeCheck(1.0f);
        check->interval = 1000.0f;  // one cycle: a waited-out probe lets the game clock run far
        engine::GameObject* panel = check->panel.Get();
        // The log already holds requests from earlier cases, so only the difference belongs to
        // this one.
        const std::size_t before = Requests("https.jsonl");
        world.Frame(0.05f);
        // One frame is enough to start the cycle. Without this check the wait below could end at
        // once, before a probe had begun.
        ASSERT_TRUE(check->Probing());
        ASSERT_TRUE(peers::RunUntil(world, [&] { return !check->Probing(); }, 8.0));
        EXPECT_EQ(check->noConnect, c.noConnect);
        EXPECT_EQ(panel->ActiveSelf(), c.noConnect);
        EXPECT_EQ(Requests("https.jsonl") - before, c.secondAsked);
    }
}

TEST_F(ConnectivityPeerTest, ACycleWaitsForTheLastOneAndThePanelGoesWhenTheNetworkComesBack) {
    AppSettings s;
    s.firstProbeUrl = Hang();
    AppSettings::SetCurrent(s);
    World world;
    CheckConnect* check = MakeCheck(2.0f);
    check->interval = 0.5f;
    engine::GameObject* panel = check->panel.Get();
    const std::size_t before = Requests("hang.jsonl");
    // Cycles fall due every 0.5 s of game time while the one probe waits out its 2 s.
    peers::RunUntil(world, [] { return false; }, 1.5, 0.1f);
    // Only 1.5 s of the 2 s timeout have passed, so the first probe is still open. The single
    // request in the log shows that the cycles that fell due meanwhile did not start another.
    EXPECT_TRUE(check->Probing());
    EXPECT_EQ(Requests("hang.jsonl") - before, 1u);
    ASSERT_TRUE(peers::RunUntil(world, [&] { return check->noConnect; }, 6.0, 0.1f));
    EXPECT_TRUE(panel->ActiveSelf());

    s.firstProbeUrl = Http();
    // The check object is kept and only the settings change, so a later cycle has to pick up the
    // new address by itself.
    AppSettings::SetCurrent(s);
    ASSERT_TRUE(peers::RunUntil(world, [&] { return !check->noConnect; }, 8.0, 0.1f));
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(ConnectivityPeerTest, AnalyticsGoToTheCollectorOrToTheFileWhenItFails) {
    peers::Scratch data;
    engine::Application::SetPersistentDataPath(data.path.string());
    // The order matters: both passes share one data folder, and the first expects no events file
    // in it, so the pass that writes the file comes last.
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "collector up" : "collector down");
        AppSettings s;
        s.analyticsUrl = up ? "http://127.0.0.1:" + std::to_string(http->port) + "/events" : Closed();
        AppSettings::SetCurrent(s);
        World world;
        auto& sdk = world.Get<engine::AnalyticsSdk>();
        // Without a delay the dependency check is done after the single frame below.
        sdk.settings.checkDelay = 0;
        auto check = sdk.CheckAndFixDependenciesAsync();
        world.Frame(0.05f);
        ASSERT_TRUE(check->isDone);
        const std::size_t before = Requests("http.jsonl");
        sdk.LogEvent("StartGame");
        // Waits for the request to end either way, since a failure is only known then and the
        // event goes to the file because of it.
        ASSERT_TRUE(peers::RunUntil(world, [&] { return world.Get<NetClient>().Pending() == 0; }, 5.0));
        sdk.Flush();
        const auto file = peers::Lines(data / "analytics.jsonl");
        if (up) {
            const auto lines = peers::Lines(*dir / "http.jsonl");
            ASSERT_EQ(lines.size(), before + 1);
            // The server's log line is JSON, and the body inside it is a string that holds JSON of
            // its own, hence the second parse.
            const auto request = nlohmann::json::parse(lines.back());
            EXPECT_EQ(request["method"], "POST");
            EXPECT_EQ(request["path"], "/events");
            EXPECT_EQ(nlohmann::json::parse(request["body"].get<std::string>())["event"], "StartGame");
            EXPECT_TRUE(file.empty());
        } else {
            ASSERT_EQ(file.size(), 1u);
            EXPECT_EQ(nlohmann::json::parse(file[0])["event"], "StartGame");
        }
    }
    engine::Application::SetPersistentDataPath("");
}
