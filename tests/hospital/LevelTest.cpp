#include <gtest/gtest.h>

#include <optional>

#include "hospital/actors/upgrades/NurseMovementSpeedUpgrade.h"
#include "hospital/actors/upgrades/PickUpSpeedUpgrade.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/actors/upgrades/UpgradesEventsHandler.h"
#include "hospital/core/effects/HospitalSounds.h"
#include "platform/audio/AudioController.h"
#include "hospital/core/effects/ParticlesController.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/items/WaitingIndicatorBehaviour.h"
#include "hospital/core/zones/MoneyStackBehaviour.h"
#include "platform/particles/ParticleSystem.h"
#include "tests/hospital/LevelFixture.h"

using namespace level_test;

namespace {

std::string ZoneRecord(int id, int placed, bool opened, std::optional<int> nurses = std::nullopt) {
    std::string r = "{\"id\":" + std::to_string(id) + ",\"placedCurrencyAmount\":" + std::to_string(placed) +
                    ",\"isOpened\":" + (opened ? "true" : "false") + ",\"tableZones\":[]";
    if (nurses) r += ",\"nurseSettings\":{\"openedNurses\":" + std::to_string(*nurses) + "}";
    return r + "}";
}
std::string LevelRecord(const std::vector<std::string>& zones) {
    std::string r = "{\"CurrentLevelID\":0,\"ZoneSaves\":[";
    for (std::size_t i = 0; i < zones.size(); ++i) r += (i ? "," : "") + zones[i];
    return r + "]}";
}
int Started(Zone* zone) {
    return zone->GetComponent<ContentProbe>()->started;
}

class LevelTest : public LevelFixture {};

}  // namespace

// The controllers start in their fixed order, each after the ones it relies on.
TEST_F(LevelTest, GameControllerStartsItsControllersInTheFixedOrder) {
    class Recorder : public engine::Component, public IGameControllerModule {
    public:
        bool levelReady = false, walletReady = false;
        void Initialise() override {
            levelReady = LevelSystem::LevelController::Instance() &&
                         LevelSystem::LevelController::Instance()->IsInitialised();
            walletReady =
                CurrenciesController::Instance() && CurrenciesController::Instance()->IsInitialised();
        }
    };
    Recorder* navigation = nullptr;
    Recorder* tutorial = nullptr;
    editMain = [&](GameController& game) {
        navigation = game.gameObject()->AddComponent<Recorder>();
        tutorial = game.gameObject()->AddComponent<Recorder>();
        game.navigationController = navigation;
        game.tutorialController = tutorial;
    };
    StartHospital();
    const std::vector<std::string> expected = {"PoolManager",
                                               "UIController",
                                               "ItemController",
                                               "CurrenciesController",
                                               "UpgradesController",
                                               "NavigationController",
                                               "LevelController",
                                               "ParticlesController",
                                               "FloatingTextController",
                                               "TutorialController",
                                               "Pages",
                                               "OnGameLoaded"};
    EXPECT_EQ(GameController::Instance()->StartOrder(), expected);
    EXPECT_TRUE(navigation->walletReady);
    EXPECT_FALSE(navigation->levelReady);  // the navigation arrows come before the level
    EXPECT_TRUE(tutorial->levelReady);
    EXPECT_TRUE(engine::SaveController::IsSaveLoaded());
}

// Records go to the first zone with their id in array order: an unknown id is skipped, a repeated id
// is won by the later record, a zone without a record keeps its editor state. The player stands at
// the spawn point and the level is reported once, with its mesh ready.
TEST_F(LevelTest, LevelStartAppliesZoneRecordsAndReportsOnceTheMeshIsReady) {
    WriteStore({{"level", LevelRecord({ZoneRecord(1, 40, false), ZoneRecord(9, 70, true),
                                       ZoneRecord(2, 10, false), ZoneRecord(2, 25, false)})}});
    StartHospital();
    ASSERT_NE(TheLevel(), nullptr);
    EXPECT_EQ(levelLoaded, 1);
    EXPECT_TRUE(meshReadyWhenLoaded);
    EXPECT_EQ(loadedLevel, TheLevel());

    struct Case {
        int zone;
        int placed;
        bool opened;
    };
    for (const Case& c : {Case{0, 0, false}, Case{1, 40, false}, Case{2, 25, false}, Case{3, 0, false}}) {
        SCOPED_TRACE(c.zone);
        EXPECT_EQ(ZoneAt(c.zone)->ID(), c.zone);
        EXPECT_EQ(ZoneAt(c.zone)->PlacedCurrencyAmount(), c.placed);
        EXPECT_EQ(ZoneAt(c.zone)->IsOpened(), c.opened);
    }
    // The permanently open zone runs without being bought and offers both zones it leads to; a
    // partly paid zone shows the rest of its price.
    EXPECT_EQ(Started(ZoneAt(0)), 1);
    EXPECT_EQ(Started(ZoneAt(1)), 0);
    EXPECT_EQ(ActiveAreas(), 2);
    ASSERT_NE(ZoneAt(1)->ZonePurchaseBehaviour(), nullptr);
    EXPECT_EQ(ZoneAt(1)->ZonePurchaseBehaviour()->AmountText(), "60");
    EXPECT_EQ(ZoneAt(2)->ZonePurchaseBehaviour()->AmountText(), "75");
    EXPECT_EQ(ZoneAt(3)->ZonePurchaseBehaviour(), nullptr);

    ASSERT_NE(Player(), nullptr);
    EXPECT_NEAR(glm::distance(Player()->transform()->Position(), kSpawn), 0.0f, 1e-4f);
    Frames(20);
    EXPECT_EQ(levelLoaded, 1);
}

