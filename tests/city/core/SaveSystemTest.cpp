/*
 * Checks how a return point (position, rotation, city and level) is shifted when it is set,
 * written to the save file and read back, and what happens when that file is missing, unreadable
 * or cannot be written. Tests that need the component make a SaveSystem in a fresh World. The
 * files it reads come from Save itself or from bytes put together by hand, while the decoder is
 * also given streams from the NRBF writer. A log listener lives from SetUp to TearDown, so that
 * tests can check the messages along with the results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "city/core/PlayerData.h"
#include "city/core/SaveSystem.h"
#include "platform/save/Nrbf.h"
#include "platform/save/NrbfWriter.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "tests/city/core/TempDataDir.h"

namespace {

// Byte pieces of a stream, as the records are laid out.
struct Bytes {
    std::vector<std::uint8_t> b;
    // Drops the spaces, then turns each pair of digits into a byte: "0c 02000000" gives the five
    // bytes 0c 02 00 00 00. A single digit left at the end is ignored. Returns itself so that
    // pieces can be chained.
    Bytes& hex(std::string_view h) {
        std::string digits;
        for (char c : h) {
            if (c != ' ') {
                digits += c;
            }
        }
        for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
            b.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
        }
        return *this;
    }
    // Writes a string after its length. One length byte is enough up to 127 characters; the format
    // uses more bytes for longer strings, which this helper does not produce. kLib, with 70, fits.
    Bytes& lps(std::string_view s) {
        b.push_back(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
};

// Shared by the hand-made streams and the graph test, so both name the same library for the class.
constexpr const char* kLib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// What .NET's writer puts in the file for a PlayerData whose `saved` is true.
std::vector<std::uint8_t> DotNetPlayerData(std::string_view cls = "PlayerData",
                                           std::string_view member = "saved",
                                           std::string_view typeAndValue = "00 01 02000000 01") {
    Bytes s;
    s.hex("00 01000000 ffffffff 01000000 00000000");
    s.hex("0c 02000000").lps(kLib);
    // The text in typeAndValue has to carry the library number 02000000, the one given to kLib in
    // the record before, or the class would point at a library that was not declared.
    s.hex("05 01000000").lps(cls).hex("01000000").lps(member).hex(typeAndValue);
    s.hex("0b");
    return s.b;
}

class SaveSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda writes into this fixture, so it is registered with the fixture as owner and
        // TearDown removes it by that owner. The message lists are destroyed before the world, and
        // a listener left in place could write into them after that.
        engine::Log::MessageReceived().Add(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) {
                    errors.push_back(text);
                }
                lines.push_back(text);
            },
            this);
    }
    void TearDown() override { engine::Log::MessageReceived().RemoveOwner(this); }
    SaveSystem* Make() { return engine::GameObject::Create("SaveSystem")->AddComponent<SaveSystem>(); }
    void WriteFile(const std::vector<std::uint8_t>& bytes) {
        // Binary mode keeps the bytes unchanged on every platform, and truncating stops the tail
        // of a longer earlier file from staying behind.
        std::ofstream out(SaveSystem::FilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Gives an empty vector when the file cannot be opened.
    std::vector<std::uint8_t> ReadFile() {
        std::ifstream in(SaveSystem::FilePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Declared before the world, so it is destroyed after it and the data folder outlasts the
    // world's objects.
    TempDataDir data;
    engine::World world;
    std::vector<std::string> errors, lines;
};

}  // namespace

TEST_F(SaveSystemTest, ReturnPointOffsetFollowsTheRecordedDestination) {
    struct Case {
        const char* level;
        int city;
        float x, z;  // expected, from (10, 2, 20)
    };
    SaveSystem* s = Make();
    // The y of 2 is never shifted. An empty level and one without an entrance of its own, such as
    // "Depi Home", both get x - 5, so 10 becomes 5. The metro gives the same shift for cities 1
    // and 2.
    for (const Case& c :
         {Case{"Depi Parfume Shop", 1, 10, 17}, Case{"Depi Pub", 0, 10, 25}, Case{"Depi Gymn", 2, 7, 14},
          Case{"DepiClub2", 0, 7, 14}, Case{"Depi Metro", 1, 10, 17}, Case{"Depi Metro", 2, 10, 17},
          Case{"", 0, 5, 20}, Case{"Depi Home", 3, 5, 20}}) {
        // Cleared each round, so that the true checked below comes from this round's calls. The
        // level and city go in before the position, because setPos works out its shift from them.
        s->saved = false;
        s->setLevel(c.level);
        s->setCity(c.city);
        s->setPos({10.0f, 2.0f, 20.0f});
        EXPECT_EQ(s->getPos(), engine::Vector3(c.x, 2.0f, c.z)) << c.level << " city " << c.city;
        EXPECT_TRUE(s->isSaved());
    }
}

TEST_F(SaveSystemTest, OneInstanceLivesAcrossScenesAndUnloadsWhatIsQueued) {
    engine::SceneRegistry::Register("City", [](engine::Scene&) { engine::GameObject::Create("Street"); });
    engine::SceneRegistry::Register("Piece", [](engine::Scene&) { engine::GameObject::Create("Block"); });
    engine::SceneManager::LoadScene("City");
    world.Frame(0.1f);
    SaveSystem* first = Make();
    first->setRot({0, 90, 0});
    engine::SceneManager::LoadScene("Piece", engine::LoadSceneMode::Additive);
    world.Frame(0.1f);
    ASSERT_NE(engine::GameObject::Find("Block"), nullptr);

    first->addSceneToUnload("Piece");
    first->addSceneToUnload("Nowhere");  // passed on unchanged; the list is cleared regardless
    // Two frames leave room for the queue to be passed on and for the unload to be carried out.
    world.Frame(0.1f);
    world.Frame(0.1f);
    EXPECT_TRUE(first->scenesToUnload.empty());
    EXPECT_EQ(engine::GameObject::Find("Block"), nullptr);

    engine::SceneManager::LoadScene("City");  // a whole load, with a second SaveSystem in the new scene
    world.Frame(0.1f);
    Make();
    world.Frame(0.1f);
    // The first instance survives the whole load with its rotation, and the newcomer is the one
    // that goes.
    EXPECT_EQ(SaveSystem::instance.Get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<SaveSystem>().size(), 1u);
    EXPECT_EQ(first->getRot(), engine::Vector3(0, 90, 0));
    // The registry is static, so the scenes would otherwise stay registered for later tests.
    engine::SceneRegistry::Clear();
}

TEST_F(SaveSystemTest, TheReturnPointSurvivesARestartAndAFlagAloneIsNoPoint) {
    SaveSystem* s = Make();
    s->setLevel("Depi Gymn");
    s->setCity(1);
    s->setPos({10.0f, 21.0f, 20.0f});  // the gym's entrance keeps x - 3, z - 6
    s->setRot({0.0f, 45.0f, 0.0f});
    ASSERT_TRUE(s->Save());
    EXPECT_EQ(lines.front(), "SAVE");

    // The next run of the game starts with an empty return point and reads the file.
    s->saved = false;
    // The fields are set directly, since setPos would shift the point and raise the saved flag
    // again.
    s->pos = s->rot = engine::Vector3(0.0f);
    s->city = 0;
    s->level.clear();
    ASSERT_TRUE(s->Load());
    EXPECT_TRUE(s->saved);
    // The file holds the point already shifted, and loading must not shift it again: a second
    // shift would give (4, 21, 8).
    EXPECT_EQ(s->pos, engine::Vector3(7.0f, 21.0f, 14.0f));
    EXPECT_EQ(s->rot, engine::Vector3(0.0f, 45.0f, 0.0f));
    EXPECT_EQ(s->city, 1);
    EXPECT_EQ(s->level, "Depi Gymn");
    EXPECT_EQ(lines.back(), "LOAD : (7.00, 21.00, 14.00)");

    // The first form of the file held the flag alone: it is read, but without a point the
    // player would stand at the city's origin, so it counts as no return point.
    for (const char* flag : {"00 01 02000000 01", "00 01 02000000 00"}) {
        WriteFile(DotNetPlayerData("PlayerData", "saved", flag));
        // Starts as true, so the false below shows that Load itself cleared it, even for the file
        // whose flag is true. Load still succeeds, as the file is readable.
        s->saved = true;
        ASSERT_TRUE(s->Load()) << flag;
        EXPECT_FALSE(s->saved) << flag;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SaveSystemTest, APointThatIsPartlyMissingOrNotANumberIsNoPoint) {
    namespace nrbf = engine::nrbf;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<std::string> members;
        std::vector<float> values;
        bool point;
    };
    // The last case shows that members are matched by name: its values 3, 9, 1, 2 are z, future, x
    // and y, which gives (1, 2, 3). Taken by position they would give (3, 9, 1).
    for (const Case& c : {Case{"whole", {"posX", "posY", "posZ"}, {1, 2, 3}, true},
                          Case{"no z", {"posX", "posY"}, {1, 2}, false},
                          Case{"not a number", {"posX", "posY", "posZ"}, {1, nan, 3}, false},
                          Case{"in another order, with a member of a later version", {"posZ", "future", "posX", "posY"}, {3, 9, 1, 2}, true}}) {
        auto layout = std::make_shared<nrbf::ClassLayout>();
        layout->name = "PlayerData";
        layout->libraryName = kLib;
        layout->memberNames = {"saved"};
        layout->memberTypes = {nrbf::MemberType::Primitive(nrbf::PrimitiveType::Boolean)};
        nrbf::Node node;
        // The node points to the shared layout, so the names and types added in the loop reach it
        // as well. Names, types and values must grow together, one of each per member.
        node.layout = layout;
        node.values = {nrbf::Value::Boolean(true)};
        for (std::size_t i = 0; i < c.members.size(); ++i) {
            layout->memberNames.push_back(c.members[i]);
            layout->memberTypes.push_back(nrbf::MemberType::Primitive(nrbf::PrimitiveType::Single));
            node.values.push_back(nrbf::Value::Single(c.values[i]));
        }
        nrbf::Graph g;
        g.root = g.Add(node);
        std::vector<std::uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(nrbf::WriteGraph(g, bytes, error)) << error;
        PlayerData read;
        ASSERT_TRUE(PlayerData::Decode(bytes, read, error)) << c.name << ": " << error;
        // Decode reports the stored flag and the presence of a usable point separately, so the
        // flag stays true even where the point is rejected.
        EXPECT_TRUE(read.saved) << c.name;
        EXPECT_EQ(read.hasPoint, c.point) << c.name;
        if (c.point) {
            EXPECT_EQ(read.pos, engine::Vector3(1, 2, 3)) << c.name;
        }
    }
}

TEST_F(SaveSystemTest, MissingOrForeignFilesLeaveTheFlagAlone) {
    SaveSystem* s = Make();
    s->saved = true;
    EXPECT_TRUE(s->Load());  // no file: nothing to read, nothing wrong
    EXPECT_TRUE(s->saved);
    EXPECT_EQ(lines.back(), "LOAD : (0.00, 0.00, 0.00)");

    std::vector<std::uint8_t> truncated = DotNetPlayerData("PlayerData", "saved", "00 01 02000000 00");
    // Cuts the closing 0b, the value byte and the last byte of the library number.
    truncated.resize(truncated.size() - 3);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"another class", DotNetPlayerData("GlobalSave", "saved", "00 01 02000000 00")},
        {"another member", DotNetPlayerData("PlayerData", "level", "00 01 02000000 00")},
        {"an int member", DotNetPlayerData("PlayerData", "saved", "00 08 02000000 00000000")},
        {"truncated", truncated},
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
    };
    for (const Case& c : cases) {
        errors.clear();
        WriteFile(c.bytes);
        // The well-formed streams above carry false, so if one of them were wrongly accepted, this
        // flag would change.
        s->saved = true;
        EXPECT_FALSE(s->Load()) << c.name;
        EXPECT_TRUE(s->saved) << c.name;
        // An ASSERT, because the next line reads errors[0].
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find("playerInfo.dat"), std::string::npos) << errors[0];
        // Set aside whole, so that nothing it held is lost to the next write.
        EXPECT_FALSE(std::filesystem::exists(SaveSystem::FilePath())) << c.name;
        bool kept = false;
        for (const auto& e : std::filesystem::directory_iterator(data.path)) {
            if (e.path().filename().string().starts_with("playerInfo.dat.unreadable-") &&
                std::filesystem::file_size(e.path()) == c.bytes.size()) {
                kept = true;
                // The first two cases are equally long, as both class names have ten letters and
                // both members five, so a copy left behind could pass for the next case's.
                std::filesystem::remove(e.path());
            }
        }
        EXPECT_TRUE(kept) << c.name;
    }
}

TEST_F(SaveSystemTest, AFailedWriteKeepsTheOldFile) {
    SaveSystem* s = Make();
    ASSERT_TRUE(s->Save());
    const auto before = ReadFile();
    // A missing folder would be made again; a folder that cannot exist (a file in its path) cannot.
    std::ofstream(data.path / "blocker") << "a file, not a folder";
    engine::Application::SetPersistentDataPath((data.path / "blocker" / "folder").string());
    EXPECT_FALSE(s->Save());
    EXPECT_EQ(errors.size(), 1u);
    // FilePath follows this setting, so it is put back before the old file is read and compared.
    engine::Application::SetPersistentDataPath(data.path.string());
    EXPECT_EQ(ReadFile(), before);
}
