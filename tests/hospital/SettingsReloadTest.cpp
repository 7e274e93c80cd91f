// The shipped hospital running on a copy of its settings while SettingsWatcher watches them: an
// edited file reaches the running game where nothing that already happened depends on it, is
// logged with what changed, and a broken edit is refused with the values in use kept.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/HospitalScenes.h"
#include "content/HospitalSettings.h"
#include "content/SettingsWatcher.h"
#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/actors/player/PlayerBehavior.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/items/InteractableZoneBehaviour.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/input/InputFeed.h"
#include "platform/nav/NavMeshController.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "tests/hospital/ShippedContentFixture.h"

namespace {

using namespace Tarvel;
using content::HospitalSettings;
using Json = nlohmann::json;
namespace fs = std::filesystem;

const fs::path kShipped = fs::path(SORVIK_SOURCE_DIR) / "content" / "settings";

class SettingsReloadTest : public hospitaltest::ShippedContentFixture {
protected:
    void SetUp() override {
        settings = fs::path(::testing::TempDir()) /
                   ("settings-reload-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                    std::to_string(::getpid()));
        fs::remove_all(settings);
        fs::create_directories(settings);
        for (std::string_view name : HospitalSettings::kFiles) {
            fs::copy_file(kShipped / name, settings / name);
        }
        HospitalSettings::SetSharedFolder(settings);
        ShippedContentFixture::SetUp();  // reads the copy
        watcher = &world->Get<content::SettingsWatcher>();
        watcher->Watch();
        Enter();
    }
    void TearDown() override {
        ShippedContentFixture::TearDown();
        // Later tests of this executable see the shipped settings again.
        HospitalSettings::SetSharedFolder(HospitalSettings::DefaultFolder());
        HospitalSettings::LoadShared();
        fs::remove_all(settings);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(0.02f);
    }
    void Enter() {
        EnterHospital();
        ASSERT_NE(LevelSystem::LevelController::CurrentLevel(), nullptr);
    }

    // Saves a new text of a settings file, as an editor would, and lets the watcher look. Each save
    // gets a later modification time, as saves a moment apart do.
    void Save(std::string_view file, const std::string& text) {
        const fs::path path = settings / file;
        std::ofstream(path, std::ios::trunc) << text;
        stamp += std::chrono::seconds(1);
        fs::last_write_time(path, stamp);
        watcher->Poll();
    }
    void Edit(std::string_view file, const std::function<void(Json&)>& change) {
        Json j = Read(file);
        change(j);
        Save(file, j.dump(2));
    }
    Json Read(std::string_view file) const {
        std::ifstream in(settings / file);
        return Json::parse(in);
    }
    static std::string Shipped(std::string_view file) {
        std::ifstream in(kShipped / file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Logged(const std::string& part) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    static Zone* ZoneAt(std::size_t k) {
        return LevelSystem::LevelController::CurrentLevel()->Zones()[k].Get();
    }
    static TableZoneBehaviour* AreaOf(Zone* zone, std::size_t k) {
        return dynamic_cast<TableZoneBehaviour*>(zone->tableZones[k].Get());
    }
    static std::string PadShows(Zone* zone) {
        PurchaseAreaBehaviour* area = zone->ZonePurchaseBehaviour();
        return area && area->gameObject()->ActiveSelf() ? area->AmountText() : std::string("(no pad)");
    }
    // Puts the player on a zone's pad and lets it pay for a second.
    void PayInto(Zone* zone, int money) {
        CurrenciesController::Add(Currency::Type::Money, money);
        PlayerBehavior::SetPosition(zone->ZonePurchaseBehaviour()->transform()->Position());
        Frames(50);
    }

    fs::path settings;
    content::SettingsWatcher* watcher = nullptr;
    fs::file_time_type stamp = fs::file_time_type::clock::now();
};

}  // namespace

// A zone's new price is on its pad at once, a table's on its own, the reload says what changed, and
// the next visit to the hospital is built with the new prices too.
TEST_F(SettingsReloadTest, EditedPricesReachTheirPadsAndTheNextVisit) {
    Zone* ward = ZoneAt(1);
    TableBehaviour* bed = AreaOf(ZoneAt(0), 0)->TableBehaviours()[1].Get();
    ASSERT_NE(bed->PurchaseArea(), nullptr);
    ASSERT_EQ(PadShows(ward), "50");
    ASSERT_EQ(bed->PurchaseArea()->AmountText(), "25");
    Edit(HospitalSettings::kZonesFile, [](Json& j) {
        j["zones"][1]["price"] = 70;
        j["zones"][0]["tableAreas"][0]["tables"][1] = 30;
    });
    EXPECT_EQ(ward->PriceAmount(), 70);
    EXPECT_EQ(PadShows(ward), "70");
    EXPECT_EQ(bed->PurchaseArea()->AmountText(), "30");
    EXPECT_TRUE(
        Logged("[Settings]: reloaded zones.json (in use now): zones[0].tableAreas[0].tables[1] 25 -> 30; "
               "zones[1].price 50 -> 70"));

    engine::SceneManager::LoadScene(content::kCityScene);
    Frames(5);
    Enter();
    EXPECT_EQ(ZoneAt(1)->PriceAmount(), 70);
    EXPECT_EQ(PadShows(ZoneAt(1)), "70");
}

// Paid money stays paid: a purchase under way goes on to its new price, and one already paid past
// its new price is bought at once, without a refund, whether the player stands on its pad or not.
TEST_F(SettingsReloadTest, APurchaseInProgressKeepsWhatWasPaid) {
    const int start = CurrenciesController::Get(Currency::Type::Money);
    CurrenciesController::Substract(Currency::Type::Money, start, true);
    // Ward B first: once a room opens, the walkable mesh is rebuilt under the player.
    Zone* wardB = ZoneAt(2);
    PayInto(wardB, 30);
    ASSERT_EQ(wardB->PlacedCurrencyAmount(), 30);
    Zone* wardA = ZoneAt(1);
    PayInto(wardA, 20);
    ASSERT_EQ(wardA->PlacedCurrencyAmount(), 20);
    ASSERT_EQ(PadShows(wardA), "30");
    Edit(HospitalSettings::kZonesFile, [](Json& j) { j["zones"][1]["price"] = 35; });
    EXPECT_EQ(wardA->PlacedCurrencyAmount(), 20);
    EXPECT_EQ(PadShows(wardA), "15");
    CurrenciesController::Add(Currency::Type::Money, 15);
    Frames(25);
    EXPECT_TRUE(wardA->IsOpened());
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 0);

    ASSERT_FALSE(wardB->IsOpened());
    Edit(HospitalSettings::kZonesFile, [](Json& j) { j["zones"][2]["price"] = 25; });
    EXPECT_TRUE(wardB->IsOpened());
    EXPECT_EQ(wardB->PlacedCurrencyAmount(), 30);
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 0);
}

// A cat brought in before the edit and cured after it pays the new reward.
TEST_F(SettingsReloadTest, ACatNotYetCuredPaysTheEditedReward) {
    Zone* reception = ZoneAt(0);
    auto* spawner = dynamic_cast<AnimalSpawner*>(reception->animalSpawner.Get());
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(spawner->SpawnVisitorWithRandomAnimal(Animal::Type::Cat_01, SicknessType::Dirt), nullptr);
    AnimalBehaviour* cat = nullptr;
    for (AnimalBehaviour* a : engine::FindObjectsOfType<AnimalBehaviour>()) {
        cat = a->Animal() && a->Animal()->AnimalType() == Animal::Type::Cat_01 ? a : cat;
    }
    ASSERT_NE(cat, nullptr);
    ASSERT_EQ(cat->Animal()->RewardAmount(), 10);
    Edit(HospitalSettings::kAnimalsFile, [](Json& j) { j["animals"][0]["rewardAmount"] = 25; });
    EXPECT_TRUE(Logged("[Settings]: reloaded animals.json (in use now): animals[0].rewardAmount 10 -> 25"));
    int paid = -1;
    auto token = Zone::OnAnimalPaid().Add([&](Zone*, int reward) { paid = reward; });
    cat->OnAnimalCured();
    Zone::OnAnimalPaid().Remove(token);
    EXPECT_EQ(paid, 25);
    EXPECT_EQ(LevelSystem::LevelServices::GetAnimal(Animal::Type::Cat_02)->RewardAmount(),
              15);  // others keep theirs
}

// The fill running at the soap machine keeps its duration; the next one takes the edited one.
TEST_F(SettingsReloadTest, TheNextFillTakesTheEditedDuration) {
    DispenserBuilding* dispenser = ZoneAt(0)->GetDispenser(Item::Type::Soap);
    ASSERT_NE(dispenser, nullptr);
    ASSERT_FLOAT_EQ(DispenserBuilding::ItemPickUpDuration(), 0.6f);
    bool edited = false;
    const auto [entered, arrivals] = StandAtDispenser(*dispenser, 150, [&](float sinceEnter) {
        if (!edited && sinceEnter >= 0.3f) {
            edited = true;
            Edit(HospitalSettings::kUpgradesFile, [](Json& j) {
                j["upgrades"][2]["stages"][0]["itemPickUpDuration"] = 1.0;
                j["upgrades"][2]["stages"][0]["animalPickUpDuration"] = 1.5;
            });
        }
    });
    ASSERT_TRUE(edited) << "the player never reached the machine";
    EXPECT_FLOAT_EQ(DispenserBuilding::ItemPickUpDuration(), 1.0f);
    EXPECT_FLOAT_EQ(LevelSystem::LevelServices::AnimalPickUpDuration(), 1.5f);
    ASSERT_GE(arrivals.size(), 2u);
    EXPECT_NEAR(arrivals[0] - entered, 0.6f, 0.021f);
    EXPECT_NEAR(arrivals[1] - entered, 0.6f + DispenserBuilding::kNextCycleDelay + 1.0f, 0.021f);
}

// Stage lists cut below the bought stage leave the running game at their last stage, the level
// controller's durations and the player's speed alike; the bought level itself is kept, so lists
// that grow back give the stages back.
TEST_F(SettingsReloadTest, StageListsCutBelowTheBoughtStageClampToTheirLast) {
    auto* pickUp = Upgrades::UpgradesController::GetUpgradeByType(UpgradeType::PlayerPickUpTime);
    auto* speed = Upgrades::UpgradesController::GetUpgradeByType(UpgradeType::PlayerMovementSpeed);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Upgrades::UpgradesController::UnlockNextStageForFree(pickUp));
        ASSERT_TRUE(Upgrades::UpgradesController::UnlockNextStageForFree(speed));
    }
    PlayerBehavior* player = PlayerBehavior::GetBehavior();
    ASSERT_FLOAT_EQ(LevelSystem::LevelServices::ItemPickUpDuration(), 0.2f);
    ASSERT_FLOAT_EQ(player->MaxSpeed(), 6.5f);
    Edit(HospitalSettings::kUpgradesFile, [](Json& j) {
        Json& speedStages = j["upgrades"][0]["stages"];
        speedStages.erase(speedStages.begin() + 3, speedStages.end());  // movement speed: 3 stages left
        Json& pickUpStages = j["upgrades"][2]["stages"];
        pickUpStages.erase(pickUpStages.begin() + 2, pickUpStages.end());  // pick-up time: 2 left
    });
    EXPECT_TRUE(Logged("upgrades[0].stages 5 -> 3 entries; upgrades[2].stages 5 -> 2 entries"));
    EXPECT_EQ(pickUp->UpgradeLevel(), 4);
    EXPECT_TRUE(pickUp->IsMaxedOut());
    EXPECT_FLOAT_EQ(LevelSystem::LevelServices::ItemPickUpDuration(), 0.5f);
    EXPECT_FLOAT_EQ(LevelSystem::LevelServices::AnimalPickUpDuration(), 0.65f);
    EXPECT_FLOAT_EQ(DispenserBuilding::ItemPickUpDuration(), 0.5f);
    EXPECT_FLOAT_EQ(player->MaxSpeed(), 5.5f);
    EXPECT_FALSE(Upgrades::UpgradesController::UnlockNextStageForFree(pickUp));

    Save(HospitalSettings::kUpgradesFile, Shipped(HospitalSettings::kUpgradesFile));
    EXPECT_FLOAT_EQ(LevelSystem::LevelServices::ItemPickUpDuration(), 0.2f);
    EXPECT_FLOAT_EQ(player->MaxSpeed(), 6.5f);
}