// A bought zone restarted from the save starts its content with its hired nurses already restored,
// and offers areas only for the zones it leads to that are still closed.
TEST_F(LevelTest, ABoughtZoneRestartsWithItsNursesAndOffersOnlyClosedLinkedZones) {
    WriteStore({{"level", LevelRecord({ZoneRecord(1, 100, true, 2), ZoneRecord(3, 0, false, 0)})}});
    StartHospital();
    Zone* bought = ZoneAt(1);
    EXPECT_TRUE(bought->IsOpened());
    EXPECT_FALSE(bought->IsActivated());
    EXPECT_EQ(Started(bought), 1);
    EXPECT_EQ(bought->GetNurseZoneSettings().OpenedNurses(), 2);
    ASSERT_EQ(bought->ActiveNursesAmount(), 2);
    for (GameObject* nurse : bought->ActiveNurses()) {
        EXPECT_EQ(nurse->GetComponent<NurseProbe>()->zone, bought);
        EXPECT_EQ(nurse->GetComponent<NurseProbe>()->recalculated, 1);  // the level's RecalculateNurses
    }
    EXPECT_EQ(bought->GetNextNurseSettings()->title, "C");
    // Zone 0 offers 2 (1 is bought); zone 1 offers 3.
    EXPECT_EQ(bought->ZonePurchaseBehaviour(), nullptr);
    EXPECT_EQ(ZoneAt(2)->PurchaseAreas().size(), 1u);
    EXPECT_EQ(ZoneAt(3)->PurchaseAreas().size(), 1u);
    EXPECT_EQ(ActiveAreas(), 2);
    // Only zone 0 and zone 1 run.
    EXPECT_EQ(Started(ZoneAt(2)) + Started(ZoneAt(3)), 0);

    bought->UnlockNurse();
    EXPECT_EQ(bought->ActiveNursesAmount(), 3);
    EXPECT_EQ(bought->GetNextNurseSettings(), nullptr);
}

// Payments double while money flows, are capped by the rest of the price and the balance, and a
// player without money keeps the step size until money arrives.
TEST_F(LevelTest, PaymentsDoubleAndStopAtThePriceOrTheBalance) {
    struct Case {
        int balance;
        std::vector<int> payments;
        bool opened;
        std::string shown;
    };
    for (const Case& c :
         {Case{1000, {1, 2, 4, 8, 16, 32, 37}, true, ""}, Case{10, {1, 2, 4, 3}, false, "90"}}) {
        SCOPED_TRACE(c.balance);
        StartHospital();
        std::vector<int> payments;
        CurrenciesController::Set(Currency::Type::Money, c.balance);
        auto token = CurrenciesController::OnCurrencyAmountChanged().Add([&](Currency::Type, int, int diff) {
            if (diff < 0) payments.push_back(-diff);
        });
        Zone* zone = ZoneAt(1);
        PurchaseAreaBehaviour* area = zone->ZonePurchaseBehaviour();
        WalkPlayer(AreaSpot(0, 1));
        ASSERT_TRUE(area->IsPurchasingEnabled());
        Seconds(0.45f);
        EXPECT_TRUE(payments.empty());  // nothing in the first half second
        Seconds(1.0f);
        EXPECT_EQ(payments, c.payments);
        EXPECT_EQ(zone->IsOpened(), c.opened);
        if (c.opened) {
            EXPECT_TRUE(zone->IsActivated());
            EXPECT_EQ(Started(zone), 1);
            EXPECT_FALSE(area->gameObject()->ActiveSelf());
            EXPECT_EQ(ZoneAt(3)->PurchaseAreas().size(), 1u);  // the bought zone offers what it leads to
        } else {
            EXPECT_EQ(area->AmountText(), c.shown);
            // Out of money, the payment waits with its effect stopped.
            auto* paying = Player()->GetComponent<MoneyTransferBehaviour>();
            EXPECT_FALSE(paying->IsMoneyParticlePlaying());
            EXPECT_FALSE(paying->moneyParticle->isEmitting());
            EXPECT_EQ(paying->PurchaseObject(), zone);
            // Money arriving while the player stands there resumes at the doubled step.
            payments.clear();
            CurrenciesController::Add(Currency::Type::Money, 100);
            Seconds(0.1f);
            ASSERT_FALSE(payments.empty());
            EXPECT_EQ(payments[0], 16);
        }
        CurrenciesController::OnCurrencyAmountChanged().Remove(token);
        EndRun();
        std::filesystem::remove(dir / "save");
    }
}

