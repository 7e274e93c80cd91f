// Saved preferences: values and types across reopening, survival of SIGKILL, damaged files,
// another process's lock, a deleted file and a read-only folder.
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <thread>
#include <variant>

#include "tests/platform/app/TestDir.h"

namespace {

using engine::PlayerPrefs;
using testing_support::LogCapture;
using testing_support::ReadAll;
using testing_support::TestDir;
using testing_support::WriteAll;
namespace fs = std::filesystem;

// PlayerPrefs is one static store, so it is closed before and after each test; a test then starts
// without the folder or values of the one before. TearDown runs before the fixture's members are
// destroyed, so the store is closed while dir is still there.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Close();
        ASSERT_FALSE(dir.path.empty());
    }
    void TearDown() override { PlayerPrefs::Close(); }
    std::string DbPath() const { return dir / std::string(PlayerPrefs::kFileName); }
    // Lists the damaged files that were moved aside in the test's folder. Names containing "-wal"
    // are skipped, so a companion file set aside along with its store does not count as a second
    // one.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir.path)) {
            if (e.path().filename().string().find(".damaged-") != std::string::npos &&
                e.path().filename().string().find("-wal") == std::string::npos) {
                out.push_back(e.path());
            }
        }
        return out;
    }
    TestDir dir;
};

using Stored = std::variant<int, float, std::string>;
// The type held in value decides which setter Put calls and which getter ExpectStored expects to
// answer.
struct Case {
    std::string key;
    Stored value;
};

void Put(const Case& c) {
    if (auto* i = std::get_if<int>(&c.value)) {
        PlayerPrefs::SetInt(c.key, *i);
    } else if (auto* f = std::get_if<float>(&c.value)) {
        PlayerPrefs::SetFloat(c.key, *f);
    } else {
        // Stored has three alternatives and two are ruled out above, so this get cannot throw.
        PlayerPrefs::SetString(c.key, std::get<std::string>(c.value));
    }
}

// Asks for the key through all three getters. The one of the stored type must return the value,
// the other two the default passed in. The defaults -7, -7.5 and "dflt" appear in no test value,
// so a fallback cannot be mistaken for a stored value.
void ExpectStored(const Case& c) {
    SCOPED_TRACE("key " + c.key);
    EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
    if (auto* i = std::get_if<int>(&c.value)) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -7), *i);
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -7.5f), -7.5f);  // another type reads as the default
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "dflt"), "dflt");
    } else if (auto* f = std::get_if<float>(&c.value)) {
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -7.5f), *f);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -7), -7);
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "dflt"), "dflt");
    } else {
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "dflt"), std::get<std::string>(c.value));
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -7), -7);
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -7.5f), -7.5f);
    }
}

// Values at the edges of their types, plus keys and strings that are awkward to store. INT_MAX has
// no exact float form, so it would not survive being kept as a float. The strings with a NUL
// inside are built with an explicit length, 7 for the key and 3 for the value, because a plain
// literal would end at the NUL.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"player_money", 1500},
        {"min", INT_MIN},
        {"max", INT_MAX},
        {"zero", 0},
        {"tenth", 0.1f},
        {"negative", -3.25f},
        {"huge", FLT_MAX},
        {"tiny", FLT_MIN},
        {"Day", std::string("false")},
        {"empty", std::string()},
        {"unicode ключ 🐱", std::string("Мяу, 猫, 🐈")},
        {"quote'\"", std::string("'); DROP TABLE prefs; --")},
        {std::string("nul\0key", 7), std::string("a\0b", 3)},
        {"", std::string("empty key")},
        {"long", std::string(200000, 'x')},
    };
    return cases;
}

TEST_F(PlayerPrefsTest, ValuesAndTypesSurviveReopening) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    for (const auto& c : Cases()) {
        Put(c);
    }
    // Reading starts only after everything is written, so a write that disturbed another key would
    // be noticed.
    for (const auto& c : Cases()) {
        ExpectStored(c);
    }

    // Closing and opening again makes the second round of checks depend on what reached the file.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    for (const auto& c : Cases()) {
        ExpectStored(c);
    }

    // A key changes type when written with another one, and that sticks too.
    PlayerPrefs::SetString("player_money", "rich");
    PlayerPrefs::SetInt("Day", 1);
    PlayerPrefs::Close();
    // After Close the next use opens the same folder again.
    ExpectStored({"player_money", std::string("rich")});
    // ExpectStored also asks for the old type, so this shows that the string "false" is gone and
    // not merely hidden behind the new int.
    ExpectStored({"Day", 1});
    EXPECT_FALSE(PlayerPrefs::HasKey("never written"));
    EXPECT_EQ(PlayerPrefs::GetInt("never written", 42), 42);
    EXPECT_EQ(PlayerPrefs::GetString("never written"), "");
}

