/*
 * Checks the loader that turns the hospital's JSON settings into databases. A table of broken
 * texts goes case by case through ParseInto, which picks the parser and tells whether the database
 * kept its old record. The shipped files are loaded once into the shared settings and checked for
 * rules that tie records together, such as rising prices and a look for each cat. The folder
 * fixture gives each of its tests a temporary copy of the shipped files, so one can be spoilt or
 * deleted, and gathers log messages meanwhile. Those tests load into a HospitalSettings of their
 * own, apart from the shared one.
 */
#include <gtest/gtest.h>

#include "tests/hospital/ParamName.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/HospitalSettings.h"
#include "hospital/actors/upgrades/CharacterStrengthUpgrade.h"
#include "hospital/actors/upgrades/PickUpSpeedUpgrade.h"
#include "platform/core/Log.h"

using content::HospitalSettings;
using content::SettingsError;
using namespace Tarvel;
namespace fs = std::filesystem;

namespace {
// The fixture copies from here and the reload test takes its good file from here, so tests write
// only to their own copy and never to this folder.
const fs::path kShipped = fs::path(SORVIK_SOURCE_DIR) / "content" / "settings";

// Parses into a database that already holds a marker record, so a refused file can be seen to leave it.
std::optional<SettingsError> ParseInto(const std::string& which, const std::string& text, bool& untouched) {
    // The name picks both the parser and the kind of database. Each branch builds a fresh
    // database, so nothing carries over from one case to the next.
    if (which == "levels") {
        LevelSystem::LevelsDatabase db;
        db.levels = {{99, "marker"}};
        auto e = HospitalSettings::ParseLevels("levels.json", text, db);
        // Size and content are both compared: a parser that appended before failing would leave
        // two records, and one that cleared or replaced the list would lose the marker.
        untouched = db.levels.size() == 1 && db.levels[0].levelName == "marker";
        return e;
    }
    if (which == "items") {
        ItemsDatabase db;
        db.items.resize(1);
        db.items[0].icon = "marker";
        auto e = HospitalSettings::ParseItems("items.json", text, db);
        untouched = db.items.size() == 1 && db.items[0].icon == "marker";
        return e;
    }
    if (which == "sicknesses") {
        SicknessDatabase db;
        db.sicknesses.resize(1);
        db.sicknesses[0].particleHash = 99;
        auto e = HospitalSettings::ParseSicknesses("sicknesses.json", text, db);
        untouched = db.sicknesses.size() == 1 && db.sicknesses[0].particleHash == 99;
        return e;
    }
    if (which == "zones") {
        content::ZonesDatabase db;
        db.zones.resize(1);
        db.zones[0].name = "marker";
        auto e = HospitalSettings::ParseZones("zones.json", text, db);
        untouched = db.zones.size() == 1 && db.zones[0].name == "marker";
        return e;
    }
    if (which == "currencies") {
        CurrenciesDatabase db;
        db.currencies.resize(1);
        db.currencies[0].icon = "marker";
        // This parser fills two outputs, the currency records and the starting amounts, so each
        // gets a marker. A refusal that had already replaced the 99 would count as a change even
        // with the records intact.
        std::vector<std::pair<Currency::Type, int>> starting = {{Currency::Type::Money, 99}};
        auto e = HospitalSettings::ParseCurrencies("currencies.json", text, db, starting);
        untouched = db.currencies.size() == 1 && db.currencies[0].icon == "marker" && starting.size() == 1 &&
                    starting[0].second == 99;
        return e;
    }
    if (which == "upgrades") {
        Upgrades::UpgradesDatabase db;
        // The list holds pointers to upgrade objects, so a null entry is the simplest marker: a
        // parsed upgrade in its place would be non-null and show up in the check below.
        db.upgrades.push_back(nullptr);
        auto e = HospitalSettings::ParseUpgrades("upgrades.json", text, db);
        untouched = db.upgrades.size() == 1 && !db.upgrades[0];
        return e;
    }
    // Reached by "animals" and by any name the branches above don't match, so a new kind of
    // settings file needs its own branch before this point; otherwise its text would be read as
    // animals.
    AnimalsDatabase db;
    db.animals.resize(1);
    db.animals[0].rewardAmount = 99;
    auto e = HospitalSettings::ParseAnimals("animals.json", text, db);
    untouched = db.animals.size() == 1 && db.animals[0].rewardAmount == 99;
    return e;
}

// One row of the table: a text, the parser it goes to and the error expected back. The members are
// pointers to string literals, which live as long as the program, so rows can be copied freely.
struct Broken {
    const char* which;
    const char* text;
    // Full path to the faulty spot, with indexes counted from 0, as in levels[1].id for the second
    // level. It is empty when the file fails as a whole, for instance on bad JSON or a root that
    // is not an object.
    const char* field;
    const char* reason;  // part of the reason
};

class BrokenSettingsFile : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenSettingsFile, IsRefusedNamingFileFieldAndReason) {
    const Broken& b = GetParam();
    // Starts as false, so the check below passes only if ParseInto really found the marker in
    // place.
    bool untouched = false;
    const auto error = ParseInto(b.which, b.text, untouched);
    // Has to stop the case when the text is accepted, because the lines below read through the
    // optional.
    ASSERT_TRUE(error.has_value()) << b.text;
    EXPECT_EQ(error->file, std::string(b.which) + ".json");
    // The path must match exactly, while the reason is searched for a part only, so its wording
    // can grow without changing the table.
    EXPECT_EQ(error->field, b.field);
    EXPECT_NE(error->reason.find(b.reason), std::string::npos) << error->reason;
    EXPECT_TRUE(untouched) << "a refused file must not change its database";
    const std::string message = error->Message();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test: a levels case must begin with "[Settings]: levels.json".
    EXPECT_EQ(message.rfind("[Settings]: " + std::string(b.which) + ".json", 0), 0u) << message;
    // An empty field is found in every string, so for whole-file errors this line asks nothing
    // more of the message.
    EXPECT_NE(message.find(b.field), std::string::npos) << message;
}