// Paid in fine frames: the first payment comes 0.5 s and one tick after the player stepped in,
// each later one a tick (0.025 s, to within a frame) after the one before, and the zone opens with
// the seventh.
TEST_F(LevelTest, PaymentsComeEveryTickAfterHalfASecond) {
    constexpr float kFine = 1.0f / 400.0f;
    engine::Templates::Register("Confetti", [](GameObject& root) { root.AddComponent<engine::ParticleSystem>(); });
    StartHospital();
    ParticlesController::RegisterParticle(Zone::kConfettiParticle, engine::Template("Confetti"));
    int moneySounds = 0, openSounds = 0;
    auto sounds = engine::AudioController::OnSoundPlayed().Add([&](const engine::AudioClipPtr& clip) {
        moneySounds += clip == HospitalSounds::Get(HospitalSounds::kMoneyPlace);
        openSounds += clip == HospitalSounds::Get(HospitalSounds::kLocationOpen);
    });
    CurrenciesController::Set(Currency::Type::Money, 1000);
    std::vector<int> payments;
    std::vector<float> times;
    int coinsShowing = 0;  // payments made while the money effect plays
    auto token = CurrenciesController::OnCurrencyAmountChanged().Add([&](Currency::Type, int, int diff) {
        if (diff < 0) {
            payments.push_back(-diff);
            times.push_back(engine::Time::time);
            coinsShowing += Player()->GetComponent<MoneyTransferBehaviour>()->moneyParticle->isEmitting();
        }
    });
    Zone* zone = ZoneAt(1);
    int paidWhenOpened = -1;
    auto opened = Zone::OnZoneOpened().Add([&](Zone* z) {
        if (z == zone) paidWhenOpened = static_cast<int>(payments.size());
    });
    PurchaseAreaBehaviour* area = zone->ZonePurchaseBehaviour();
    Player()->transform()->SetPosition(AreaSpot(0, 1));
    float entered = -1.0f;
    for (int i = 0; i < 800 && !zone->IsOpened(); ++i) {
        world->Frame(kFine);
        if (entered < 0.0f && area->IsPurchasingEnabled()) entered = engine::Time::time;
    }
    ASSERT_GE(entered, 0.0f);
    EXPECT_EQ(payments, (std::vector<int>{1, 2, 4, 8, 16, 32, 37}));
    EXPECT_EQ(paidWhenOpened, 7);
    ASSERT_EQ(times.size(), 7u);
    EXPECT_GE(times[0] - entered, 0.525f - kFine);
    EXPECT_LE(times[0] - entered, 0.525f + 2 * kFine);
    for (std::size_t i = 1; i < times.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(times[i] - times[i - 1], 0.025f - 1e-4f);
        EXPECT_LE(times[i] - times[i - 1], 0.025f + kFine + 1e-4f);
    }
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 900);
    // One coin sound (they are 0.3 s apart and the payment took less), the opening sound, and
    // confetti where the player stands.
    EXPECT_EQ(moneySounds, 1);
    EXPECT_EQ(openSounds, 1);
    EXPECT_EQ(coinsShowing, 7);
    EXPECT_FALSE(Player()->GetComponent<MoneyTransferBehaviour>()->moneyParticle->isEmitting());
    int confetti = 0;
    for (engine::ParticleSystem* system : engine::FindObjectsOfType<engine::ParticleSystem>()) {
        confetti += system->gameObject()->Name() == Zone::kConfettiParticle &&
                    glm::distance(system->transform()->Position(), Player()->transform()->Position()) < 1e-4f;
    }
    EXPECT_EQ(confetti, 1);
    CurrenciesController::OnCurrencyAmountChanged().Remove(token);
    Zone::OnZoneOpened().Remove(opened);
    engine::AudioController::OnSoundPlayed().Remove(sounds);
    ParticlesController::Clear();
}

// Leaving stops the payment at once; coming back waits half a second again and starts from 1.
TEST_F(LevelTest, LeavingTheAreaStopsPayingAndReturningStartsOver) {
    StartHospital();
    CurrenciesController::Set(Currency::Type::Money, 1000);
    std::vector<int> payments;
    auto token = CurrenciesController::OnCurrencyAmountChanged().Add([&](Currency::Type, int, int diff) {
        if (diff < 0) payments.push_back(-diff);
    });
    WalkPlayer(AreaSpot(0, 2));
    Seconds(0.56f);
    ASSERT_GE(payments.size(), 1u);
    WalkPlayer(Vector3(-8.0f, 0.0f, -8.0f));
    const std::size_t before = payments.size();
    Seconds(1.0f);
    EXPECT_EQ(payments.size(), before);
    EXPECT_FALSE(Player()->GetComponent<MoneyTransferBehaviour>()->PurchaseObject());

    payments.clear();
    WalkPlayer(AreaSpot(0, 2));
    Seconds(0.45f);
    EXPECT_TRUE(payments.empty());
    Seconds(0.2f);
    ASSERT_FALSE(payments.empty());
    EXPECT_EQ(payments[0], 1);
    CurrenciesController::OnCurrencyAmountChanged().Remove(token);
}