TEST_F(PlayerPrefsTest, DeletionsSurviveReopening) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    for (const auto& c : Cases()) {
        Put(c);
    }
    // One deletion is made in the same session as the write, while DeleteAll below has to remove
    // rows that an earlier session left in the file.
    PlayerPrefs::DeleteKey("tenth");
    PlayerPrefs::DeleteKey("not there");  // nothing to do, nothing logged
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    EXPECT_FALSE(PlayerPrefs::HasKey("tenth"));
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth", 2.0f), 2.0f);
    EXPECT_TRUE(PlayerPrefs::HasKey("Day"));

    PlayerPrefs::DeleteAll();
    // Written after the wipe and before Close, so it shows that DeleteAll clears what came before
    // it and does not swallow later writes.
    PlayerPrefs::SetInt("after wipe", 5);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    for (const auto& c : Cases()) {
        EXPECT_FALSE(PlayerPrefs::HasKey(c.key)) << c.key;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("after wipe"), 5);
}

// The child writes, says so through a pipe, and is killed before it can close anything.
TEST_F(PlayerPrefsTest, WriteThatReturnedSurvivesSigkill) {
    // Carries a single byte from the child to the parent, which tells the parent when it may kill.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must not leave this block: it would go on to run the rest of the test as a second
    // process. It ends in _exit or waits for the kill.
    if (child == 0) {
        ::close(fds[0]);
        PlayerPrefs::Open(dir.path.string());
        PlayerPrefs::SetString("Color", "RealisticCar01_Body_Red");
        PlayerPrefs::SetFloat("volume", 0.75f);
        // Overwrites one key a hundred times, so the parent must find the last value, 100 * 10 =
        // 1000, and not an earlier one.
        for (int i = 1; i <= 100; ++i) {
            PlayerPrefs::SetInt("player_money", i * 10);
        }
        // A deletion has to be as lasting as a write, so the key set first is removed again before
        // the signal.
        PlayerPrefs::DeleteKey("Color");
        PlayerPrefs::SetInt("last", 1);
        const char done = 'k';
        // Sent after the last call has returned, so once the parent has the byte, each write above
        // counts as finished.
        if (::write(fds[1], &done, 1) != 1) {
            ::_exit(3);
        }
        // pause returns when a signal handler has run, hence the loop.
        for (;;) {
            ::pause();
        }
    }
    ::close(fds[1]);
    // The parent has just closed its own writing end. If the child died early, read would then
    // return 0 and fail the check; with that end open it would wait forever.
    char got = 0;
    ASSERT_EQ(::read(fds[0], &got, 1), 1);
    ::close(fds[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Makes sure that the kill ended the child, since a normal exit could have closed the store in
    // an orderly way.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    EXPECT_EQ(PlayerPrefs::GetInt("player_money"), 1000);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_FALSE(PlayerPrefs::HasKey("Color"));
    EXPECT_EQ(PlayerPrefs::GetInt("last"), 1);
    EXPECT_EQ(log.Problems(""), 0);
}

// Builds a real store with enough rows to span many pages and closes it cleanly.
std::string MakeStore(const std::string& dir) {
    PlayerPrefs::Open(dir);
    // 40 values of 1500 bytes make at least 60,000 bytes, well over the 16,384 that the damage
    // test needs. The letter wraps after 26 rows, so key26 holds 'a' again.
    for (int i = 0; i < 40; ++i) {
        PlayerPrefs::SetString("key" + std::to_string(i), std::string(1500, 'a' + i % 26));
    }
    PlayerPrefs::SetInt("player_money", 777);
    PlayerPrefs::Close();
    // Read after Close, so the bytes are those of a finished store.
    return ReadAll((fs::path(dir) / std::string(PlayerPrefs::kFileName)).string());
}

struct Damage {
    const char* name;
    std::function<std::string(const std::string& good)> make;  // from a good file to the damaged bytes
};

TEST_F(PlayerPrefsTest, DamagedFileIsSetAsideAndDefaultsApply) {
    const Damage damages[] = {
        {"not a database",
         [](const std::string&) { return std::string("this is a text file, not a database\n"); }},
        {"pages overwritten",
         [](const std::string& good) {
             std::string bad = good;
             // Leaves the first 4096 bytes as they were and overwrites the next 12,288. The file
             // still starts like a good one, so the damage cannot be seen from its beginning
             // alone.
             for (std::size_t i = 4096; i < bad.size() && i < std::size_t{4096} * 4; ++i) {
                 bad[i] = '\xff';
             }
             return bad;
         }},
        {"cut short", [](const std::string& good) { return good.substr(0, good.size() / 3); }},
        {"header only", [](const std::string& good) { return good.substr(0, 100); }},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.name);
        // Each kind of damage gets its own folder, so exactly one file set aside can be expected
        // per case.
        TestDir local;
        const std::string good = MakeStore(local.path.string());
        // Guarantees that the overwritten range lies wholly inside the file.
        ASSERT_GT(good.size(), 4096u * 4);
        const std::string bad = d.make(good);
        const std::string db = local / std::string(PlayerPrefs::kFileName);
        // Replaces the file while the store is closed; the next Open is the first to meet the
        // damage.
        WriteAll(db, bad);

        LogCapture log;
        // Damage is not a failure to open: the call still succeeds, with a fresh store in place of
        // the old one.
        EXPECT_TRUE(PlayerPrefs::Open(local.path.string()));
        // MakeStore saved 777 here, so getting the default 5 shows that nothing of the old store
        // is served.
        EXPECT_EQ(PlayerPrefs::GetInt("player_money", 5), 5);
        EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
        EXPECT_EQ(log.Problems("damaged"), 1);

        // The damaged bytes are kept under a new name that the log line gives.
        std::vector<fs::path> aside;
        for (const auto& e : fs::directory_iterator(local.path)) {
            // rfind with position 0 can match only at the start, so this is a test for a prefix.
            if (e.path().filename().string().rfind(std::string(PlayerPrefs::kFileName) + ".damaged-", 0) ==
                0) {
                aside.push_back(e.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadAll(aside[0].string()), bad);
        EXPECT_TRUE(log.Mentions(aside[0].string()));

        // The fresh store works and keeps what is written to it.
        PlayerPrefs::SetInt("player_money", 9);
        PlayerPrefs::Close();
        // A second capture is used because the first already holds the line about the damage.
        LogCapture again;
        ASSERT_TRUE(PlayerPrefs::Open(local.path.string()));
        EXPECT_EQ(PlayerPrefs::GetInt("player_money"), 9);
        EXPECT_EQ(again.Problems(""), 0);
        // Closes the store before local goes out of scope at the end of the pass.
        PlayerPrefs::Close();
    }
}

// Both rounds will normally fall within one second, so a name made from the time alone would
// repeat and the second file could replace the first. Round 1 writes its garbage over the fresh
// store that round 0 left behind.
TEST_F(PlayerPrefsTest, SecondDamageInTheSameSecondGetsItsOwnName) {
    for (int round = 0; round < 2; ++round) {
        WriteAll(DbPath(), "garbage " + std::to_string(round));
        ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
        PlayerPrefs::Close();
    }
    const auto aside = SetAside();
    ASSERT_EQ(aside.size(), 2u);
    // A directory is listed in no fixed order, so the contents are compared as a set.
    std::set<std::string> contents;
    for (const auto& p : aside) {
        contents.insert(ReadAll(p.string()));
    }
    EXPECT_EQ(contents, (std::set<std::string>{"garbage 0", "garbage 1"}));
}

// A write the disk refuses (here: the file size limit) is logged, kept for the run and saved by
// the next Save(). Runs in a child so that the limit cannot touch the test runner.
TEST_F(PlayerPrefsTest, RefusedWriteIsKeptAndSavedLater) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Expectations that fail in the child would not reach the parent, so each check sets a bit and
    // the exit status carries them. A status of 5, for example, means that bits 1 and 4 failed.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        PlayerPrefs::Open(dir.path.string());
        PlayerPrefs::SetInt("player_money", 1);
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit tight = old;
        // Only the soft limit is lowered, to 64 KiB, so the process may raise it again afterwards.
        // The 256 KiB value cannot fit under it. SIGXFSZ is ignored above because its default
        // action would kill the child instead of letting the write fail.
        tight.rlim_cur = rlim_t{64} * 1024;
        ::setrlimit(RLIMIT_FSIZE, &tight);
        int failed = 0;
        {
            LogCapture log;
            PlayerPrefs::SetString("big", std::string(std::size_t{256} * 1024, 'b'));
            if (log.Problems("Could not write") != 1) {
                failed |= 1;
            }
            // The value must be readable at full size although the file refused it.
            if (PlayerPrefs::GetString("big").size() != std::size_t{256} * 1024) {
                failed |= 2;
            }
            PlayerPrefs::SetInt("player_money", 2);  // later writes are still taken
            if (PlayerPrefs::GetInt("player_money") != 2) {
                failed |= 4;
            }
        }
        ::setrlimit(RLIMIT_FSIZE, &old);
        LogCapture log;
        // The old limit is back by now, so this call can write what was held in memory, and it
        // must do so without logging a problem.
        PlayerPrefs::Save();
        if (log.Problems("") != 0) {
            failed |= 8;
        }
        ::_exit(failed);  // no Close: what Save wrote must already be on disk
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "bit 1: no log line, 2: value lost in memory, 4: later write lost, 8: Save failed";
    // The parent reads through its own store, so the values can only come from the file.
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    EXPECT_EQ(PlayerPrefs::GetString("big").size(), 256u * 1024);
    EXPECT_EQ(PlayerPrefs::GetInt("player_money"), 2);
}

// When no file can be had, the run goes on with its values in memory and says so.
TEST_F(PlayerPrefsTest, UnusableFolderKeepsValuesInMemoryWithAnError) {
    // An ordinary file stands where the folder should be, so no store can be created beneath it.
    const std::string notAFolder = dir / "file";
    WriteAll(notAFolder, "in the way");
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(notAFolder));
    EXPECT_EQ(log.Problems("Cannot open the preferences file"), 1);
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("player_money", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("player_money"), 3);
    // The file in the way must come through unchanged, even after a value has been set.
    EXPECT_EQ(ReadAll(notAFolder), "in the way");
}

}  // namespace