// Leaves the record open after its last comma. The case adds sicknessBehavioursOverride and then
// closes the record, the list and the root itself, which also lets it append a second record.
#define SICK_HEAD \
    R"({"sicknesses": [{"sicknessType": "Dirt", "requiredItem": "Soap", "sicknessParticleObject": "P", )"
// Neighbouring string literals are joined at compile time, so both arguments must be literals.
// Type "Luck" with stage {"price": 0} gives one complete file: a single upgrade titled "T" whose
// stages list holds that one object. Commas inside a raw string don't split the macro's arguments.
#define UPGRADE(type, stage) \
    R"({"upgrades": [{"upgradeType": ")" type R"(", "title": "T", "icon": "I", "stages": [)" stage "]}]}"
// Supplies the name and all outer brackets, so a case shows only the fields it is about. Cases
// that need two zones, or leave out every field here, are written in full.
#define ZONE(fields) R"({"zones": [{"name": "A", )" fields "}]}"
// The type and icon are always valid here; a case tests a missing field simply by not passing it,
// as the one without displayAlways does.
#define CURRENCY(fields) R"({"currencies": [{"currencyType": "Money", "icon": "coin", )" fields "}]}"
// Makes a single record, not a whole file, so two can be joined with a comma to test repeats. The
// second argument becomes the value of rewardAmount exactly as given: 10 is a number, while the
// same digits in escaped quotes form a JSON string and must be refused.
#define CAT(type, looks)       \
    R"({"animalType": ")" type \
    R"(", "templateObject": "T", "carryingHeight": 1, "rewardType": "Money", "rewardAmount": )" looks "}"

// Some texts hold more than one fault, and the row then also fixes which is reported first. {"id":
// 0, "levelname": "A"} lacks levelName too, but the unknown levelname must be named. Number size
// is tested at two depths: 1e999 fits no double and fails the whole file with no field, while
// 99999999999 is readable JSON and is refused at animals[0].rewardAmount. Paths can nest, as in
// zones[0].tableAreas[0].tables[1], and a repeated value is reported at the later record with the
// earlier one named in the reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSettingsFile,
    ::testing::Values(
        Broken{"levels", R"({"levels": [)", "", "is not valid JSON"},
        Broken{"levels", R"({"levels": [{"id": 1e999, "levelName": "A"}]})", "", "a number too large to read"},
        Broken{"animals", R"({"animals": [{"rewardAmount": -1e400}]})", "", "a number too large to read"},
        Broken{"levels", R"([{"id": 0, "levelName": "A"}])", "", "must be an object"},
        Broken{"levels", R"({"levels": []})", "levels", "at least one entry"},
        Broken{"levels", R"({"levels": {"id": 0}})", "levels", "must be an array"},
        Broken{"levels", R"({"levels": [{"id": 0}]})", "levels[0].levelName", "is missing"},
        Broken{"levels", R"({"levels": [{"id": "0", "levelName": "A"}]})", "levels[0].id", "whole number"},
        Broken{"levels", R"({"levels": [{"id": 1.5, "levelName": "A"}]})", "levels[0].id", "whole number"},
        Broken{"levels", R"({"levels": [{"id": -1, "levelName": "A"}]})", "levels[0].id", "at least 0"},
        Broken{"levels", R"({"levels": [{"id": 0, "levelName": ""}]})", "levels[0].levelName",
               "must not be empty"},
        Broken{"levels", R"({"levels": [{"id": 0, "levelname": "A"}]})", "levels[0].levelname",
               "not a known field"},
        Broken{"levels", R"({"levels": [{"id": 0, "levelName": "A"}, {"id": 0, "levelName": "B"}]})",
               "levels[1].id", "repeats the value of levels[0].id"},
        Broken{"items",
               R"({"items": [{"itemType": "Sponge", "icon": "i", "model": "m", "modelHeight": 0.3}]})",
               "items[0].itemType", "\"Sponge\" is not one of Soap, Injection, Pill"},
        Broken{"items", R"({"items": [{"itemType": "None", "icon": "i", "model": "m", "modelHeight": 0.3}]})",
               "items[0].itemType", "is not one of"},
        Broken{"items", R"({"items": [{"itemType": 0, "icon": "i", "model": "m", "modelHeight": 0.3}]})",
               "items[0].itemType", "must be a string"},
        Broken{"items", R"({"items": [{"itemType": "Soap", "icon": "i", "model": "m", "modelHeight": -1}]})",
               "items[0].modelHeight", "at least 0"},
        Broken{"items",
               R"({"items": [{"itemType": "Soap", "icon": "i", "model": "m", "modelHeight": "tall"}]})",
               "items[0].modelHeight", "must be a number"},
        Broken{"items",
               R"({"items": [{"itemType": "Pill", "icon": "i", "model": "m", "modelHeight": 1},
                             {"itemType": "Pill", "icon": "j", "model": "n", "modelHeight": 1}]})",
               "items[1].itemType", "repeats the value of items[0].itemType"},
        Broken{"sicknesses",
               SICK_HEAD
               R"("sicknessBehavioursOverride": [{"animalType": "Cat_06", "sicknessBehaviours": ["L"]}]}]})",
               "sicknesses[0].sicknessBehavioursOverride[0].animalType", "\"Cat_06\" is not one of Cat_01"},
        Broken{"sicknesses",
               SICK_HEAD
               R"("sicknessBehavioursOverride": [{"animalType": "Cat_01", "sicknessBehaviours": []}]}]})",
               "sicknesses[0].sicknessBehavioursOverride[0].sicknessBehaviours", "at least one entry"},
        Broken{
            "sicknesses",
            SICK_HEAD
            R"("sicknessBehavioursOverride": [{"animalType": "Cat_01", "sicknessBehaviours": ["L", 3]}]}]})",
            "sicknesses[0].sicknessBehavioursOverride[0].sicknessBehaviours[1]", "must be a string"},
        Broken{"sicknesses",
               SICK_HEAD
               R"("sicknessBehavioursOverride": [{"animalType": "Cat_01", "sicknessBehaviours": ["L"]},
                                                           {"animalType": "Cat_01", "sicknessBehaviours": ["M"]}]}]})",
               "sicknesses[0].sicknessBehavioursOverride[1].animalType", "repeats the value"},
        Broken{"sicknesses",
               SICK_HEAD
               R"("sicknessBehavioursOverride": [{"animalType": "Cat_01", "sicknessBehaviours": ["L"]}]},
                             {"sicknessType": "Dirt", "requiredItem": "Pill", "sicknessParticleObject": "P",
                              "sicknessBehavioursOverride": [{"animalType": "Cat_01", "sicknessBehaviours": ["L"]}]}]})",
               "sicknesses[1].sicknessType", "repeats the value of sicknesses[0].sicknessType"},
        Broken{
            "sicknesses",
            R"({"sicknesses": [{"sicknessType": "Dirt", "requiredItem": "Soap", "sicknessParticleObject": "P"}]})",
            "sicknesses[0].sicknessBehavioursOverride", "is missing"},
        Broken{"sicknesses", R"({"sicknesses": [{"sicknessType": "Fever", "requiredItem": "Soap"}]})",
               "sicknesses[0].sicknessType", "\"Fever\" is not one of Dirt, Infection, Temperature"},
        Broken{"animals", R"({"animals": [)" CAT("Cat_01", "\"10\"") R"(], "visitorTemplates": ["V"]})",
               "animals[0].rewardAmount", "whole number"},
        Broken{"animals", R"({"animals": [)" CAT("Cat_01", "99999999999") R"(], "visitorTemplates": ["V"]})",
               "animals[0].rewardAmount", "too large"},
        Broken{
            "animals",
            R"({"animals": [)" CAT("Cat_01", "10") "," CAT("Cat_01", "20") R"(], "visitorTemplates": ["V"]})",
            "animals[1].animalType", "repeats the value of animals[0].animalType"},
        Broken{"animals", R"({"animals": [)" CAT("Cat_01", "10") R"(]})", "visitorTemplates", "is missing"},
        Broken{"animals",
               R"({"animals": [{"animalType": "Cat_01", "templateObject": "T", "carryingHeight": 0,
                                "rewardType": "Money", "rewardAmount": 5}], "visitorTemplates": ["V"]})",
               "animals[0].carryingHeight", "more than 0"},
        Broken{"animals",
               R"({"animals": [{"animalType": "Cat_01", "carryingHeight": 1, "rewardType": "Money",
                                "rewardAmount": 5}], "visitorTemplates": ["V"]})",
               "animals[0].templateObject", "is missing"},
        Broken{"animals", R"({"animals": [], "visitorTemplates": ["V"]})", "animals", "at least one entry"},
        Broken{"animals", R"({"animals": [)" CAT("Cat_01", "10") R"(], "visitorTemplates": [""]})",
               "visitorTemplates[0]", "must not be empty"},
        Broken{
            "animals",
            R"({"animals": [{"animalType": "Cat_02", "templateObject": "T", "carryingHeight": 1, "rewardType": "Gold",
                                "rewardAmount": 5}], "visitorTemplates": ["V"]})",
            "animals[0].rewardType", "\"Gold\" is not one of Money"},
        Broken{"upgrades", UPGRADE("Luck", R"({"price": 0})"), "upgrades[0].upgradeType",
               "\"Luck\" is not one of PlayerMovementSpeed, PlayerStrength, PlayerPickUpTime, NurseSpeed"},
        Broken{"upgrades", UPGRADE("None", R"({"price": 0})"), "upgrades[0].upgradeType", "is not one of"},
        Broken{"upgrades",
               R"({"upgrades": [{"upgradeType": "NurseSpeed", "title": "T", "icon": "I", "stages": []}]})",
               "upgrades[0].stages", "at least one entry"},
        Broken{"upgrades", UPGRADE("PlayerStrength", R"({"price": 0, "itemsCapacity": 3})"),
               "upgrades[0].stages[0].animalsCapacity", "is missing"},
        Broken{"upgrades",
               UPGRADE("PlayerStrength", R"({"price": 0, "itemsCapacity": 0, "animalsCapacity": 1})"),
               "upgrades[0].stages[0].itemsCapacity", "at least 1"},
        Broken{"upgrades", UPGRADE("PlayerPickUpTime", R"({"price": 10, "playerMovementSpeed": 3})"),
               "upgrades[0].stages[0].playerMovementSpeed", "not a known field"},
        Broken{"upgrades", UPGRADE("PlayerPickUpTime", R"({"price": 10, "isPremium": "yes"})"),
               "upgrades[0].stages[0].isPremium", "true or false"},
        Broken{"upgrades",
               UPGRADE("PlayerMovementSpeed", R"({"playerMovementSpeed": 3, "playerAcceleration": 1})"),
               "upgrades[0].stages[0].price", "is missing"},
        Broken{
            "upgrades",
            R"({"upgrades": [{"upgradeType": "PlayerPickUpTime", "title": "A", "icon": "I", "stages": [{"price": 0}]},
                                {"upgradeType": "PlayerPickUpTime", "title": "B", "icon": "I", "stages": [{"price": 0}]}]})",
            "upgrades[1].upgradeType", "repeats the value of upgrades[0].upgradeType"},
        Broken{"zones", R"({"zones": []})", "zones", "at least one entry"},
        Broken{"zones",
               R"({"zones": [{"name": "A", "price": 1, "nurses": [], "tableAreas": []},
                             {"name": "A", "price": 2, "nurses": [], "tableAreas": []}]})",
               "zones[1].name", "repeats the value of zones[0].name"},
        Broken{"zones", ZONE(R"("price": -1, "nurses": [], "tableAreas": [])"), "zones[0].price",
               "at least 0"},
        Broken{"zones", R"({"zones": [{"name": "A", "nurses": [], "tableAreas": []}]})", "zones[0].price",
               "is missing"},
        Broken{"zones", ZONE(R"("price": 5, "nurses": [{"price": 5}], "tableAreas": [])"),
               "zones[0].nurses[0].title", "is missing"},
        Broken{"zones", ZONE(R"("price": 5, "nurses": [{"price": -5, "title": "N"}], "tableAreas": [])"),
               "zones[0].nurses[0].price", "at least 0"},
        Broken{"zones",
               ZONE(R"("price": 5, "nurses": [], "tableAreas": [{"id": 0, "price": 0, "tables": []}])"),
               "zones[0].tableAreas[0].tables", "at least one entry"},
        Broken{"zones",
               ZONE(R"("price": 5, "nurses": [], "tableAreas": [{"id": 0, "price": 0, "tables": [0, -3]}])"),
               "zones[0].tableAreas[0].tables[1]", "at least 0"},
        Broken{
            "zones",
            ZONE(R"("price": 5, "nurses": [], "tableAreas": [{"id": 0, "price": 0, "tables": [0, "25"]}])"),
            "zones[0].tableAreas[0].tables[1]", "whole number"},
        Broken{"zones", ZONE(R"("price": 5, "nurses": [], "tableAreas": [{"id": 1, "price": 0, "tables": [0]},
                                                    {"id": 1, "price": 9, "tables": [0]}])"),
               "zones[0].tableAreas[1].id", "repeats the value of zones[0].tableAreas[0].id"},
        Broken{"zones", ZONE(R"("price": 5, "nurses": [], "tableAreas": [], "colour": "red")"),
               "zones[0].colour", "not a known field"},
        Broken{"currencies", R"({"currencies": []})", "currencies", "at least one entry"},
        Broken{
            "currencies",
            R"({"currencies": [{"currencyType": "Gold", "icon": "i", "displayAlways": true, "startingAmount": 1}]})",
            "currencies[0].currencyType", "\"Gold\" is not one of Money"},
        Broken{"currencies", CURRENCY(R"("displayAlways": true, "startingAmount": -1)"),
               "currencies[0].startingAmount", "at least 0"},
        Broken{"currencies", CURRENCY(R"("startingAmount": 60)"), "currencies[0].displayAlways",
               "is missing"},
        Broken{
            "currencies",
            R"({"currencies": [{"currencyType": "Money", "icon": "a", "displayAlways": true, "startingAmount": 1},
                                  {"currencyType": "Money", "icon": "b", "displayAlways": true, "startingAmount": 2}]})",
            "currencies[1].currencyType", "repeats the value of currencies[0].currencyType"}),
    [](const ::testing::TestParamInfo<Broken>& c) {
        // GoogleTest needs a unique name for each case, but this label repeats: three rows give
        // levels_levels[0].id. The index is therefore passed along with it. Rows with an empty
        // field are labelled "file" instead.
        return hospitaltest::ParamName(c.index, std::string(c.param.which) + "_" + (*c.param.field ? c.param.field : "file"));
    });

