// The stand-in analytics SDK: the dependency check and the JSON lines it appends to its file.
#include "platform/sdk/AnalyticsSdk.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/scene/World.h"
#include "tests/platform/app/TestDir.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::ReadAll;
using testing_support::TestDir;
using testing_support::WriteAll;

namespace {

// Points the persistent data path at a fresh directory for one test. Declare it before the World,
// so that the World is destroyed first, while the path and the directory are still in place.
struct DataDir {
    TestDir dir;
    DataDir() { Application::SetPersistentDataPath(dir.path.string()); }
    // Runs before `dir` is destroyed, so the path is reset while the directory object still
    // exists.
    ~DataDir() { Application::SetPersistentDataPath(""); }
    std::string File() const { return dir / std::string(AnalyticsSdk::kFileName); }
};

// Starts the check and runs frames until it is done, at most ten of 0.05 s. That is about 0.5 s of
// game time, so `checkDelay` has to stay below it; the caller asserts `isDone` because running out
// of frames also returns.
std::shared_ptr<DependencyCheck> Check(World& world, AnalyticsSdk& sdk) {
    auto check = sdk.CheckAndFixDependenciesAsync();
    for (int i = 0; i < 10 && !check->isDone; ++i) world.Frame(0.05f);
    return check;
}

}  // namespace

TEST(AnalyticsSdk, EventsAreAppendedAsWholeJsonLines) {
    DataDir data;
    // A line cut short by an earlier crash stays alone on its line.
    WriteAll(data.File(), "{\"event\":\"StartGa");
    World world;
    auto& sdk = world.Get<AnalyticsSdk>();
    // Needs about two or three frames of 0.05 s, so the check really waits and still ends within
    // the ten frames of Check.
    sdk.settings.checkDelay = 0.1f;
    LogCapture log;
    auto check = Check(world, sdk);
    ASSERT_TRUE(check->isDone);
    EXPECT_EQ(check->result, DependencyStatus::Available);
    ASSERT_NE(sdk.DefaultInstance(), nullptr);
    EXPECT_EQ(sdk.DefaultInstance()->name, Application::identifier());
    EXPECT_TRUE(log.Mentions("analytics API Initializing"));
    EXPECT_TRUE(log.Mentions("analytics API Initialized"));

    sdk.LogEvent("StartGame");
    // The quotes in the name must be escaped in the file, or the line would not parse back to the
    // same text below.
    sdk.LogEvent("Level \"1\"", {{"score", "12"}});
    sdk.Flush();
    const std::string text = ReadAll(data.File());
    // The loop below collects only text that ends in a newline, so an unfinished last line would
    // go unseen without this.
    ASSERT_EQ(text.back(), '\n');
    std::vector<std::string> lines;
    for (std::size_t at = 0, eol; (eol = text.find('\n', at)) != std::string::npos; at = eol + 1) {
        lines.push_back(text.substr(at, eol - at));
    }
    // One cut-off line and two events. If the first event had been joined to the cut-off text
    // there would be only two lines, and neither the old text nor the event could be read by
    // itself.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"event\":\"StartGa");
    const auto first = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(first["event"], "StartGame");
    EXPECT_EQ(first["app"], Application::identifier());
    EXPECT_EQ(first["version"], Application::version());
    EXPECT_TRUE(first["params"].empty());
    const auto second = nlohmann::json::parse(lines[2]);
    EXPECT_EQ(second["event"], "Level \"1\"");
    EXPECT_EQ(second["params"]["score"], "12");
    // Counts the events of this run only; the line already in the file isn't among them.
    EXPECT_EQ(sdk.Sent().size(), 2u);
}

TEST(AnalyticsSdk, UnavailableDependenciesSendNothing) {
    DataDir data;
    World world;
    auto& sdk = world.Get<AnalyticsSdk>();
    std::string error;
    // With no delay the check can finish in the first frames; `error` is printed only if the
    // settings text is refused.
    ASSERT_TRUE(sdk.settings.Apply("dependencies=Missing,checkDelay=0", error)) << error;
    LogCapture log;
    auto check = Check(world, sdk);
    ASSERT_TRUE(check->isDone);
    EXPECT_EQ(check->result, DependencyStatus::UnavailableMissing);
    EXPECT_EQ(sdk.DefaultInstance(), nullptr);
    // Exactly one problem line for the failed check, counted before any event is logged.
    EXPECT_EQ(log.Problems("dependencies unavailable (Missing)"), 1);
    sdk.LogEvent("StartGame");
    sdk.Flush();
    EXPECT_EQ(log.Problems("dropped"), 1);
    EXPECT_TRUE(sdk.Sent().empty());
    // The dropped event must not even create an empty file.
    EXPECT_FALSE(std::filesystem::exists(data.File()));

    // A fresh settings object, so the refusal can't depend on the values applied above.
    AnalyticsSdkSettings s;
    EXPECT_FALSE(s.Apply("dependencies=Sometimes", error));
    EXPECT_NE(error.find("dependencies wants"), std::string::npos);
}