namespace locking {

// A connection of "another process" (SQLite keeps the locks of two connections apart even in one).
struct Other {
    sqlite3* db = nullptr;
    explicit Other(const std::string& path) { sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr); }
    ~Other() { sqlite3_close_v2(db); }
    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The int stored under `key` as this connection sees the file, or nothing.
    std::optional<int> Int(const char* key) {
        sqlite3_stmt* st = nullptr;
        std::optional<int> out;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
        return out;
    }
    bool Has(const char* key) { return Int(key).has_value(); }
};

// Polls for up to `seconds` of real time: the retry runs on its own thread.
bool Eventually(const std::function<bool()>& done, double seconds = 10.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace locking

// Another copy of the game (or a backup tool) holding the file's write lock must not stall a frame:
// the accepted value is kept, a warning says so, and the file has it as soon as the lock is gone,
// with no further call from the game.
TEST_F(PlayerPrefsTest, AWriteWhileAnotherProcessHoldsTheLockIsKeptAndWrittenWhenItIsFree) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    PlayerPrefs::SetInt("GDRP", 0);
    locking::Other other(DbPath());
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));

    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    PlayerPrefs::SetInt("GDRP", 1);  // tapping Accept on the consent screen
    PlayerPrefs::SetInt("player_money", 40);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(waited, 1.0) << "the writes waited for the other process's lock";
    EXPECT_EQ(PlayerPrefs::GetInt("GDRP"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("player_money"), 40);
    EXPECT_EQ(log.Problems("is locked by another process"), 1);  // once for the spell, not per write
    EXPECT_EQ(other.Int("GDRP"), 0);

    ASSERT_TRUE(other.Exec("COMMIT"));
    EXPECT_TRUE(locking::Eventually([&] { return other.Int("GDRP") == 1 && other.Int("player_money") == 40; }));
    engine::Log::DispatchQueued();
    EXPECT_TRUE(log.Mentions("works again"));
    PlayerPrefs::SetInt("player_money", 41);  // and writes are immediate again
    EXPECT_EQ(other.Int("player_money"), 41);
}

