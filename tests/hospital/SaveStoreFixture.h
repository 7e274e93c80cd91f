#pragma once
// Shared by the wallet and upgrade tests: a save store in the test's own temporary folder, a world
// that can be replaced to play a second run, and a log capture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/save/GlobalSave.h"
#include "platform/save/SaveController.h"
#include "platform/save/StringHash.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "tests/platform/save/SaveTestSupport.h"

namespace hospitaltest {

class SaveStoreFixture : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::vector<std::string> log;
    std::unique_ptr<engine::World> world;
    engine::Event<const std::string&, const std::string&, engine::LogType>::Token token = 0;

    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("hospital-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::SaveSettings settings;
        settings.folder = dir.string();
        engine::SaveController::Configure(settings);
        token = engine::Log::MessageReceived().Add(
            [this](const std::string& text, const std::string&, engine::LogType) { log.push_back(text); });
        world = std::make_unique<engine::World>();
        engine::SaveController::Initialise(0.0f, false, false);
    }
    void TearDown() override {
        world.reset();
        engine::SaveController::Shutdown();
        engine::Log::DispatchQueued();
        engine::Log::MessageReceived().Remove(token);
        engine::SaveController::Configure({});
        std::filesystem::remove_all(dir);
    }

    // Writes the store if anything marked it, ends the world and the store, and opens both again as
    // the next run of the game would.
    void Restart() {
        engine::SaveController::Save();
        engine::SaveController::WaitForWrites();
        world.reset();
        engine::SaveController::Shutdown();
        world = std::make_unique<engine::World>();
        engine::SaveController::Initialise(0.0f, false, false);
        engine::Log::DispatchQueued();
    }
    // Replaces the store file with containers holding the given texts (nullopt: a null text).
    void WriteStore(const std::vector<std::pair<std::string, std::optional<std::string>>>& records) {
        std::vector<std::pair<std::int32_t, std::optional<std::string>>> containers;
        for (const auto& [name, text] : records) containers.emplace_back(engine::StringHash(std::string_view(name)), text);
        const std::vector<std::uint8_t> bytes = savetest::EncodeStore(containers);
        std::ofstream(dir / "save", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The text stored under a name in the file, if any.
    std::optional<std::string> StoredText(std::string_view name) const {
        std::ifstream in(dir / "save", std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        engine::GlobalSave g;
        std::string error;
        if (!engine::GlobalSave::Decode(bytes, g, error)) {
            return std::nullopt;
        }
        const auto c = g.Find(engine::StringHash(name));
        return c ? c->json : std::nullopt;
    }
    int Logged(std::string_view part) const {
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
};

}  // namespace hospitaltest
