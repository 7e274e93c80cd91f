// The store file and the city's progress file against .NET's own BinaryFormatter under Mono:
// the C# peer writes the cases and we read every value; we write them and the peer checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/save/GlobalSave.h"
#include "platform/save/NrbfReader.h"
#include "platform/save/NrbfWriter.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// system() hands back the shell's exit status, which is 0 when command -v finds the tool. The
// output is thrown away so that only the answer counts.
bool OnPath(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

// Reads the whole file in one go. The buffer is sized from file_size first, which throws if the
// peer left no file, so callers check the peer's exit status before calling this.
std::vector<std::uint8_t> Get(const fs::path& p) {
    std::vector<std::uint8_t> b(fs::file_size(p));
    std::ifstream(p, std::ios::binary).read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return b;
}
// The stream is a temporary that closes at the end of the statement, so the bytes are written out
// before the peer, a separate process, opens the file. Opening truncates, so a name used twice
// keeps no tail of the earlier contents.
void Put(const fs::path& p, const std::vector<std::uint8_t>& b) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

class SaveFilePeerTest : public ::testing::Test {
protected:
    // Shared by the whole suite, since compiling the peer once is enough. An empty dir means that
    // the setup returned early and there is nothing to remove.
    static inline fs::path dir;
    static inline bool built = false;

    static void SetUpTestSuite() {
        if (!OnPath("mcs") || !OnPath("mono")) return;
        // The process id keeps two runs at the same time out of each other's folder.
        dir = fs::path(::testing::TempDir()) / ("save-peer-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        const std::string src = std::string(SORVIK_SOURCE_DIR) + "/tests/peers/save/";
        // The library's file name gives the assembly name that the files record.
        const std::string cmd = "cd '" + dir.string() + "' && mcs -nologo -target:library -out:Assembly-CSharp.dll '" + src +
                                "Classes.cs' && mcs -nologo -r:Assembly-CSharp.dll -out:peer.exe '" + src + "Peer.cs'";
        // The steps are joined with &&, so one failing compile gives a nonzero status and built
        // stays false.
        built = std::system(cmd.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        if (!dir.empty()) fs::remove_all(dir);
    }
    void SetUp() override {
        if (!OnPath("mcs") || !OnPath("mono")) GTEST_SKIP() << "mono (mcs, mono) is not installed: scripts/setup installs mono-mcs and mono-runtime";
        ASSERT_TRUE(built) << "the C# peer did not compile";
    }
    static int Peer(const std::string& args) {
        // The fixed time zone keeps the machine's own zone out of case 1, whose exit time is of
        // the Local kind. The result is 0 when the peer succeeds.
        return std::system(("cd '" + dir.string() + "' && TZ=UTC mono peer.exe " + args).c_str());
    }
    // A json of nullopt is a null string, which is different from an empty one: case 2 holds both,
    // and they must not turn into each other on the way.
    static std::shared_ptr<SavedDataContainer> C(std::int32_t hash, std::optional<std::string> json, bool restored) {
        auto c = std::make_shared<SavedDataContainer>();
        c->hash = hash;
        c->json = std::move(json);
        c->Restored = restored;
        return c;
    }
    // The same cases as the peer's Case(n).
    static GlobalSave Case(int n) {
        // Any change here needs the same change in the peer's cases, because both directions
        // compare against these values. Fields not set keep their defaults, and those are compared
        // too.
        GlobalSave g;
        auto a = C(0x1234ABCD, "{\"name\":\"Café €\"}", false);
        auto b = C(-559038737, "", true);
        if (n == 1) {
            g.levelId = -1;
            // The null between two objects checks that an empty slot keeps its place in the list,
            // while saveObjects stays empty.
            g.saveObjectsList = {a, nullptr, b};
            g.gameTime = std::nanf("");
            g.lastExitTime = {631167699060000000LL, nrbf::DateTimeKind::Local};
        } else {
            g.buildId = "1.0.42";
            g.levelId = 3;
            g.saveObjects = {a, b, C(7, std::nullopt, false)};
            // Copies the pointers and not the containers, so both collections refer to the same
            // three objects and the file has to express shared references.
            g.saveObjectsList = g.saveObjects;
            g.gameTime = 1234.5f;
            g.lastExitTime = {638515460967890000LL, nrbf::DateTimeKind::Utc};
            g.lastFlushTime = 12.25f;
        }
        return g;
    }
    // Null must match null. The assertion returns from this helper alone, before a null is
    // dereferenced; the calling loop goes on to the next element.
    static void ExpectSame(const std::shared_ptr<SavedDataContainer>& got, const std::shared_ptr<SavedDataContainer>& want) {
        ASSERT_EQ(!got, !want);
        if (!got) return;
        EXPECT_EQ(got->hash, want->hash);
        EXPECT_EQ(got->json, want->json);
        EXPECT_EQ(got->Restored, want->Restored);
    }
};

}  // namespace

// The peer writes each case, Decode reads it, and the result is compared with Case(n) field by
// field.
TEST_F(SaveFilePeerTest, StoreFilesWrittenByDotNetReadBackEveryValue) {
    for (int n : {1, 2}) {
        const fs::path file = dir / ("dotnet-" + std::to_string(n) + ".bin");
        ASSERT_EQ(Peer("write-global '" + file.string() + "' " + std::to_string(n)), 0);
        GlobalSave got;
        std::string error;
        ASSERT_TRUE(GlobalSave::Decode(Get(file), got, error)) << "case " << n << ": " << error;
        const GlobalSave want = Case(n);
        EXPECT_EQ(got.buildId, want.buildId);
        EXPECT_EQ(got.levelId, want.levelId);
        // NaN is unequal even to itself, so EXPECT_EQ would fail here on a correct read.
        if (n == 1) {
            EXPECT_TRUE(std::isnan(got.gameTime));
        } else {
            EXPECT_EQ(got.gameTime, want.gameTime);
        }
        EXPECT_EQ(got.lastFlushTime, want.lastFlushTime);
        EXPECT_EQ(got.lastExitTime, want.lastExitTime) << "case " << n;
        // The sizes are asserted before the loop because it indexes both vectors by the expected
        // length.
        ASSERT_EQ(got.saveObjects.size(), want.saveObjects.size());
        for (std::size_t i = 0; i < want.saveObjects.size(); ++i) ExpectSame(got.saveObjects[i], want.saveObjects[i]);
        ASSERT_EQ(got.saveObjectsList.size(), want.saveObjectsList.size());
        for (std::size_t i = 0; i < want.saveObjectsList.size(); ++i) ExpectSame(got.saveObjectsList[i], want.saveObjectsList[i]);
        // Compares pointers, not contents: a reader that built a new container for each reference
        // would pass all the value checks above and fail here.
        if (n == 2) {
            EXPECT_EQ(got.saveObjects[0], got.saveObjectsList[0]);  // the same object in both
        }
    }
}

TEST_F(SaveFilePeerTest, StoreFilesWeWriteReadBackInDotNet) {
    for (int n : {1, 2}) {
        const fs::path file = dir / ("ours-" + std::to_string(n) + ".bin");
        std::vector<std::uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(Case(n).Encode(bytes, error)) << error;
        Put(file, bytes);
        EXPECT_EQ(Peer("check-global '" + file.string() + "' " + std::to_string(n)), 0) << "case " << n;
    }
}

// Uses the graph layer directly, without GlobalSave: first the peer's file is read, then the same
// one-field object is built by hand and written.
TEST_F(SaveFilePeerTest, PlayerDataGoesBothWaysAndMatchesDotNetsBytes) {
    const fs::path theirs = dir / "playerInfo-dotnet.dat";
    ASSERT_EQ(Peer("write-first-player '" + theirs.string() + "'"), 0);
    nrbf::ReadOptions options;
    options.allowedClasses = {"PlayerData"};
    nrbf::Graph g;
    std::string error;
    ASSERT_TRUE(nrbf::ReadGraph(Get(theirs), g, error, options)) << error;
    // The root is an index into the graph's nodes, not a pointer, which is why Add's result is
    // stored in ours.root below.
    const nrbf::Node& root = g.nodes[g.root];
    EXPECT_EQ(root.layout->name, "PlayerData");
    EXPECT_EQ(root.layout->libraryName, nrbf::kDefaultLibraryName);
    ASSERT_NE(root.Member("saved"), nullptr);
    EXPECT_TRUE(root.Member("saved")->Is(nrbf::PrimitiveType::Boolean));
    EXPECT_TRUE(root.Member("saved")->AsBoolean());

    for (bool saved : {true, false}) {
        nrbf::Graph ours;
        auto layout = std::make_shared<nrbf::ClassLayout>();
        layout->name = "PlayerData";
        layout->libraryName = std::string(nrbf::kDefaultLibraryName);
        layout->memberNames = {"saved"};
        layout->memberTypes = {nrbf::MemberType::Primitive(nrbf::PrimitiveType::Boolean)};
        nrbf::Node n;
        n.layout = layout;
        n.values = {nrbf::Value::Boolean(saved)};
        ours.root = ours.Add(n);
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(nrbf::WriteGraph(ours, bytes, error)) << error;
        // The peer's file holds true, as checked above, so only that pass can be compared byte for
        // byte. The false pass rests on the peer's own check.
        if (saved) {
            EXPECT_EQ(bytes, Get(theirs));
        }
        const fs::path file = dir / "playerInfo-ours.dat";
        Put(file, bytes);
        EXPECT_EQ(Peer("check-player '" + file.string() + "' " + (saved ? "true" : "false")), 0);
    }
}
