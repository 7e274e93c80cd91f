// Which log messages become a report, and how long the reporter then keeps quiet.
#include "services/ErrorListener.h"

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/net/NetClient.h"
#include "platform/scene/GameObject.h"
#include "tests/services/ServicesRig.h"

using engine::AppSettings;
using engine::Log;
using engine::World;
using testing_support::LogCapture;

namespace {

class ErrorListenerTest : public ServicesRig {
protected:
    // The tests put their AppSettings and World in place before calling this. The short timeouts
    // bound how long a mail attempt can last, so a test that waits for the failure ends soon.
    ErrorListener* Listener() {
        auto* l = engine::GameObject::Create("Network Services")->AddComponent<ErrorListener>();
        l->connectTimeout = 0.5f;
        l->transferTimeout = 1.0f;
        return l;
    }
};

}  // namespace

TEST_F(ErrorListenerTest, TheIgnoreListTakesTextsAndTheSettingsRegularExpressions) {
    AppSettings s = Unreachable();
    // The ^ ties the pattern to the start of the message: "Shader 'Water' has warnings" is
    // dropped, while "The Shader 'Water' has warnings" is still reported.
    s.reportIgnore = {"^Shader '.*' has warnings$"};
    // Entries such as "[EGL]" have to be taken as plain text. As a regular expression it would be
    // a character class matching a single E, G or L, and both "Error: texture..." and "GL context
    // lost" would be dropped.
    const struct {
        const char* message;
        engine::LogType type;
        bool reported;
    } cases[] = {
        {"Screen position out of view frustum (screen pos 1.0, 2.0)", engine::LogType::Error, false},
        {"[EGL] eglMakeCurrent failed", engine::LogType::Error, false},
        {"Error: texture 'Sky' is missing", engine::LogType::Error, true},  // a capital E is not "[EGL]"
        {"GL context lost", engine::LogType::Exception, true},
        {"[Analytics] analytics API Initializing", engine::LogType::Log, false},
        {"[Analytics] analytics API Initialized", engine::LogType::Log, false},
        {"Shader 'Water' has warnings", engine::LogType::Warning, false},
        {"The Shader 'Water' has warnings", engine::LogType::Warning, true},
        {"loaded level 2", engine::LogType::Log, true},  // every kind of message is a candidate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        AppSettings::SetCurrent(s);
        // Each case gets a new world and listener, because stop remains set after a report and
        // would silence the cases that follow.
        World world;
        ErrorListener* listener = Listener();
        Log::Write(c.type, c.message);
        EXPECT_EQ(listener->stop, c.reported);
        // rfind with position 0 can match only at the start, so this asks whether the report text
        // begins with the message.
        EXPECT_EQ(listener->error_text.rfind(c.message, 0) == 0, c.reported);
    }
}

TEST_F(ErrorListenerTest, AnEntryThatDoesNotCompileIsLoggedOnceAndSkipped) {
    AppSettings s = Unreachable();
    // The broken entry comes first, so the second one works only if the rest of the list is still
    // read after the failure.
    s.reportIgnore = {"([", "^Texture streaming"};
    AppSettings::SetCurrent(s);
    World world;
    // The capture has to exist before the listener, which compiles the list as soon as it is
    // added.
    LogCapture log;
    ErrorListener* listener = Listener();
    listener->gameObject()->SetActive(false);
    listener->gameObject()->SetActive(true);  // compiled again on enabling, complained about once
    EXPECT_EQ(log.Problems("\"([\" is not a valid regular expression"), 1);
    EXPECT_FALSE(listener->stop);  // the complaint was not a report of its own
    Log::Warning("Texture streaming is behind");
    EXPECT_FALSE(listener->stop);
    // Shows that the listener is still at work; without this, a dead listener would pass the two
    // checks above.
    Log::Warning("Audio clip is missing");
    EXPECT_TRUE(listener->stop);
}

// Log calls reach the listener at once, with no frame needed: the first message sets stop, and the
// second finds it set and is dropped.
TEST_F(ErrorListenerTest, TwoMessagesInOneFrameGiveOneReportOfTheFirst) {
    AppSettings::SetCurrent(Unreachable());
    World world;
    ErrorListener* listener = Listener();
    Log::Error("first");
    Log::Error("second");
    EXPECT_TRUE(listener->stop);
    EXPECT_EQ(listener->error_text.rfind("first\n\n", 0), 0u);
    EXPECT_EQ(listener->error_text.find("second"), std::string::npos);
}

TEST_F(ErrorListenerTest, WithoutAReportAddressNothingIsReported) {
    AppSettings s = Unreachable();
    // Host and port stay filled in, so the empty address alone decides that no mail is queued.
    s.reportAddress.clear();
    AppSettings::SetCurrent(s);
    World world;
    ErrorListener* listener = Listener();
    Log::Error("nobody to tell");
    EXPECT_FALSE(listener->stop);
    EXPECT_EQ(world.Get<engine::NetClient>().Pending(), 0u);
}

// The quiet period counts game time: an ad on screen (time scale 0) holds it.
TEST_F(ErrorListenerTest, TheQuietPeriodStandsStillAtTimeScaleZero) {
    AppSettings::SetCurrent(Unreachable());
    World world;
    LogCapture log;
    ErrorListener* listener = Listener();
    Log::Error("Mesh has no normals");
    ASSERT_TRUE(peers::RunUntil(world, [&] { return log.Problems("could not be mailed") == 1; }, 5.0));
    engine::Time::timeScale = 0.0f;
    // If these 60 s counted, the quiet period would be over before the next check. At normal speed
    // it still holds after 29 s and has ended by 30.5 s, which puts its length between the two.
    Run(world, 60.0f, 0.25f);
    EXPECT_TRUE(listener->stop);
    engine::Time::timeScale = 1.0f;
    Run(world, 29.0f, 0.25f);
    EXPECT_TRUE(listener->stop);
    Run(world, 1.5f, 0.25f);
    EXPECT_FALSE(listener->stop);
}

// Report builds the mail from its arguments alone, so no world or listener is needed here.
TEST_F(ErrorListenerTest, TheReportCarriesNoPasswordEvenWhenTheMessageDoes) {
    AppSettings s = Unreachable();
    s.smtpPassword = "Pw-7781-secret";
    const ErrorListener::Device device{"Board X1", "Debian GNU/Linux 12", "English"};
    const engine::MailMessage mail =
        ErrorListener::Report("login failed for Pw-7781-secret at mail host\n\nat Boot()", device, s);
    EXPECT_EQ(mail.subject, "Sorvik_V3");
    EXPECT_EQ(mail.from, s.reportAddress);
    EXPECT_EQ(mail.to, s.reportAddress);
    // The body is compared whole, so a password left in another part of it would fail the test
    // too.
    EXPECT_EQ(mail.body, "Version: " + engine::Application::version() +
                             "\nError: login failed for *** at mail host\n\nat Boot()\n\nDeviceModel: Board X1"
                             "\nOperatingSystem: Debian GNU/Linux 12\nSystemLanguage: English");
}