#undef SICK_HEAD
#undef ZONE
#undef CURRENCY
#undef UPGRADE
#undef CAT

class HospitalSettingsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture don't work in each other's
        // folder.
        folder = fs::temp_directory_path() /
                 ("hospital_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left the folder behind, and copy_file throws when its
        // target exists. Removing a folder that isn't there is no error.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Goes by the loader's own list of names, so a settings file added there is copied with no
        // change here, but it must exist among the shipped files or the copy throws.
        for (std::string_view name : HospitalSettings::kFiles) {
            fs::copy_file(kShipped / name, folder / name);
        }
        // Subscribes only after the files are in place. The handler keeps the text and drops the
        // other two arguments.
        token = engine::Log::MessageReceived().Add(
            [this](const std::string& text, const std::string&, engine::LogType) { log.push_back(text); });
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture, while the log goes on being used by later
        // tests. Left subscribed, it would push into a vector that no longer exists.
        engine::Log::MessageReceived().Remove(token);
        fs::remove_all(folder);
    }
    // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so
    // the text is on disk before the test calls Load.
    void Write(const char* name, const std::string& text) {
        std::ofstream(folder / name, std::ios::trunc) << text;
    }

    fs::path folder;
    // Every message logged since SetUp, in order of arrival, and not just those about settings;
    // tests search it rather than compare it whole.
    std::vector<std::string> log;
    engine::Event<const std::string&, const std::string&, engine::LogType>::Token token = 0;
};
}  // namespace