// A new price (the settings were edited) keeps what was paid. A pad still short of it shows the new
// rest and takes payments up to it; one already paid up to it is bought at once, with the player on
// it or not, and only once.
TEST_F(LevelTest, ANewPriceKeepsWhatWasPaidAndBuysAPadPaidUpToIt) {
    const struct {
        int newPrice;
        bool standing;  // the player stays on the pad, out of money
        bool opensAtOnce;
        const char* shown;
    } cases[] = {{60, true, false, "40"}, {20, true, true, ""}, {5, true, true, ""}, {10, false, true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.newPrice << (c.standing ? " standing" : " walked off"));
        StartHospital();
        int paid = 0, opened = 0;
        auto paidToken = MoneyTransferBehaviour::OnPurchasePaid().Add([&](IPurchaseObject*) { ++paid; });
        auto openedToken = Zone::OnZoneOpened().Add([&](Zone*) { ++opened; });
        Zone* zone = ZoneAt(1);
        PurchaseAreaBehaviour* area = zone->ZonePurchaseBehaviour();
        CurrenciesController::Set(Currency::Type::Money, 20);
        WalkPlayer(AreaSpot(0, 1));
        Seconds(1.0f);  // 1, 2, 4, 8 and the last 5
        ASSERT_EQ(zone->PlacedCurrencyAmount(), 20);
        if (!c.standing) {
            WalkPlayer(Vector3(-8.0f, 0.0f, -8.0f));
        }
        zone->ChangePrice(c.newPrice);
        EXPECT_EQ(zone->PriceAmount(), c.newPrice);
        EXPECT_EQ(zone->PlacedCurrencyAmount(), 20);
        EXPECT_EQ(zone->IsOpened(), c.opensAtOnce);
        if (c.opensAtOnce) {
            Seconds(0.5f);
            EXPECT_FALSE(area->gameObject()->ActiveSelf());
            EXPECT_EQ(paid, 1);
            EXPECT_EQ(opened, 1);
            EXPECT_EQ(Started(zone), 1);
            EXPECT_FALSE(Player()->GetComponent<MoneyTransferBehaviour>()->PurchaseObject());
        } else {
            EXPECT_EQ(area->AmountText(), c.shown);
            // The payment goes on, at the step it had reached, up to the new price.
            CurrenciesController::Add(Currency::Type::Money, 100);
            Seconds(0.5f);
            EXPECT_TRUE(zone->IsOpened());
            EXPECT_EQ(zone->PlacedCurrencyAmount(), c.newPrice);
            EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 120 - c.newPrice);
            EXPECT_EQ(paid, 1);
        }
        EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money) + zone->PlacedCurrencyAmount(),
                  c.opensAtOnce ? 20 : 120);  // nothing refunded, nothing taken twice
        MoneyTransferBehaviour::OnPurchasePaid().Remove(paidToken);
        Zone::OnZoneOpened().Remove(openedToken);
        EndRun();
        std::filesystem::remove(dir / "save");
    }
}

// A price changed where no pad offers the object is only kept: an open zone stays open and offers
// nothing, a zone not on sale stays closed. Offered later with nothing left to pay, its pad shows 0 and is
// bought as soon as the player steps on it, for nothing.
TEST_F(LevelTest, APriceChangedOffSaleIsKeptAndAFreePadIsBoughtOnStepping) {
    StartHospital();
    Zone* open = ZoneAt(0);   // open from the start
    Zone* later = ZoneAt(3);  // offered once zone 1 or 2 is bought
    open->ChangePrice(30);
    later->ChangePrice(0);
    EXPECT_TRUE(open->IsContentStarted());
    EXPECT_TRUE(open->PurchaseAreas().empty());
    EXPECT_EQ(open->PriceAmount(), 30);
    EXPECT_FALSE(later->IsOpened());
    EXPECT_EQ(later->PriceAmount(), 0);
    EXPECT_TRUE(later->PurchaseAreas().empty());

    CurrenciesController::Set(Currency::Type::Money, 100);
    WalkPlayer(AreaSpot(0, 1));
    Seconds(1.0f);
    ASSERT_TRUE(ZoneAt(1)->IsOpened());
    ASSERT_EQ(later->PurchaseAreas().size(), 1u);
    EXPECT_EQ(later->PurchaseAreas()[0]->AmountText(), "0");
    int paid = 0;
    auto token = MoneyTransferBehaviour::OnPurchasePaid().Add(
        [&](IPurchaseObject* object) { paid += object == later; });
    WalkPlayer(AreaSpot(1, 3));
    Seconds(0.45f);
    EXPECT_FALSE(later->IsOpened());  // the usual half second first
    Seconds(0.1f);
    EXPECT_TRUE(later->IsOpened());
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 0);  // zone 1 took the 100
    MoneyTransferBehaviour::OnPurchasePaid().Remove(token);
}