namespace {
struct BrokenEdit {
    const char* what;
    std::string_view file;
    std::function<void(Json&)> change;  // empty: the file is not JSON at all
    const char* refusal;                // the start of the logged line after "[Settings]: "
};
}  // namespace

// Each broken edit is refused naming the file, the field and the reason; the running game, the
// shared settings and the next reload's starting point keep the values in use. A fixed edit after
// them all is taken as usual.
TEST_F(SettingsReloadTest, ABrokenEditIsRefusedAndTheValuesInUseStay) {
    const BrokenEdit edits[] = {
        {"not JSON", HospitalSettings::kZonesFile, nullptr, "zones.json: is not valid JSON"},
        {"a negative price", HospitalSettings::kZonesFile, [](Json& j) { j["zones"][1]["price"] = -5; },
         "zones.json: zones[1].price: must be at least 0"},
        {"a price in quotes", HospitalSettings::kZonesFile, [](Json& j) { j["zones"][1]["price"] = "70"; },
         "zones.json: zones[1].price: must be a whole number"},
        {"a misspelt field", HospitalSettings::kZonesFile,
         [](Json& j) { j["zones"][1]["prize"] = j["zones"][1]["price"]; },
         "zones.json: zones[1].prize: is not a known field"},
        {"a zone left out", HospitalSettings::kZonesFile, [](Json& j) { j["zones"].erase(4); },
         "zones.json: zones: has no record of the level's zone \"Surgery\""},
        {"a zone renamed", HospitalSettings::kZonesFile, [](Json& j) { j["zones"][1]["name"] = "Lab"; },
         "zones.json: zones: has no record of the level's zone \"Ward A\""},
        {"a price for a bed the bay lacks", HospitalSettings::kZonesFile,
         [](Json& j) { j["zones"][1]["tableAreas"][0]["tables"].push_back(10); },
         "zones.json: zones[1].tableAreas[0].tables: has 3 prices; \"Ward A Bay\" has 2 tables"},
        {"a reward not whole", HospitalSettings::kAnimalsFile,
         [](Json& j) { j["animals"][0]["rewardAmount"] = 1.5; },
         "animals.json: animals[0].rewardAmount: must be a whole number"},
        {"an upgrade left out", HospitalSettings::kUpgradesFile, [](Json& j) { j["upgrades"].erase(3); },
         "upgrades.json: upgrades: no longer lists NurseSpeed, which the running hospital has"},
        {"a remedy's item left out", HospitalSettings::kItemsFile, [](Json& j) { j["items"].erase(2); },
         "items.json: items: has no record of an item that sicknesses.json's sicknesses[2].requiredItem "
         "names"},
    };
    Zone* ward = ZoneAt(1);
    for (const BrokenEdit& e : edits) {
        SCOPED_TRACE(e.what);
        log.clear();
        const std::string before = HospitalSettings::Shared().Text(e.file);
        if (e.change) {
            Edit(e.file, e.change);
        } else {
            Save(e.file, "{\"zones\": [");
        }
        EXPECT_TRUE(Logged("[Settings]: " + std::string(e.refusal))) << (log.empty() ? "" : log.back());
        EXPECT_TRUE(Logged("(the edit is refused; the values in use stay)"));
        EXPECT_FALSE(Logged("reloaded"));
        EXPECT_EQ(HospitalSettings::Shared().Text(e.file), before);
        EXPECT_EQ(ward->PriceAmount(), 50);
        EXPECT_EQ(PadShows(ward), "50");
        EXPECT_EQ(LevelSystem::LevelServices::GetAnimal(Animal::Type::Cat_01)->RewardAmount(), 10);
        EXPECT_FLOAT_EQ(DispenserBuilding::ItemPickUpDuration(), 0.6f);
        EXPECT_EQ(HospitalSettings::Shared().zonesDatabase.ZonePrice("Ward A"), 50);
        // Put back as shipped: the same values again, so nothing is reloaded or said.
        log.clear();
        Save(e.file, Shipped(e.file));
        EXPECT_FALSE(Logged("[Settings]")) << log.front();
    }

    // A file gone for a moment (an editor replacing it) is said once and changes nothing.
    log.clear();
    fs::remove(settings / HospitalSettings::kZonesFile);
    watcher->Poll();
    watcher->Poll();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) {
                                return l.find("zones.json: cannot be read") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(PadShows(ward), "50");
    Save(HospitalSettings::kZonesFile, Shipped(HospitalSettings::kZonesFile));  // back as it was
    EXPECT_EQ(PadShows(ward), "50");

    Edit(HospitalSettings::kZonesFile, [](Json& j) { j["zones"][1]["price"] = 65; });
    EXPECT_EQ(PadShows(ward), "65");
}