TEST(HospitalSettings, ShippedFilesLoadCleanly) {
    // What the game loads at start: the default folder is the shipped one.
    EXPECT_TRUE(fs::equivalent(HospitalSettings::DefaultFolder(), kShipped));
    // Fills the process-wide settings that Shared returns below, so it has to run first.
    const auto errors = HospitalSettings::LoadShared();
    // These failures don't stop the test, so every bad file gets listed before the assertion below
    // ends it.
    for (const auto& e : errors) {
        ADD_FAILURE() << e.Message();
    }
    ASSERT_TRUE(errors.empty());
    const HospitalSettings& settings = HospitalSettings::Shared();

    const auto* first = settings.levelsDatabase.GetLevelByIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->levelName, "Hospital Level 1");  // not "Level 1": that name belongs to the shooter

    std::vector<Item::Type> items;
    for (const auto& item : settings.itemsDatabase.Items()) {
        items.push_back(item.ItemType());
        EXPECT_GT(item.ModelHeight(), 0.0f);
        EXPECT_FALSE(item.Model().name.empty());
    }
    // Comparing the whole list fixes the number of records and their order, not just their
    // presence.
    EXPECT_EQ(items, (std::vector<Item::Type>{Item::Type::Soap, Item::Type::Injection, Item::Type::Pill}));

    std::vector<std::pair<SicknessType, Item::Type>> cures;
    for (const auto& s : settings.sicknessDatabase.Sicknesses()) {
        cures.emplace_back(s.SicknessType(), s.RequiredItem());
        // The cast counts on the cat types being numbered 0 to 4 without gaps. A sixth type means
        // raising this bound and the fives below.
        for (int a = 0; a < 5; ++a) {  // every cat type that can be spawned has a look for it
            const auto* look = s.FindCase(static_cast<Animal::Type>(a));
            ASSERT_NE(look, nullptr) << EnumName(s.SicknessType()) << " Cat " << a;
            EXPECT_FALSE(look->sicknessBehaviours.empty());
        }
    }
    EXPECT_EQ(cures, (std::vector<std::pair<SicknessType, Item::Type>>{
                         {SicknessType::Dirt, Item::Type::Soap},
                         {SicknessType::Infection, Item::Type::Injection},
                         {SicknessType::Temperature, Item::Type::Pill}}));

    ASSERT_EQ(settings.animalsDatabase.Animals().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const Animal& a = settings.animalsDatabase.Animals()[i];
        // Records must stand in the order of the enum, so that position i holds the type with
        // value i.
        EXPECT_EQ(a.AnimalType(), static_cast<Animal::Type>(i));
        // The template has to be named exactly like the type, so one cat's record can't point to
        // another cat's template.
        EXPECT_EQ(a.TemplateObject().name, EnumName(a.AnimalType()));
        EXPECT_GT(a.RewardAmount(), 0);
        EXPECT_GT(a.CarryingHeight(), 0.0f);
        EXPECT_EQ(a.RewardType(), Currency::Type::Money);
    }
    EXPECT_FALSE(settings.animalsDatabase.VisitorTemplates().empty());

    const auto& upgrades = settings.upgradesDatabase.Upgrades();
    // Four records, with each of the four types found in the loop below, leave no room for a type
    // that is repeated or left out.
    ASSERT_EQ(upgrades.size(), 4u);
    for (UpgradeType type : {UpgradeType::PlayerMovementSpeed, UpgradeType::PlayerStrength,
                             UpgradeType::PlayerPickUpTime, UpgradeType::NurseSpeed}) {
        const Upgrades::BaseUpgrade* u = settings.upgradesDatabase.Find(type);
        ASSERT_NE(u, nullptr) << EnumName(type);
        ASSERT_GE(u->UpgradesCount(), 4) << EnumName(type);  // several stages to buy after the starting one
        // Starts at 1 because each price is compared with the one before it. Prices must strictly
        // rise: 0, 50, 120 would pass, while 0, 50, 50 would fail at level 2.
        for (int level = 1; level < u->UpgradesCount(); ++level) {
            EXPECT_GT(u->GetUpgradeCost(level), u->GetUpgradeCost(level - 1))
                << EnumName(type) << " " << level;
        }
        // Stages count from 0, so the count itself is one past the last: with 4 stages the costs
        // are at 0 to 3, and asking for 4 gives -1, meaning nothing is left to buy.
        EXPECT_EQ(u->GetUpgradeCost(u->UpgradesCount()), -1);
    }
    // Every zone is priced; one is free (open from the start), and every table area has a bed or
    // pen priced.
    const auto& zones = settings.zonesDatabase.zones;
    ASSERT_EQ(zones.size(), 5u);
    EXPECT_EQ(std::count_if(zones.begin(), zones.end(), [](const auto& z) { return z.price == 0; }), 1);
    for (const auto& zone : zones) {
        for (const auto& area : zone.tableAreas) {
            // A zone with no table areas passes, since the loop then has nothing to visit; an area
            // that is listed must have at least one table.
            EXPECT_FALSE(area.tables.empty()) << zone.name;
        }
    }
    // A new game starts with money in the one currency the HUD always shows.
    ASSERT_EQ(settings.currenciesDatabase.Currencies().size(), 1u);
    EXPECT_TRUE(settings.currenciesDatabase.Currencies()[0].displayAlways);
    // Starting money is not part of the currency record: ParseCurrencies returns it in a separate
    // list of types and amounts, and it is asked for by type.
    EXPECT_GT(settings.StartingAmount(Currency::Type::Money), 0);

    // Each type is read into its own stage kind.
    auto* strength = dynamic_cast<const Upgrades::CharacterStrengthUpgrade*>(
        settings.upgradesDatabase.Find(UpgradeType::PlayerStrength));
    // The cast gives null both when the record is missing and when the parser built another class
    // for this type, so one check covers the two.
    ASSERT_NE(strength, nullptr);
    EXPECT_GE(strength->GetStage(0)->itemsCapacity, 1);
    // Asking for the stage one past the last must give null, the counterpart of the -1 cost above.
    EXPECT_EQ(strength->GetStage(strength->UpgradesCount()), nullptr);
    auto* pickUp = dynamic_cast<const Upgrades::PickUpSpeedUpgrade*>(
        settings.upgradesDatabase.Find(UpgradeType::PlayerPickUpTime));
    ASSERT_NE(pickUp, nullptr);
    for (int level = 1; level < pickUp->UpgradesCount(); ++level) {  // buying makes picking up quicker
        // Must be strictly shorter each time. A stage that leaves the duration out gets the
        // default 0.3, so two such stages in a row would fail here.
        EXPECT_LT(pickUp->GetStage(level)->itemPickUpDuration,
                  pickUp->GetStage(level - 1)->itemPickUpDuration);
    }
}