// At the end of a run the last rewrite waits a moment for the lock instead of dropping the value.
TEST_F(PlayerPrefsTest, CloseWaitsForAShortLockAndKeepsTheValue) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    locking::Other other(DbPath());
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
    PlayerPrefs::SetInt("GDRP", 1);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.Exec("COMMIT");
    });
    EXPECT_TRUE(PlayerPrefs::Close());
    release.join();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    EXPECT_EQ(PlayerPrefs::GetInt("GDRP"), 1);
}

// The rewrite of a file that fell behind writes the memory whole: a key deleted meanwhile stays
// deleted, it does not come back from the old rows.
TEST_F(PlayerPrefsTest, AKeyDeletedWhileTheFileIsBehindStaysDeletedAfterTheRewrite) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    PlayerPrefs::SetInt("keep", 1);
    PlayerPrefs::SetInt("gone", 2);
    {
        locking::Other other(DbPath());
        ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
        PlayerPrefs::DeleteKey("gone");
        PlayerPrefs::SetInt("keep", 3);
        ASSERT_TRUE(other.Has("gone"));
        ASSERT_TRUE(other.Exec("COMMIT"));
        EXPECT_TRUE(locking::Eventually([&] { return other.Int("keep") == 3; }));
        EXPECT_FALSE(other.Has("gone"));
    }
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("keep"), 3);
}

