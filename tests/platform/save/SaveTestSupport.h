/*
 * Gives each test its own store folder and a view of what the store logs. SetUp points
 * SaveController at the folder and starts to gather log lines; a test then puts a file at File(),
 * initialises the store and checks it with Count and KeptAside. EncodeStore goes through the real
 * encoder, so tests start from a well-formed stream. Queued log lines arrive only at
 * DispatchQueued, which Settle calls once the writer is done.
 */
#pragma once
// Shared by the save store tests: a temporary folder configured as the store's folder, a log
// capture and a small save object with nested records.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/save/GlobalSave.h"
#include "platform/save/ISaveObject.h"
#include "platform/save/SaveController.h"
#include "platform/save/SaveFields.h"

namespace savetest {

// A store file's bytes: one container per (hash, text) in order, in both the array and the list.
inline std::vector<std::uint8_t> EncodeStore(const std::vector<std::pair<std::int32_t, std::optional<std::string>>>& containers,
                                             std::optional<std::string> buildId = std::nullopt) {
    engine::GlobalSave g;
    g.buildId = std::move(buildId);
    for (const auto& [hash, json] : containers) {
        auto c = std::make_shared<engine::SavedDataContainer>();
        c->hash = hash;
        c->json = json;
        // Both collections share one container, so they cannot disagree about its text.
        g.saveObjects.push_back(c);
        g.saveObjectsList.push_back(c);
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(g.Encode(bytes, error)) << error;
    return bytes;
}

struct ZoneRecord {
    std::int32_t id = 0;
    bool isOpened = false;
};

class ZonesSave : public engine::ISaveObject {
public:
    std::int32_t CurrentLevelID = 0;
    float speed = 1.5f;
    std::string label = "default";
    std::vector<ZoneRecord> ZoneSaves;
    std::vector<std::int32_t> tables;
    int live = 0;  // copied into CurrentLevelID by Flush
    int flushes = 0;
    void Flush() override {
        ++flushes;
        // 0 means that no live value is set, so a flush cannot bring CurrentLevelID back to 0.
        if (live) CurrentLevelID = live;
    }
    // These names and their order decide the JSON text, which a test compares literally.
    void Fields(engine::SaveFields& f) override {
        f.Field("CurrentLevelID", CurrentLevelID);
        f.Field("speed", speed);
        f.Field("label", label);
        f.Records("ZoneSaves", ZoneSaves, [](engine::SaveFields& z, ZoneRecord& r) {
            z.Field("id", r.id);
            z.Field("isOpened", r.isOpened);
        });
        f.Field("tables", tables);
    }
};

class SaveFixture : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::vector<std::string> lines;
    engine::Event<const std::string&, const std::string&, engine::LogType>::Token token = 0;

    void SetUp() override {
        // The process id keeps runs side by side apart; whatever an earlier process with the same
        // id left there is removed first.
        dir = std::filesystem::path(::testing::TempDir()) /
              ("save-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::SaveSettings s;
        s.folder = dir.string();
        engine::SaveController::Configure(s);
        token = engine::Log::MessageReceived().Add([this](const std::string& text, const std::string&, engine::LogType) { lines.push_back(text); });
    }
    // Shutdown comes first, while the folder and the listener still exist. Queued lines are
    // delivered before the listener goes, and the listener goes before the fixture it captured.
    void TearDown() override {
        engine::SaveController::Shutdown();
        engine::Log::DispatchQueued();
        engine::Log::MessageReceived().Remove(token);
        engine::SaveController::Configure({});
        std::filesystem::remove_all(dir);
    }
    std::string File() const { return (dir / "save").string(); }
    // Waits for the writer and delivers its log lines.
    void Settle() {
        engine::SaveController::WaitForWrites();
        engine::Log::DispatchQueued();
    }
    int Count(const std::string& part) const {
        int n = 0;
        // Adds 0 or 1 per line, so a line that holds the text twice counts once.
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> KeptAside() const {
        // Directory order is unspecified, so callers check that there is one entry before they use
        // the first.
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().rfind("save.unreadable-", 0) == 0) out.push_back(e.path().string());
        return out;
    }
};

}  // namespace savetest