// A zone offered by two opened zones shows the same rest on both areas, and buying it through one
// disables both, so the other cannot replay the purchase.
TEST_F(LevelTest, AZoneOfferedTwiceLosesBothAreasWhenBought) {
    WriteStore({{"level", LevelRecord({ZoneRecord(1, 100, true), ZoneRecord(2, 100, true)})}});
    StartHospital();
    Zone* shared = ZoneAt(3);
    std::vector<PurchaseAreaBehaviour*> areas = shared->PurchaseAreas();
    ASSERT_EQ(areas.size(), 2u);
    int opened = 0;
    auto token = Zone::OnZoneOpened().Add([&](Zone* z) { opened += z == shared; });
    CurrenciesController::Set(Currency::Type::Money, 30);
    WalkPlayer(AreaSpot(1, 3));
    Seconds(1.0f);
    EXPECT_EQ(shared->PlacedCurrencyAmount(), 30);
    EXPECT_EQ(areas[0]->AmountText(), "70");
    EXPECT_EQ(areas[1]->AmountText(), "70");

    CurrenciesController::Add(Currency::Type::Money, 500);
    Seconds(1.0f);
    EXPECT_TRUE(shared->IsOpened());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(areas[0]->gameObject()->ActiveSelf());
    EXPECT_FALSE(areas[1]->gameObject()->ActiveSelf());
    EXPECT_TRUE(shared->PurchaseAreas().empty());
    EXPECT_EQ(Started(shared), 1);
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 430);
    // Walking onto where the other area stood buys nothing more.
    WalkPlayer(AreaSpot(2, 3));
    Seconds(1.0f);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 430);
    Zone::OnZoneOpened().Remove(token);
}

// What the player bought is in the file after the autosave and comes back at the next start.
TEST_F(LevelTest, BoughtAndPartlyPaidZonesSurviveARestart) {
    StartHospital();
    CurrenciesController::Set(Currency::Type::Money, 140);
    WalkPlayer(AreaSpot(0, 1));
    Seconds(2.0f);
    ASSERT_TRUE(ZoneAt(1)->IsOpened());
    WalkPlayer(AreaSpot(0, 2));
    Seconds(2.0f);
    ASSERT_EQ(ZoneAt(2)->PlacedCurrencyAmount(), 40);
    EndRun();
    ASSERT_TRUE(StoredText("level").has_value());

    StartHospital();
    EXPECT_TRUE(ZoneAt(1)->IsOpened());
    EXPECT_EQ(Started(ZoneAt(1)), 1);
    EXPECT_FALSE(ZoneAt(2)->IsOpened());
    EXPECT_EQ(ZoneAt(2)->ZonePurchaseBehaviour()->AmountText(), "60");
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 0);
    EXPECT_EQ(ZoneAt(3)->PurchaseAreas().size(), 1u);
}

// Flushing before a level has linked its zones keeps the stored records.
TEST_F(LevelTest, AFlushWithoutALevelKeepsTheStoredZones) {
    LevelSystem::LevelSave save;
    save.ZoneSaves = {{3, 40, true, {}, std::nullopt}};
    save.Flush();
    ASSERT_EQ(save.ZoneSaves.size(), 1u);
    EXPECT_EQ(save.ZoneSaves[0].placedCurrencyAmount, 40);
}

// Leaving the hospital releases its static state and subscriptions: a second visit in the same run
// loads the level again, reports it again and restores what the first visit bought.
TEST_F(LevelTest, ASecondVisitInOneRunStartsLikeTheFirst) {
    engine::SceneRegistry::Register("Elsewhere", [](engine::Scene&) { GameObject::Create("Street"); });
    StartHospital();
    CurrenciesController::Set(Currency::Type::Money, 100);
    WalkPlayer(AreaSpot(0, 1));
    Seconds(2.0f);
    ASSERT_TRUE(ZoneAt(1)->IsOpened());
    LevelSystem::Level* first = TheLevel();
    int upgradeSubscribers = static_cast<int>(Upgrades::UpgradesEventsHandler::Events().OnUpgraded.Count());

    engine::SceneManager::LoadScene("Elsewhere");
    Frames(3);
    EXPECT_EQ(TheLevel(), nullptr);
    EXPECT_EQ(LevelSystem::LevelController::Instance(), nullptr);
    EXPECT_EQ(Player(), nullptr);
    EXPECT_TRUE(LevelSystem::LevelController::OnLevelLoaded().Empty());
    EXPECT_EQ(static_cast<int>(Upgrades::UpgradesEventsHandler::Events().OnUpgraded.Count()),
              upgradeSubscribers - 1);

    StartHospital();
    ASSERT_NE(TheLevel(), nullptr);
    EXPECT_NE(TheLevel(), first);
    EXPECT_EQ(levelLoaded, 1);
    EXPECT_TRUE(ZoneAt(1)->IsOpened());
    EXPECT_EQ(Started(ZoneAt(1)), 1);
    EXPECT_EQ(static_cast<int>(Upgrades::UpgradesEventsHandler::Events().OnUpgraded.Count()),
              upgradeSubscribers);
}