// Deleting the file, or the whole data folder, under the running game: SQLite would go on writing
// into the deleted file and the next start would find nothing. The file is made again, whole.
TEST_F(PlayerPrefsTest, AFileDeletedWhileTheGameRunsIsMadeAgainWithEveryValue) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    PlayerPrefs::SetInt("player_money", 185);
    PlayerPrefs::SetString("Day", "false");
    fs::remove_all(dir.path);
    LogCapture log;
    PlayerPrefs::SetInt("Cars", 3);
    EXPECT_EQ(log.Problems("was deleted while the game ran"), 1);
    EXPECT_TRUE(fs::exists(DbPath()));
    EXPECT_TRUE(PlayerPrefs::Close());
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    EXPECT_EQ(PlayerPrefs::GetInt("player_money"), 185);
    EXPECT_EQ(PlayerPrefs::GetString("Day"), "false");
    EXPECT_EQ(PlayerPrefs::GetInt("Cars"), 3);
}

// A read-only data folder: what was saved is still read (the wallet is not 0 for the run), and
// changes live in memory with a warning. Runs as an unprivileged user in a child, since the
// owner of a folder (and root) may write whatever its mode says.
TEST_F(PlayerPrefsTest, AReadOnlyFolderIsReadAndChangesAreKeptInMemory) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
    PlayerPrefs::SetInt("player_money", 250);
    PlayerPrefs::SetString("GDRP", "1");
    ASSERT_TRUE(PlayerPrefs::Close());
    const std::string before = ReadAll(DbPath());
    fs::permissions(DbPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(100);
        }
        int failed = 0;
        LogCapture log;
        PlayerPrefs::Open(dir.path.string());
        if (PlayerPrefs::GetInt("player_money") != 250 || PlayerPrefs::GetString("GDRP") != "1") failed |= 1;
        if (log.Problems("its values were read, and changes are kept in memory") != 1) failed |= 2;
        PlayerPrefs::SetInt("player_money", 300);
        if (PlayerPrefs::GetInt("player_money") != 300) failed |= 4;
        if (PlayerPrefs::Close()) failed |= 8;  // the change could not be saved, and Close says so
        ::_exit(failed);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    fs::permissions(dir.path, fs::perms::owner_all);
    fs::permissions(DbPath(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 100) << "could not become an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "bit 1: saved values not read, 2: no warning, 4: change lost in memory, "
                                         "8: Close claimed the change was saved";
    EXPECT_EQ(ReadAll(DbPath()), before);
}
