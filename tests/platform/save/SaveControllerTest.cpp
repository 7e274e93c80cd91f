/*
 * Drives SaveController through whole runs of a game: start, fetch live save objects, change them,
 * mark, save, and read the file back with GlobalSave. A save needs both the mark and a call or
 * trigger, and the write may finish after Save returns, so the tests call Settle before they look
 * at the file or the log. The controller is reached through static calls, so the fixtures frame
 * each test's use of it. The second fixture adds a World, whose frames, pause, quit and scene
 * changes trigger saves without a direct call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "platform/save/GlobalSave.h"
#include "platform/save/SaveController.h"
#include "platform/save/SaveJson.h"
#include "platform/save/SimpleIntSave.h"
#include "platform/save/StringHash.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "tests/platform/save/SaveTestSupport.h"

using namespace engine;
using savetest::ZonesSave;

namespace {

class SaveControllerTest : public savetest::SaveFixture {
protected:
    // Puts a save file in place before the controller starts, as pairs of hash and optional json.
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on return.
    void WriteStore(const std::vector<std::pair<std::int32_t, std::optional<std::string>>>& containers) {
        const std::vector<std::uint8_t> bytes = savetest::EncodeStore(containers);
        std::ofstream(File(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Decodes what is on disk, not what the controller holds in memory. A write still under way
    // has to be settled first, and the file must exist, or file_size throws. The check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    GlobalSave ReadStore() {
        GlobalSave g;
        std::vector<std::uint8_t> bytes(std::filesystem::file_size(File()));
        std::ifstream(File(), std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::string error;
        EXPECT_TRUE(GlobalSave::Decode(bytes, g, error)) << error;
        return g;
    }
};

}  // namespace

TEST_F(SaveControllerTest, SavedObjectsComeBackInTheNextRunAsJsonNamedAfterTheirFields) {
    // The arguments are the current time, whether to autosave, and whether to start from an empty
    // store. Without autosave, the writes here come from the explicit Save calls.
    SaveController::Initialise(0.0f, false, false);
    ASSERT_TRUE(SaveController::IsSaveLoaded());
    auto* level = SaveController::GetSaveObject<ZonesSave>("level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(SaveController::GetSaveObject<ZonesSave>("level"), level);  // the same live object
    // `live` has no entry in the stored json; its 4 turns up there as CurrentLevelID. The object
    // is thus brought up to date as part of the save, before it is turned into text.
    level->live = 4;
    level->speed = 0.1f;
    level->label = "Café € \"q\"\n\x01";
    level->ZoneSaves = {{1, true}, {2, false}};
    level->tables = {3, -5};

    SaveController::Save();  // not marked: nothing is written
    Settle();
    EXPECT_FALSE(std::filesystem::exists(File()));

    SaveController::MarkAsSaveIsRequired();
    SaveController::Save();
    // The mark is gone as soon as Save returns, before the write is known to have worked. A write
    // that fails sets it again, as a later test shows.
    EXPECT_FALSE(SaveController::IsSaveRequired());
    Settle();
    EXPECT_EQ(Count("[Save Controller]: Game is saved!"), 1);
    const GlobalSave stored = ReadStore();
    ASSERT_EQ(stored.saveObjects.size(), 1u);
    EXPECT_EQ(stored.saveObjects[0]->hash, StringHash(std::string_view("level")));
    EXPECT_EQ(stored.saveObjects[0]->json,
              "{\"CurrentLevelID\":4,\"speed\":0.1,\"label\":\"Café € \\\"q\\\"\\n\\u0001\",\"ZoneSaves\":[{\"id\":1,\"isOpened\":true},"
              "{\"id\":2,\"isOpened\":false}],\"tables\":[3,-5]}");

    // Closing and starting again stands for the next run: the objects fetched from here on are
    // built from the file. The load message counts 2 because the first start, with no file there,
    // logs it as well.
    SaveController::Shutdown();
    SaveController::Initialise(0.0f, false, false);
    EXPECT_EQ(Count("[Save Controller]: Save is loaded!"), 2);
    auto* again = SaveController::GetSaveObject<ZonesSave>("level");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->CurrentLevelID, 4);
    EXPECT_EQ(again->speed, 0.1f);
    EXPECT_EQ(again->label, "Café € \"q\"\n\x01");
    ASSERT_EQ(again->ZoneSaves.size(), 2u);
    EXPECT_TRUE(again->ZoneSaves[0].isOpened);
    EXPECT_EQ(again->tables, (std::vector<std::int32_t>{3, -5}));

    // Another type under the same name is refused with a log line.
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("level"), nullptr);
    EXPECT_EQ(Count("has another type"), 1);
}

// Newer fields are missing from older files and older readers skip newer fields; a member that is
// there but of the wrong type or out of range is damage, told with its place.
TEST_F(SaveControllerTest, MissingMembersKeepDefaultsUnknownOnesAreIgnoredAndMistypedOnesAreReported) {
    // Each row gives the text and the expected level, speed and number of zones. The defaults are
    // 0, 1.5 and none; a whole 3 is accepted for a float, the lowest 32-bit integer is still in
    // range, and an empty {} in the list counts as a zone.
    const struct { const char* text; std::int32_t level; float speed; std::size_t zones; } fine[] = {
        {"{}", 0, 1.5f, 0},
        {"{\"CurrentLevelID\":2,\"unknown\":{\"deep\":[1,2]}}", 2, 1.5f, 0},
        {"{\"CurrentLevelID\":-2147483648,\"speed\":3,\"ZoneSaves\":[{\"id\":4},{}]}", INT32_MIN, 3.0f, 2},
        {"{\"speed\":null}", 0, 1.5f, 0},  // how a number that is not finite is written
    };
    for (const auto& c : fine) {
        // A new object for each row, so that a member missing from the text shows its default and
        // not a value left by the row before.
        ZonesSave s;
        std::string error;
        EXPECT_TRUE(SaveJson::Read(c.text, s, error)) << c.text << ": " << error;
        EXPECT_EQ(s.CurrentLevelID, c.level) << c.text;
        EXPECT_EQ(s.speed, c.speed) << c.text;
        EXPECT_EQ(s.label, "default") << c.text;
        EXPECT_EQ(s.ZoneSaves.size(), c.zones) << c.text;
    }
    // The reason is a part of the message, not the whole of it. Places are given as a path with
    // indices from 0: in [{"id":4},7] the fault is at ZoneSaves[1].
    const struct { const char* text; const char* reason; } damaged[] = {
        {"{\"CurrentLevelID\":\"two\"}", "member \"CurrentLevelID\" should be a whole number, not a string"},
        {"{\"CurrentLevelID\":2.5}", "member \"CurrentLevelID\" should be a whole number, not a fraction"},
        {"{\"CurrentLevelID\":99999999999}", "member \"CurrentLevelID\" should be a whole number from -2147483648 to 2147483647"},
        {"{\"speed\":\"fast\"}", "member \"speed\" should be a number, not a string"},
        {"{\"speed\":1e300}", "member \"speed\" should be a number that fits a float"},
        {"{\"label\":7}", "member \"label\" should be a string, not a number"},
        {"{\"ZoneSaves\":[{\"id\":4},7]}", "member \"ZoneSaves[1]\" should be an object, not a number"},
        {"{\"ZoneSaves\":[{\"id\":4},{\"isOpened\":1}]}", "member \"ZoneSaves[1].isOpened\" should be true or false, not a number"},
        {"{\"ZoneSaves\":{}}", "member \"ZoneSaves\" should be a list, not an object"},
        {"{\"tables\":[1,\"x\"]}", "member \"tables[1]\" should be a whole number of 32 bits, not a string"},
        {"{\"CurrentLevelID\":25.5e}", "not valid JSON (at byte"},
        {"{\"speed\":1e999}", "a number too large to read"},
        {"not json", "not valid JSON"},
        {"[1,2]", "not a JSON object"},
    };
    for (const auto& c : damaged) {
        ZonesSave s;
        std::string error;
        EXPECT_FALSE(SaveJson::Read(c.text, s, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    }
}

TEST_F(SaveControllerTest, FlushRewritesOnlyLiveObjectsAndWritesNewContainers) {
    const std::int32_t level = StringHash(std::string_view("level"));
    // Three kinds of container: one that will be fetched and rewritten, one whose text could not
    // be parsed, and one without text. The last two must pass through the save untouched, which
    // works only if nobody parses them on loading.
    WriteStore({{level, "{\"CurrentLevelID\":7}"}, {99, "kept as it was: not even JSON"}, {100, std::nullopt}});
    SaveController::Initialise(5.0f, false, false);
    ASSERT_EQ(SaveController::Store().saveObjectsList.size(), 3u);
    // Loading alone restores nothing; a container's json is turned into an object when it is asked
    // for by name.
    for (const auto& c : SaveController::Store().saveObjectsList) EXPECT_FALSE(c->Restored);
    EXPECT_EQ(SaveController::Store().lastFlushTime, 5.0f);

    auto* l = SaveController::GetSaveObject<ZonesSave>("level");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->CurrentLevelID, 7);
    l->speed = 2.0f;
    // No container has this name yet, so the request creates one. It is appended after the three
    // that were loaded, which makes it number 3 in the file.
    auto* fresh = SaveController::GetSaveObject<SimpleIntSave>("tutorial");
    ASSERT_NE(fresh, nullptr);
    fresh->value = 3;
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save();
    Settle();
    EXPECT_EQ(l->flushes, 1);

    const GlobalSave g = ReadStore();
    ASSERT_EQ(g.saveObjects.size(), 4u);
    // The object is written in full: members absent from the old text now appear with their
    // defaults beside the kept level 7 and the new speed. The speed is written as 2.0, with its
    // decimal part.
    EXPECT_EQ(g.saveObjects[0]->json, "{\"CurrentLevelID\":7,\"speed\":2.0,\"label\":\"default\",\"ZoneSaves\":[],\"tables\":[]}");
    EXPECT_EQ(g.saveObjects[1]->json, "kept as it was: not even JSON");
    EXPECT_FALSE(g.saveObjects[2]->json.has_value());
    EXPECT_EQ(g.saveObjects[3]->hash, StringHash(std::string_view("tutorial")));
    EXPECT_EQ(g.saveObjects[3]->json, "{\"value\":3}");
    EXPECT_EQ(g.saveObjectsList.size(), 4u);
    EXPECT_EQ(g.saveObjects[3], g.saveObjectsList[3]);
}

TEST_F(SaveControllerTest, AFailedWriteLogsWhyAndStaysMarkedUntilAWriteSucceeds) {
    SaveController::Initialise(0.0f, false, false);
    ASSERT_NE(SaveController::GetSaveObject<SimpleIntSave>("currency:0"), nullptr);
    // The save goes to a .tmp file first and is then renamed over the real one, so a folder under
    // that name stops the last step and not the writing itself.
    std::filesystem::create_directories(File());  // a folder where the file should go: rename fails
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save();
    Settle();
    EXPECT_EQ(Count("[Save Controller]: Game is saved!"), 0);
    EXPECT_EQ(Count("The save could not be written: cannot rename over"), 1);
    EXPECT_TRUE(SaveController::IsSaveRequired());

    std::filesystem::remove(File());
    // Save is called without marking again. It writes only because the failed attempt left the
    // mark in place.
    SaveController::Save();
    Settle();
    EXPECT_EQ(Count("[Save Controller]: Game is saved!"), 1);
    EXPECT_FALSE(SaveController::IsSaveRequired());
    EXPECT_FALSE(std::filesystem::exists(File() + ".tmp"));
}

TEST_F(SaveControllerTest, ClearSaveStartsEmptyWithoutTouchingTheFile) {
    WriteStore({{1, "{}"}});
    const auto before = std::filesystem::file_size(File());
    // The third argument asks for an empty store, so the container in the file is passed over. No
    // Save follows, hence the file has to keep its size.
    SaveController::Initialise(0.0f, false, true);
    EXPECT_EQ(Count("[Save Controller]: Created clear save!"), 1);
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    EXPECT_TRUE(SaveController::Store().saveObjectsList.empty());
    EXPECT_EQ(std::filesystem::file_size(File()), before);
}

namespace {

// Adds a running World to the save fixture, for saves set off by time or by events. Time and the
// scene registry are static and outlive a test, so the first is reset before each test and the
// second cleared after it. Run advances the game in fixed steps; MarkOne makes a change worth
// saving.
class SaveSchedulingTest : public savetest::SaveFixture {
protected:
    World world;
    void SetUp() override {
        SaveFixture::SetUp();
        Time::Reset();
    }
    void TearDown() override {
        SceneRegistry::Clear();
        SaveFixture::TearDown();
    }
    // The default step of 0.25 is exact in binary, so the sum does not drift: 29 seconds are 116
    // frames.
    void Run(float seconds, float dt = 0.25f) {
        for (float t = 0; t < seconds; t += dt) world.Frame(dt);
    }
    void MarkOne() {
        SaveController::GetSaveObject<SimpleIntSave>("currency:0")->value += 1;
        SaveController::MarkAsSaveIsRequired();
    }
};

}  // namespace

TEST_F(SaveSchedulingTest, AutosaveWritesAMarkedSaveEveryThirtyScaledSeconds) {
    SaveController::Initialise(0.0f, true, false);
    MarkOne();
    // Stops one second short of the interval; the 1.5 seconds that follow bring the total to 30.5
    // and past it.
    Run(29.0f);
    Settle();
    EXPECT_FALSE(std::filesystem::exists(File()));
    Run(1.5f);
    Settle();
    EXPECT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(Count("Game is saved!"), 1);
    Run(31.0f);  // nothing marked: no second write
    Settle();
    EXPECT_EQ(Count("Game is saved!"), 1);
    Time::timeScale = 0.0f;  // an ad on screen: the routine stands still
    MarkOne();
    // Forty unscaled seconds are more than a whole interval, but at scale 0 the routine's clock
    // does not advance and the marked change waits.
    Run(40.0f);
    Settle();
    EXPECT_EQ(Count("Game is saved!"), 1);
    Time::timeScale = 1.0f;
}

TEST_F(SaveSchedulingTest, PendingSavesAreWrittenOnPauseQuitAndLeavingTheOwningScene) {
    SaveController::Initialise(0.0f, true, false);
    MarkOne();
    world.SetApplicationPause(true);
    Settle();
    EXPECT_EQ(Count("Game is saved!"), 1);
    // Ends the pause before the next case. The counts in this test add up, so each trigger is
    // expected to raise the number by exactly one.
    world.SetApplicationPause(false);

    MarkOne();
    world.Quit();
    Log::DispatchQueued();  // Quit has already waited for the write
    EXPECT_EQ(Count("Game is saved!"), 2);

    // The scene that opened the store is left: its objects are still alive while it saves.
    struct Probe : ZonesSave {
        Ref<GameObject> zone;
        bool zoneAlive = false;
        void Flush() override { zoneAlive = static_cast<bool>(zone.Get()); }
    };
    Probe* probe = nullptr;
    // The body runs when the scene is loaded, in the frame after LoadScene, and captures `probe`
    // by reference. That is why `probe` is checked only after world.Frame.
    SceneRegistry::Register("Hospital", [&](Scene&) {
        SaveController::Initialise(Time::time, true, false);
        probe = SaveController::GetSaveObject<Probe>("level");
        probe->zone = GameObject::Create("Zone");
    });
    SceneRegistry::Register("City", [](Scene&) {});
    SceneManager::LoadScene("Hospital");
    world.Frame(0.1f);
    ASSERT_NE(probe, nullptr);
    SaveController::MarkAsSaveIsRequired();
    // The switch happens in the next frame, and no Save is called: leaving the scene has to write
    // the marked store, before it destroys the scene's objects.
    SceneManager::LoadScene("City");
    world.Frame(0.1f);
    Settle();
    EXPECT_EQ(Count("Game is saved!"), 3);
    EXPECT_TRUE(probe->zoneAlive);
}

TEST_F(SaveControllerTest, RapidSavesQueueBehindOneWriteAndTheNewestStateWins) {
    SaveController::Initialise(0.0f, false, false);
    auto* counter = SaveController::GetSaveObject<SimpleIntSave>("currency:0");
    ASSERT_NE(counter, nullptr);
    for (int i = 1; i <= 200; ++i) {
        counter->value = i;
        SaveController::MarkAsSaveIsRequired();
        SaveController::Save();
    }
    Settle();
    // The number of writes depends on timing, since saves requested during a write may be folded
    // together. What is certain is at least one write and, in the end, the value 200.
    EXPECT_GE(Count("Game is saved!"), 1);
    const GlobalSave g = ReadStore();
    ASSERT_EQ(g.saveObjects.size(), 1u);
    EXPECT_EQ(g.saveObjects[0]->json, "{\"value\":200}");
    EXPECT_FALSE(std::filesystem::exists(File() + ".tmp"));
}

// The writer holds the store to the reader's own limits: what the next start would refuse is not
// written, the log says why once, and the file keeps the last save that fits.
TEST_F(SaveControllerTest, AStoreBeyondTheReadersLimitsIsNotWrittenAndTheLastGoodFileStays) {
    SaveSettings settings;
    settings.folder = dir.string();
    // At five items a container, five containers take 25 and stay well below 80, while the forty
    // reached later take 200.
    settings.limits.maxItems = 80;  // each container is three members and a slot in each list
    // The limits must be in place before the store is opened. The folder is given again because
    // Configure takes a whole settings object.
    SaveController::Configure(settings);
    SaveController::Initialise(0.0f, false, false);
    for (int i = 0; i < 5; ++i) SaveController::GetSaveObject<SimpleIntSave>("upgrades:" + std::to_string(i))->value = i;
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save();
    Settle();
    ASSERT_EQ(Count("Game is saved!"), 1);
    // Keeps the exact bytes of the last save that fitted, to compare with the file after the
    // refused ones.
    std::vector<std::uint8_t> good(std::filesystem::file_size(File()));
    std::ifstream(File(), std::ios::binary).read(reinterpret_cast<char*>(good.data()), static_cast<std::streamsize>(good.size()));

    for (int i = 5; i < 40; ++i) SaveController::GetSaveObject<SimpleIntSave>("upgrades:" + std::to_string(i))->value = i;
    // Marks and saves three times with the store still too large, so that a message repeated at
    // each attempt would be counted.
    for (int tick = 0; tick < 3; ++tick) {
        SaveController::MarkAsSaveIsRequired();
        SaveController::Save();
        Settle();
    }
    EXPECT_EQ(Count("Game is saved!"), 1);
    EXPECT_EQ(Count("The save is not written"), 1);  // once, not at every tick
    EXPECT_EQ(Count("more than the 80 a file may hold"), 1);
    // The refused state is still waiting: were the store to shrink below the limit, the next Save
    // would have something to write.
    EXPECT_TRUE(SaveController::IsSaveRequired());
    std::vector<std::uint8_t> now(std::filesystem::file_size(File()));
    std::ifstream(File(), std::ios::binary).read(reinterpret_cast<char*>(now.data()), static_cast<std::streamsize>(now.size()));
    EXPECT_EQ(now, good);
    GlobalSave back;
    std::string error;
    // Reads under the same tight limits as the controller, not the defaults, to show that the next
    // start would accept the file.
    EXPECT_TRUE(GlobalSave::Decode(now, back, error, {}, settings.limits)) << error;
    EXPECT_EQ(back.saveObjects.size(), 5u);
}

// A data folder deleted under the running game (by hand, by a cleaner) is made again at every
// write that finds it gone, not only the first.
TEST_F(SaveControllerTest, AFolderDeletedWhileTheGameRunsIsMadeAgainAtEveryWrite) {
    SaveController::Initialise(0.0f, false, false);
    auto* counter = SaveController::GetSaveObject<SimpleIntSave>("currency:0");
    ASSERT_NE(counter, nullptr);
    for (int round = 1; round <= 3; ++round) {
        // Takes away the folder together with the save from the round before, so the file found
        // afterwards can only come from this round's write.
        std::filesystem::remove_all(dir);
        counter->value = round;
        SaveController::MarkAsSaveIsRequired();
        SaveController::Save();
        Settle();
        ASSERT_TRUE(std::filesystem::exists(File())) << "round " << round;
        EXPECT_EQ(ReadStore().saveObjects[0]->json, "{\"value\":" + std::to_string(round) + "}");
        // A folder made again counts as a success: the mark is cleared as after an ordinary write.
        EXPECT_FALSE(SaveController::IsSaveRequired());
    }
    EXPECT_EQ(Count("Game is saved!"), 3);
    EXPECT_EQ(Count("was missing; it has been made again"), 3);
}