// A blocked area ignores the player; unblocking it lets the next visit pay. An area with an ad
// trigger asks the game page for the ad button while the player stands in it, only while unblocked,
// and its trigger goes when the area goes.
TEST_F(LevelTest, BlockedAreasIgnoreThePlayerAndAdTriggersFollowTheirArea) {
    StartHospital();
    CurrenciesController::Set(Currency::Type::Money, 1000);
    Zone* zone = ZoneAt(1);
    zone->Lock();
    PurchaseAreaBehaviour* area = zone->ZonePurchaseBehaviour();
    EXPECT_TRUE(area->IsBlocked());
    WalkPlayer(AreaSpot(0, 1));
    Seconds(1.0f);
    EXPECT_FALSE(area->IsPurchasingEnabled());
    EXPECT_EQ(zone->PlacedCurrencyAmount(), 0);
    zone->Unlock();
    WalkPlayer(Vector3(-8.0f, 0.0f, -8.0f));
    WalkPlayer(AreaSpot(0, 1));
    Seconds(1.0f);
    EXPECT_TRUE(zone->IsOpened());

    std::vector<IPurchaseObject*> requests;
    auto token =
        PurchaseAreaAdTrigger::OnAdButtonRequested().Add([&](IPurchaseObject* o) { requests.push_back(o); });
    const Vector3 spot(-6.0f, 0.0f, -6.0f);
    PurchaseAreaBehaviour* adArea = LevelSystem::LevelController::CreatePurchaseZone();
    adArea->transform()->SetPosition(spot);
    adArea->Initialise(ZoneAt(3), true, true);
    PurchaseAreaAdTrigger* trigger = adArea->AdTrigger();
    ASSERT_NE(trigger, nullptr);
    EXPECT_FALSE(trigger->IsActive());
    WalkPlayer(spot);
    Frames(2);
    EXPECT_TRUE(requests.empty());
    WalkPlayer(Vector3(-8.0f, 0.0f, -8.0f));
    adArea->SetBlockState(false);
    EXPECT_TRUE(trigger->IsActive());
    WalkPlayer(spot);
    WalkPlayer(Vector3(-8.0f, 0.0f, 8.0f));
    EXPECT_EQ(requests, (std::vector<IPurchaseObject*>{ZoneAt(3), nullptr}));
    adArea->Disable();
    EXPECT_FALSE(trigger->gameObject()->ActiveSelf());
    PurchaseAreaAdTrigger::OnAdButtonRequested().Remove(token);
}