// The first stage gives only its price, the second sets most of the optional fields, so defaults
// and given values are seen side by side in one upgrade.
TEST(HospitalSettings, OptionalStageFieldsKeepTheirDefaults) {
    Upgrades::UpgradesDatabase db;
    const auto error =
        HospitalSettings::ParseUpgrades("upgrades.json", R"({"upgrades": [{"upgradeType": "PlayerPickUpTime",
        "title": "T", "icon": "I", "stages": [{"price": 5}, {"price": 9, "itemPickUpDuration": 0.1, "isPremium": true,
        "currencyType": "Money", "previewSprite": "P", "premiumPreviewSprite": "Q"}]}]})",
                                        db);
    // The message is built only when the check fails, so reading through the optional is valid
    // there even though it is empty on success.
    ASSERT_FALSE(error.has_value()) << error->Message();
    auto* pickUp = dynamic_cast<const Upgrades::PickUpSpeedUpgrade*>(db.Find(UpgradeType::PlayerPickUpTime));
    ASSERT_NE(pickUp, nullptr);
    EXPECT_EQ(pickUp->title, "T");
    const auto* first = pickUp->GetStage(0);
    EXPECT_FLOAT_EQ(first->itemPickUpDuration, 0.3f);
    EXPECT_FLOAT_EQ(first->animalPickUpDuration, 0.3f);
    EXPECT_FALSE(first->isPremium);
    EXPECT_EQ(first->price, 5);
    const auto* second = pickUp->GetStage(1);
    EXPECT_FLOAT_EQ(second->itemPickUpDuration, 0.1f);
    // Each duration falls back on its own: the 0.1 given for items must not carry over to animals,
    // which keep 0.3.
    EXPECT_FLOAT_EQ(second->animalPickUpDuration, 0.3f);
    EXPECT_TRUE(second->isPremium);
    EXPECT_EQ(second->premiumPreviewSprite, "Q");
    // A type the text doesn't mention is simply absent. Parsing one upgrade alone is no error, and
    // callers of Find must be ready for null.
    EXPECT_EQ(db.Find(UpgradeType::NurseSpeed), nullptr);
}

