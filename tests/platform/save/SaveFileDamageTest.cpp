/*
 * Tests what happens to saved data when the store file is damaged or a write is cut short. Store
 * bytes are built in memory with EncodeStore, damaged, and then given straight to
 * GlobalSave::Decode or put on disk for SaveController::Initialise; the checks look at the error
 * text, the resulting store and the file kept aside. Writing is tested from two sides: a forked
 * child is killed while it saves, and a table of recording system calls checks their order and
 * makes one of them fail. Log lines gather for a whole test, so counts over several rounds have to
 * allow for earlier lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/save/GlobalSave.h"
#include "platform/save/SaveController.h"
#include "platform/save/SaveWriter.h"
#include "platform/save/SimpleIntSave.h"
#include "platform/save/StringHash.h"
#include "tests/platform/save/SaveTestSupport.h"

using namespace engine;

namespace {

// Records 1000 and 1002 carry the same text and 1001 has none, so comparing the first with the
// last shows a mix of two states. ValidStore(1) stores {"state":1,"pad":""}, 20 characters;
// `padding` makes the file larger without adding records.
std::vector<std::uint8_t> ValidStore(int state, std::size_t padding = 0) {
    const std::string text = "{\"state\":" + std::to_string(state) + ",\"pad\":\"" + std::string(padding, 'x') + "\"}";
    return savetest::EncodeStore({{1000, text}, {1001, std::nullopt}, {1002, text}}, "b");
}

// The temporary stream is closed at the end of the statement, so the bytes can be read back right
// after the call.
void Put(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The file must exist: file_size throws otherwise, which fails the test.
std::vector<std::uint8_t> Get(const std::string& path) {
    std::vector<std::uint8_t> bytes(std::filesystem::file_size(path));
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

class SaveFileDamageTest : public savetest::SaveFixture {
protected:
    // Hundreds of expected error lines: keep them off stderr, the test still sees them.
    void SetUp() override {
        SaveFixture::SetUp();
        // The log level is shared by the whole process, so it is stored here for TearDown to put
        // back before other tests run.
        level = Log::Level();
        Log::SetLevel(LogLevel::Off);
    }
    void TearDown() override {
        Log::SetLevel(level);
        SaveFixture::TearDown();
    }
    LogLevel level = LogLevel::Info;
};

}  // namespace

TEST_F(SaveFileDamageTest, EveryTruncationGivesAnEmptyStoreALogLineAndKeepsTheFile) {
    const std::vector<std::uint8_t> valid = ValidStore(1);
    // Tries each prefix, from the empty file to one byte short of the whole, so the cut falls once
    // at every offset of the stream.
    for (std::size_t length = 0; length < valid.size(); ++length) {
        const std::vector<std::uint8_t> cut(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(length));
        Put(File(), cut);
        // Captured lines pile up over the rounds, so the check asks for one more than before and
        // not for a fixed number.
        const int before = Count("could not be read");
        SaveController::Initialise(0.0f, false, false);
        ASSERT_EQ(Count("could not be read"), before + 1) << "length " << length;
        ASSERT_TRUE(SaveController::IsSaveLoaded());
        ASSERT_TRUE(SaveController::Store().saveObjectsList.empty()) << "length " << length;
        const auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u) << "length " << length;
        ASSERT_EQ(Get(kept[0]), cut);
        ASSERT_FALSE(std::filesystem::exists(File()));
        // Without this the next round would find two files kept aside and fail the size check.
        std::filesystem::remove(kept[0]);
    }
    // The whole file still reads.
    Put(File(), valid);
    SaveController::Initialise(0.0f, false, false);
    EXPECT_EQ(SaveController::Store().saveObjectsList.size(), 3u);
    EXPECT_TRUE(KeptAside().empty());
}

namespace {

// Little-endian whatever the host's byte order. The shifts work on the unsigned bit pattern, so -3
// becomes fd ff ff ff.
std::vector<std::uint8_t> Le32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
}
// 17 bytes: the record type, then root id 1, header id -1 and version 1.0 as 32-bit values, as the
// NRBF format lays them out. The major version therefore starts at offset 1 + 4 + 4 = 9, the byte
// that the "version 2" case patches.
std::vector<std::uint8_t> Header() {
    std::vector<std::uint8_t> h{0x00};
    for (std::int32_t v : {1, -1, 1, 0}) {
        auto b = Le32(v);
        h.insert(h.end(), b.begin(), b.end());
    }
    return h;
}
// `a` is a copy, so a chain of + builds a stream record by record and leaves named operands such
// as `valid` and `deep` unchanged.
std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Returns bytes.size() when the text is absent, so callers that patch at the result rely on the
// text being there.
std::size_t Find(const std::vector<std::uint8_t>& bytes, std::string_view text) {
    auto it = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    return static_cast<std::size_t>(it - bytes.begin());
}

}  // namespace

TEST_F(SaveFileDamageTest, CorruptedFilesAreRefusedWithAReason) {
    const std::vector<std::uint8_t> valid = ValidStore(1);
    // Overwrites in place, so the length and all offsets stay those of `valid`. The replacement
    // has to fit: `at` plus its size must not pass the end.
    auto patched = [&](std::size_t at, std::vector<std::uint8_t> with) {
        auto b = valid;
        std::copy(with.begin(), with.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    const std::size_t rootName = Find(valid, "Tarvel.GlobalSave");
    // Four id bytes and one length byte stand before the text, hence 5. The length takes a single
    // byte only because the text is 20 characters, under 128; with longer text firstJson + 4 would
    // no longer be the start of the length.
    const std::size_t firstJson = Find(valid, "{\"state\"") - 5;  // the json string's id
    // 50 nested single-item object arrays, deeper than any file of the store.
    std::vector<std::uint8_t> deep = Header();
    // The single item of each array is the next array, so the ids run from 2 to 51. The innermost
    // one gets its item in the table below, a null record (0x0a) ahead of the end record (0x0b).
    for (int i = 0; i < 50; ++i) deep = deep + std::vector<std::uint8_t>{0x10} + Le32(2 + i) + Le32(1);
    // String lengths carry seven bits a byte, low bits first, and a set top bit means another byte
    // follows: ff ff ff 7f reads as 268435455, far past the end of the file, while five ff bytes
    // still ask for a sixth. Keep the order of the first three cases, since cases[2] is used again
    // at the end of the test.
    const struct { const char* what; std::vector<std::uint8_t> bytes; const char* reason; } cases[] = {
        {"not a header", patched(0, {0x05}), "not a serialization header"},
        {"version 2", patched(9, {0x02}), "unsupported format version"},
        {"another root class", patched(rootName, {'X'}), "unexpected class"},
        {"a string longer than the file", patched(firstJson + 4, {0xff, 0xff, 0xff, 0x7f}), "truncated"},
        {"a length prefix of six bytes", patched(firstJson + 4, {0xff, 0xff, 0xff, 0xff, 0xff}), "bad length"},
        {"an unknown record", patched(valid.size() - 1, {0x12}), "unknown record type 18"},
        {"data after the end", valid + std::vector<std::uint8_t>{0x0a}, "after the end"},
        {"no end record", std::vector<std::uint8_t>(valid.begin(), valid.end() - 1), "truncated record"},
        {"a reference to nothing", Header() + std::vector<std::uint8_t>{0x10} + Le32(1) + Le32(1) + std::vector<std::uint8_t>{0x09} + Le32(77) +
                                       std::vector<std::uint8_t>{0x0b},
         "reference to missing object 77"},
        {"a huge run of nulls", Header() + std::vector<std::uint8_t>{0x10} + Le32(1) + Le32(2) + std::vector<std::uint8_t>{0x0e} + Le32(0x7fffffff) +
                                    std::vector<std::uint8_t>{0x0b},
         "past the end of the array"},
        {"a huge primitive array", Header() + std::vector<std::uint8_t>{0x0f} + Le32(1) + Le32(0x7fffffff) + std::vector<std::uint8_t>{0x08, 0x0b},
         "array longer than the stream"},
        {"a huge member count", Header() + std::vector<std::uint8_t>{0x04} + Le32(1) + std::vector<std::uint8_t>{1, 'A'} + Le32(0x7fffffff),
         "unexpected class"},
        {"a duplicate id", Header() + std::vector<std::uint8_t>{0x06} + Le32(1) + std::vector<std::uint8_t>{0} + std::vector<std::uint8_t>{0x06} + Le32(1) +
                               std::vector<std::uint8_t>{0, 0x0b},
         "used twice"},
        {"nesting too deep", deep + std::vector<std::uint8_t>{0x0a, 0x0b}, "nested too deep"},
        {"a negative array length", Header() + std::vector<std::uint8_t>{0x10} + Le32(1) + Le32(-3) + std::vector<std::uint8_t>{0x0b}, "negative"},
    };
    for (const auto& c : cases) {
        GlobalSave g;
        std::string error;
        EXPECT_FALSE(GlobalSave::Decode(c.bytes, g, error)) << c.what;
        // The reason is checked too, since a file refused for some other cause would not show that
        // the intended check works.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }

    // The totals are bounded: a valid file over a limit is refused too.
    const struct { const char* what; nrbf::ReadLimits limits; const char* reason; } bounds[] = {
        {"bytes", {.maxBytes = 100}, "stream larger than 100 bytes"},
        {"objects", {.maxObjects = 4}, "too many objects"},
        {"items", {.maxItems = 5}, "too many items"},
        {"depth", {.maxDepth = 0}, "nested too deep"},
        {"members", {.maxMembers = 2}, "member count"},
    };
    // One limit is lowered at a time and the rest keep their defaults, so the reason can be tied
    // to that limit.
    for (const auto& b : bounds) {
        GlobalSave g;
        std::string error;
        EXPECT_FALSE(GlobalSave::Decode(valid, g, error, {}, b.limits)) << b.what;
        EXPECT_NE(error.find(b.reason), std::string::npos) << b.what << ": " << error;
    }

    // Random damage never crashes or hangs the reader, and never half-fills a store.
    std::mt19937 rng(7);
    // The fixed seed gives the same 3000 files on each run. One to four bytes are replaced; a
    // change can land in text, or write the value already there, and still decode, so success is
    // allowed and only a refusal is checked further.
    for (int round = 0; round < 3000; ++round) {
        auto b = valid;
        const int flips = 1 + static_cast<int>(rng() % 4);
        for (int f = 0; f < flips; ++f) b[rng() % b.size()] = static_cast<std::uint8_t>(rng());
        GlobalSave g;
        std::string error;
        if (!GlobalSave::Decode(b, g, error)) {
            EXPECT_TRUE(g.saveObjects.empty() && g.saveObjectsList.empty());
            EXPECT_FALSE(error.empty());
        }
    }

    // Through the store: the damaged file is kept aside and the store starts empty.
    Put(File(), cases[2].bytes);
    SaveController::Initialise(0.0f, false, false);
    EXPECT_TRUE(SaveController::Store().saveObjectsList.empty());
    EXPECT_EQ(Count("unexpected class"), 1);
    ASSERT_EQ(KeptAside().size(), 1u);
    EXPECT_EQ(Get(KeptAside()[0]), cases[2].bytes);
}

TEST_F(SaveFileDamageTest, KillingTheWriterAtRandomMomentsLeavesTheOldOrTheNewState) {
    std::mt19937 rng(11);
    std::string firstError;
    // Two texts with 20000 characters of padding make each file over 40000 bytes, which gives the
    // kill a better chance to fall inside a write. State 0 goes in first so that there is a
    // readable file even if the child gets nothing through.
    ASSERT_TRUE(SaveWriter::WriteAtomically(File(), ValidStore(0, 20000), firstError)) << firstError;
    int lastSeen = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it cannot go on to the checks or to TearDown, which
        // would delete the folder under the parent.
        if (child == 0) {
            // Writes ever newer states as fast as it can until it is killed.
            for (int state = lastSeen + 1;; ++state) {
                std::string error;
                SaveWriter::WriteAtomically(File(), ValidStore(state, 20000), error);
            }
        }
        // A pause of 1000 to 20999 microseconds.
        usleep(1000 + rng() % 20000);
        kill(child, SIGKILL);
        int status = 0;
        // The file is at rest only once the child is gone, so this must come before reading it. A
        // killed process loses nothing the kernel already took, so this test does not cover a
        // power cut; the order of the syncs is checked in the last test.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        GlobalSave g;
        std::string error;
        ASSERT_TRUE(GlobalSave::Decode(Get(File()), g, error)) << "round " << round << ": " << error;
        ASSERT_EQ(g.saveObjects.size(), 3u);
        const std::string& text = *g.saveObjects[0]->json;
        // In {"state":7,"pad":... the first colon stands right before the number and stoi stops at
        // the comma, which gives 7.
        const int state = std::stoi(text.substr(text.find(':') + 1));
        EXPECT_EQ(*g.saveObjects[2]->json, text);  // one state, never a mix
        // An equal state is fine, as the kill may come before the child's first rename. The next
        // child starts one above the state read here, so the states never go back.
        EXPECT_GE(state, lastSeen);
        lastSeen = state;
    }
    EXPECT_GT(lastSeen, 0);  // the child did get new states through
}

namespace {

// The file holds only the hash of each name, so a test has to ask for exactly the same name to get
// its record back.
std::vector<std::uint8_t> StoreOf(const std::vector<std::pair<std::string, std::optional<std::string>>>& records) {
    std::vector<std::pair<std::int32_t, std::optional<std::string>>> containers;
    for (const auto& [name, text] : records) containers.emplace_back(StringHash(std::string_view(name)), text);
    return savetest::EncodeStore(containers);
}

}  // namespace

// One damaged save object (a typo in its text, a member of the wrong type) keeps the whole file
// before anything can write over it; that object starts from its defaults, the others go on.
TEST_F(SaveFileDamageTest, ADamagedSaveObjectKeepsTheFileAsideAndTheOtherObjectsGoOn) {
    // Valid members ahead of a bad one are dropped as well: in the third case CurrentLevelID is a
    // good 3, yet the checks below expect 0. Indexes in the messages count from 0, and 4294967296
    // is 2^32, too large for the 32-bit member.
    const struct { const char* text; const char* member; } cases[] = {
        {"{\"CurrentLevelID\":25.5e,\"ZoneSaves\":[]}", "not valid JSON"},
        {"{\"CurrentLevelID\":\"lots\"}", "\"CurrentLevelID\" should be a whole number, not a string"},
        {"{\"CurrentLevelID\":3,\"ZoneSaves\":[{\"id\":1,\"isOpened\":true},{\"id\":2,\"isOpened\":\"yes\"}]}",
         "\"ZoneSaves[1].isOpened\" should be true or false"},
        {"{\"CurrentLevelID\":4294967296}", "\"CurrentLevelID\" should be a whole number from"},
        {"{\"CurrentLevelID\":3,\"ZoneSaves\":[7]}", "\"ZoneSaves[0]\" should be an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case needs an empty folder and an empty line list, because the checks below expect
        // exactly one kept copy and one matching line.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const auto original = StoreOf({{"level", c.text}, {"currency:0", "{\"value\":185}"}});
        Put(File(), original);
        lines.clear();

        SaveController::Initialise(0.0f, false, false);
        auto* money = SaveController::GetSaveObject<SimpleIntSave>("currency:0");
        // This local hides the fixture's `level`, which holds the log level.
        auto* level = SaveController::GetSaveObject<savetest::ZonesSave>("level");
        ASSERT_NE(money, nullptr);
        ASSERT_NE(level, nullptr);
        Log::DispatchQueued();
        EXPECT_EQ(money->value, 185);  // the rest of the records are kept
        EXPECT_EQ(level->CurrentLevelID, 0);  // never half-read: the whole object from its defaults
        EXPECT_TRUE(level->ZoneSaves.empty());
        EXPECT_EQ(Count("The save object \"level\""), 1);
        EXPECT_EQ(Count(c.member), 1) << (lines.empty() ? "" : lines.back());
        // A file that cannot be decoded at all is moved away, as the truncation test shows. Here
        // it is copied, so the copy and the original must both be present.
        const auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(Get(kept[0]), original);
        EXPECT_EQ(Count(kept[0]), 1);  // the log says where the copy is
        EXPECT_EQ(Get(File()), original);  // still in place until the next write
        EXPECT_TRUE(SaveController::IsSaveRequired());

        SaveController::Save();
        // Without waiting for the writer, the Decode below could still read the damaged original.
        Settle();
        GlobalSave written;
        std::string error;
        ASSERT_TRUE(GlobalSave::Decode(Get(File()), written, error)) << error;
        EXPECT_EQ(*written.Find(StringHash(std::string_view("currency:0")))->json, "{\"value\":185}");
        // The members come in the order of ZonesSave::Fields with their default values, so a
        // change to those fields has to be made in this text too.
        EXPECT_EQ(*written.Find(StringHash(std::string_view("level")))->json,
                  "{\"CurrentLevelID\":0,\"speed\":1.5,\"label\":\"default\",\"ZoneSaves\":[],\"tables\":[]}");
        EXPECT_EQ(Get(kept[0]), original);
        SaveController::Shutdown();
    }
}

namespace {

// Records the system calls of a write by the file they touch, and fails the one named in `failing`.
struct RecordedCalls {
    // The lambdas in Make capture nothing and share their state through these static members. It
    // outlives a single write, so `calls` and `failing` are reset before each one.
    static inline std::vector<std::string> calls;
    // Descriptor to file name, filled by open. The system can hand out a closed number again, for
    // example to the folder after save.tmp, and open then replaces the old entry.
    static inline std::map<int, std::string> names;
    static inline std::string failing;
    static inline std::string folder;

    static std::string Name(const std::string& path) {
        return path == folder ? std::string("folder") : std::filesystem::path(path).filename().string();
    }
    // Compares the whole text, so "fsync folder" can fail while "fsync save.tmp" goes through.
    // errno is set as a real failed call would set it.
    static bool Fails(const std::string& call) {
        if (call != failing) return false;
        errno = EIO;
        return true;
    }
    static FileCalls Make() {
        // The lambdas are matched to the members of FileCalls by position: open, write, fsync,
        // close, rename, unlink.
        return FileCalls{
            [](const char* path, int flags, unsigned mode) {
                const std::string call = "open " + Name(path);
                calls.push_back(call);
                if (Fails(call)) return -1;
                const int fd = FileCalls::System().open(path, flags, mode);
                names[fd] = Name(path);
                return fd;
            },
            [](int fd, const void* data, std::size_t size) {
                const std::string call = "write " + names[fd];
                if (calls.empty() || calls.back() != call) calls.push_back(call);  // partial writes count once
                // The long literal matters: a lambda without a declared return type needs the same
                // type in each return.
                if (Fails(call)) return -1L;
                return FileCalls::System().write(fd, data, size);
            },
            [](int fd) {
                const std::string call = "fsync " + names[fd];
                calls.push_back(call);
                return Fails(call) ? -1 : FileCalls::System().fsync(fd);
            },
            [](int fd) {
                // Close and unlink are recorded but never made to fail, so cleaning up after
                // another failure really takes place.
                calls.push_back("close " + names[fd]);
                return FileCalls::System().close(fd);
            },
            [](const char* from, const char* to) {
                const std::string call = "rename " + Name(from) + " " + Name(to);
                calls.push_back(call);
                return Fails(call) ? -1 : FileCalls::System().rename(from, to);
            },
            [](const char* path) {
                calls.push_back("unlink " + Name(path));
                return FileCalls::System().unlink(path);
            },
        };
    }
};

}  // namespace

// A crash at any moment leaves the old file or the new one only if the new bytes are on disk
// before the rename and the rename is on disk before the write is reported done.
TEST_F(SaveFileDamageTest, TheWriteSyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
    RecordedCalls::folder = dir.string();
    const std::vector<std::uint8_t> old = ValidStore(1), fresh = ValidStore(2);
    const FileCalls calls = RecordedCalls::Make();

    RecordedCalls::calls.clear();
    RecordedCalls::failing.clear();
    Put(File(), old);
    std::string error;
    ASSERT_TRUE(SaveWriter::WriteAtomically(File(), fresh, error, calls)) << error;
    EXPECT_EQ(RecordedCalls::calls,
              (std::vector<std::string>{"open save.tmp", "write save.tmp", "fsync save.tmp", "close save.tmp",
                                        "rename save.tmp save", "open folder", "fsync folder", "close folder"}));
    EXPECT_EQ(Get(File()), fresh);

    // A step that fails before the rename leaves the old file and no temporary one; after it, the
    // new file is in place but the write is not reported done.
    const struct { const char* failing; bool oldStays; const char* reason; } failures[] = {
        {"write save.tmp", true, "cannot write"},
        {"fsync save.tmp", true, "cannot sync"},
        {"rename save.tmp save", true, "cannot rename over"},
        {"fsync folder", false, "cannot sync folder"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.failing);
        // The successful write above left the new bytes in place, so the old ones are put back
        // before each round.
        Put(File(), old);
        RecordedCalls::calls.clear();
        RecordedCalls::failing = f.failing;
        error.clear();
        EXPECT_FALSE(SaveWriter::WriteAtomically(File(), fresh, error, calls));
        EXPECT_NE(error.find(f.reason), std::string::npos) << error;
        EXPECT_EQ(Get(File()), f.oldStays ? old : fresh);
        // When a step up to the rename fails, the writer has to remove save.tmp itself; when only
        // the folder sync fails, the rename has already taken that name away.
        EXPECT_FALSE(std::filesystem::exists(File() + ".tmp"));
        const auto& c = RecordedCalls::calls;
        const auto renamed = std::find(c.begin(), c.end(), "rename save.tmp save");
        if (f.oldStays) {
            // Calls are recorded before they fail, so a rename that was made to fail is in the
            // list. After a failed write or sync there must be no rename at all.
            EXPECT_TRUE(renamed == c.end() || std::string(f.failing) == *renamed);
        }
    }
}