// A type listed twice in the animal or sickness database is a data error: the level is not started.
TEST_F(LevelTest, ARepeatedAnimalOrSicknessTypeStopsTheLevel) {
    struct Case {
        const char* name;
        std::function<void(LevelSystem::LevelController&)> edit;
        const char* logged;
    };
    const Case cases[] = {
        {"animals",
         [](LevelSystem::LevelController& c) {
             Animal cat;
             cat.animalType = Animal::Type::Cat_02;
             c.animalsDatabase.animals = {cat, cat};
         },
         "Animal type Cat_02 is listed twice"},
        {"sicknesses",
         [](LevelSystem::LevelController& c) {
             Sickness s;
             s.sicknessType = SicknessType::Infection;
             c.sicknessDatabase.sicknesses = {s, s};
         },
         "Sickness type Infection is listed twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editMain = [&](GameController& game) { c.edit(*game.levelController); };
        engine::SceneManager::LoadScene("Hospital Test");
        Frames(10);
        EXPECT_EQ(TheLevel(), nullptr);
        EXPECT_FALSE(LevelSystem::LevelController::Instance()->IsInitialised());
        engine::Log::DispatchQueued();
        EXPECT_EQ(Logged(c.logged), 1);
        EndRun();
    }
}

// Pick-up durations and nurse values come from the current upgrade stages, and a bought stage
// reaches the next pick-up and the nurses already at work.
TEST_F(LevelTest, UpgradesFeedTheDurationsAndTheWorkingNurses) {
    using namespace Tarvel::Upgrades;
    WriteStore({{"level", LevelRecord({ZoneRecord(1, 100, true, 1)})}});
    editMain = [](GameController& game) {
        auto* upgrades = game.gameObject()->AddComponent<UpgradesController>();
        auto pickUp = std::make_shared<PickUpSpeedUpgrade>();
        pickUp->upgradeType = UpgradeType::PlayerPickUpTime;
        pickUp->upgrades.resize(2);
        pickUp->upgrades[0].itemPickUpDuration = 1.0f;
        pickUp->upgrades[0].animalPickUpDuration = 2.0f;
        pickUp->upgrades[1].itemPickUpDuration = 0.5f;
        pickUp->upgrades[1].animalPickUpDuration = 1.5f;
        auto nurse = std::make_shared<NurseMovementSpeedUpgrade>();
        nurse->upgradeType = UpgradeType::NurseSpeed;
        nurse->upgrades.resize(2);
        nurse->upgrades[0].nurseMovementSpeed = 2.0f;
        nurse->upgrades[0].nurseAcceleration = 4.0f;
        nurse->upgrades[1].nurseMovementSpeed = 3.0f;
        nurse->upgrades[1].nurseAcceleration = 6.0f;
        upgrades->upgradesDatabase.upgrades = {pickUp, nurse};
        game.upgradesController = upgrades;
    };
    StartHospital();
    using LC = LevelSystem::LevelController;
    EXPECT_FLOAT_EQ(LC::ItemPickUpDuration(), 1.0f);
    EXPECT_FLOAT_EQ(LC::AnimalPickUpDuration(), 2.0f);
    EXPECT_FLOAT_EQ(DispenserBuilding::ItemPickUpDuration(), 1.0f);
    EXPECT_FLOAT_EQ(LC::NurseMovementSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(LC::NurseAcceleration(), 4.0f);
    ASSERT_EQ(ZoneAt(1)->ActiveNursesAmount(), 1);
    NurseProbe* nurse = ZoneAt(1)->ActiveNurses()[0]->GetComponent<NurseProbe>();
    EXPECT_EQ(nurse->recalculated, 1);

    ASSERT_TRUE(UpgradesController::UnlockNextStageForFree(
        UpgradesController::GetUpgradeByType(UpgradeType::NurseSpeed)));
    EXPECT_FLOAT_EQ(LC::NurseMovementSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(LC::NurseAcceleration(), 6.0f);
    EXPECT_EQ(nurse->recalculated, 2);
    EXPECT_FLOAT_EQ(LC::ItemPickUpDuration(), 1.0f);

    ASSERT_TRUE(UpgradesController::UnlockNextStageForFree(
        UpgradesController::GetUpgradeByType(UpgradeType::PlayerPickUpTime)));
    EXPECT_FLOAT_EQ(LC::ItemPickUpDuration(), 0.5f);
    EXPECT_FLOAT_EQ(LC::AnimalPickUpDuration(), 1.5f);
    EXPECT_FLOAT_EQ(DispenserBuilding::ItemPickUpDuration(), 0.5f);
    EXPECT_EQ(nurse->recalculated, 2);
}

// A stage index saved beyond a stage list (a later version with fewer stages) keeps the hospital
// running: the level controller, which has no values of its own, takes the nearest stage.
TEST_F(LevelTest, UpgradeLevelsSavedOutsideTheStagesGiveTheNearestStage) {
    using namespace Tarvel::Upgrades;
    WriteStore({{UpgradesController::SaveName(UpgradeType::PlayerPickUpTime), "{\"upgradeLevel\":7}"},
                {UpgradesController::SaveName(UpgradeType::NurseSpeed), "{\"upgradeLevel\":-2}"},
                {"level", LevelRecord({ZoneRecord(1, 100, true, 1)})}});
    editMain = [](GameController& game) {
        auto* upgrades = game.gameObject()->AddComponent<UpgradesController>();
        auto pickUp = std::make_shared<PickUpSpeedUpgrade>();
        pickUp->upgradeType = UpgradeType::PlayerPickUpTime;
        pickUp->upgrades.resize(2);
        pickUp->upgrades[1].itemPickUpDuration = 0.5f;
        pickUp->upgrades[1].animalPickUpDuration = 1.5f;
        auto nurse = std::make_shared<NurseMovementSpeedUpgrade>();
        nurse->upgradeType = UpgradeType::NurseSpeed;
        nurse->upgrades.resize(2);
        nurse->upgrades[0].nurseMovementSpeed = 2.0f;
        nurse->upgrades[0].nurseAcceleration = 4.0f;
        upgrades->upgradesDatabase.upgrades = {pickUp, nurse};
        game.upgradesController = upgrades;
    };
    StartHospital();
    ASSERT_NE(TheLevel(), nullptr);
    using LC = LevelSystem::LevelController;
    EXPECT_FLOAT_EQ(LC::ItemPickUpDuration(), 0.5f);
    EXPECT_FLOAT_EQ(LC::AnimalPickUpDuration(), 1.5f);
    EXPECT_FLOAT_EQ(DispenserBuilding::ItemPickUpDuration(), 0.5f);
    EXPECT_FLOAT_EQ(LC::NurseMovementSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(LC::NurseAcceleration(), 4.0f);
    engine::Log::DispatchQueued();
    EXPECT_GE(Logged("[Perks]: Perk level is out of range!"), 2);
    // Nothing can be bought past the list, and the saved index stays as it was.
    auto* pickUp = UpgradesController::GetUpgradeByType(UpgradeType::PlayerPickUpTime);
    EXPECT_FALSE(UpgradesController::UnlockNextStageForFree(pickUp));
    EXPECT_EQ(pickUp->UpgradeLevel(), 7);
    EXPECT_EQ(ZoneAt(1)->ActiveNursesAmount(), 1);
}

// Visitors come from one pool over every visitor template (weight 1 each, three copies of each made
// at start), handed out at the origin facing back; waiting indicators come out where they are asked for.
TEST_F(LevelTest, VisitorsAndIndicatorsComeFromTheLevelPools) {
    engine::Templates::Register("Visitor A", [](GameObject&) {});
    engine::Templates::Register("Visitor B", [](GameObject&) {});
    engine::Templates::Register("Indicator",
                                [](GameObject& root) { root.AddComponent<WaitingIndicatorBehaviour>(); });
    editMain = [](GameController& game) {
        game.levelController->animalsDatabase.visitorTemplates = {"Visitor A", "Visitor B"};
        game.levelController->waitingIndicatorObject = "Indicator";
    };
    StartHospital();
    using LC = LevelSystem::LevelController;
    Pool* visitors = LC::VisitorPool();
    ASSERT_NE(visitors, nullptr);
    EXPECT_EQ(visitors->Name(), "Visitor");
    ASSERT_EQ(visitors->MultiPoolTemplatesList().size(), 2u);
    for (const auto& t : visitors->MultiPoolTemplatesList()) {
        EXPECT_EQ(t.weight, 1);
        EXPECT_FALSE(t.isWeightLocked);
    }
    for (const auto& list : visitors->MultiPooledObjects()) EXPECT_EQ(list.size(), 3u);  // per template

    std::set<std::string> kinds;
    for (int i = 0; i < 40; ++i) {
        GameObject* visitor = LC::SpawnVisitor();
        ASSERT_NE(visitor, nullptr);
        EXPECT_TRUE(visitor->ActiveSelf());
        EXPECT_NEAR(glm::length(visitor->transform()->Position()), 0.0f, 1e-5f);
        EXPECT_NEAR(visitor->transform()->EulerAngles().y, 180.0f, 1e-3f);
        kinds.insert(visitor->Name().substr(0, 9));
        visitor->SetActive(false);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Visitor A", "Visitor B"}));

    WaitingIndicatorBehaviour* indicator = LC::CreateWaitingIndicator(Vector3(2.0f, 1.0f, 3.0f));
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->gameObject()->ActiveSelf());
    EXPECT_NEAR(glm::distance(indicator->transform()->Position(), Vector3(2.0f, 1.0f, 3.0f)), 0.0f, 1e-5f);
    // Nothing was named for table areas: asking for one logs and returns none.
    EXPECT_EQ(LC::CreateTableAreaPurchaseZone(), nullptr);
}

// An area shown with its animation grows from nothing in 0.38 s; hidden with it, it shrinks and
// then goes back to its pool, taking its ad trigger with it.
TEST_F(LevelTest, PurchaseAreasGrowAndShrinkWithTheirAnimations) {
    StartHospital();
    PurchaseAreaBehaviour* area = LevelSystem::LevelController::CreatePurchaseZone();
    area->Initialise(ZoneAt(3), false, true);
    area->EnableWithAnimation();
    EXPECT_TRUE(area->gameObject()->ActiveSelf());
    EXPECT_NEAR(area->transform()->LocalScale().x, 0.0f, 1e-6f);
    Seconds(0.2f);
    const float midway = area->transform()->LocalScale().x;
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 1.0f);
    Seconds(0.3f);
    EXPECT_NEAR(area->transform()->LocalScale().x, 1.0f, 1e-4f);

    PurchaseAreaAdTrigger* trigger = area->AdTrigger();
    ASSERT_NE(trigger, nullptr);
    area->DisableWithAnimation();
    Seconds(0.25f);
    EXPECT_TRUE(area->gameObject()->ActiveSelf());
    Seconds(0.35f);
    EXPECT_FALSE(area->gameObject()->ActiveSelf());
    EXPECT_FALSE(trigger->gameObject()->ActiveSelf());
}

// Money a cured cat paid onto a stack belongs to the player before it is picked up: it is saved
// with its zone and lies on the stack again after a quit and a restart.
TEST_F(LevelTest, MoneyLeftOnAStackComesBackAfterARestart) {
    engine::Templates::Register("Note", [](GameObject&) {});
    editLevel = [](LevelSystem::Level& level) {
        Zone* zone = level.Zones()[0].Get();
        GameObject* pile = GameObject::Create("Money Stack", zone->transform());
        auto* stack = pile->AddComponent<MoneyStackBehaviour>();
        stack->moneyTemplate = "Note";
        for (int i = 0; i < 20; ++i) {
            stack->stackElementsHolders.push_back(GameObject::Create("Slot", pile->transform())->transform());
        }
        zone->moneyStackBehaviour = stack;
    };
    auto stackOf = [](Zone* zone) { return dynamic_cast<MoneyStackBehaviour*>(zone->moneyStackBehaviour.Get()); };
    StartHospital();
    ASSERT_NE(stackOf(ZoneAt(0)), nullptr);
    ZoneAt(0)->OnMoneyAdded(55);
    ZoneAt(0)->OnMoneyAdded(470);
    Seconds(2.0f);
    ASSERT_EQ(stackOf(ZoneAt(0))->CollectedMoney(), 525);
    EXPECT_TRUE(engine::SaveController::IsSaveRequired());  // the autosave takes it within its interval
    EndRun();

    StartHospital();
    MoneyStackBehaviour* stack = stackOf(ZoneAt(0));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->CollectedMoney(), 525);
    Seconds(2.0f);
    EXPECT_EQ(stack->ActiveMoneyElementsAmount(), 20);  // one note per 5, as many as the slots hold
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), 0);  // on the stack, not yet in the wallet
}