TEST_F(HospitalSettingsFolder, ABadFileIsLoggedAndOnlyItsDatabaseStaysEmpty) {
    Write("items.json",
          R"({"items": [{"itemType": "Soap", "icon": "i", "model": "m", "modelHeight": "high"}]})");
    // The second kind of failure: a file that is not there at all, next to one that is read and
    // then refused.
    fs::remove(folder / "levels.json");
    HospitalSettings settings;
    const auto errors = settings.Load(folder);
    ASSERT_EQ(errors.size(), 2u);
    // Errors come in loading order, levels before items, whatever their kind. The first failure
    // must not stop the load, or the second would never be reported.
    EXPECT_EQ(errors[0].file, "levels.json");
    EXPECT_NE(errors[0].reason.find("cannot be read"), std::string::npos);
    EXPECT_EQ(errors[1].Message(), "[Settings]: items.json: items[0].modelHeight: must be a number");
    EXPECT_NE(std::find(log.begin(), log.end(), errors[1].Message()), log.end());  // logged as well
    EXPECT_TRUE(settings.levelsDatabase.Levels().empty());
    EXPECT_TRUE(settings.itemsDatabase.Items().empty());
    // With the items refused, no remedy has an item record, yet all three sicknesses stay and only
    // two errors are returned. The check of remedies against items must therefore not run against
    // a failed items file, or one mistake would be reported twice.
    EXPECT_EQ(settings.sicknessDatabase.Sicknesses().size(), 3u);
    EXPECT_EQ(settings.animalsDatabase.Animals().size(), 5u);
    EXPECT_EQ(settings.levelsDatabase.GetLevelByIndex(0), nullptr);  // and the lookup copes
}

TEST_F(HospitalSettingsFolder, ASicknessWhoseRemedyHasNoItemRecordIsRefused) {
    // Valid in itself, with only the Pill record left out, so the fault shows up only when two
    // files are compared.
    Write("items.json", R"({"items": [{"itemType": "Soap", "icon": "i", "model": "m", "modelHeight": 0.3},
                                      {"itemType": "Injection", "icon": "i", "model": "m", "modelHeight": 0.3}]})");
    HospitalSettings settings;
    const auto errors = settings.Load(folder);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "sicknesses.json");
    // The third shipped sickness is Temperature, cured by a Pill. Dirt and Infection, at 0 and 1,
    // find their Soap and Injection and pass.
    EXPECT_EQ(errors[0].field, "sicknesses[2].requiredItem");
    EXPECT_NE(errors[0].reason.find("Pill"), std::string::npos);
    // The whole database is dropped, including the two sicknesses that do have a remedy; a file is
    // taken entirely or not at all.
    EXPECT_TRUE(settings.sicknessDatabase.Sicknesses().empty());
    // The blame falls on the sicknesses file, so the two item records stay loaded.
    EXPECT_EQ(settings.itemsDatabase.Items().size(), 2u);
}

TEST_F(HospitalSettingsFolder, ReloadingAfterAFixReplacesTheEmptyDatabase) {
    Write("animals.json", "not json at all");
    HospitalSettings settings;
    // The same settings object is loaded again below, so the second call meets six kinds of data
    // already partly filled by this one.
    ASSERT_EQ(settings.Load(folder).size(), 1u);
    EXPECT_TRUE(settings.animalsDatabase.Animals().empty());
    // The spoilt file still has this name, and without the overwrite option copy_file would throw.
    fs::copy_file(kShipped / "animals.json", folder / "animals.json", fs::copy_options::overwrite_existing);
    // Databases filled by the first load must be replaced and not added to, and their old records
    // must not be reported as repeats.
    EXPECT_TRUE(settings.Load(folder).empty());
    EXPECT_EQ(settings.animalsDatabase.Animals().size(), 5u);
}
