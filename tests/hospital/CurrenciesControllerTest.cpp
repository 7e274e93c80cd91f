/*
 * Drives the currency wallet through its static calls and checks four things together: the
 * returned result, the held amount, the events raised and the save mark. The fixture listens to
 * both static events from before a wallet exists, and the listeners stay attached when a test
 * replaces the world, so the recorded lists run on across a restart. MakeWallet fills the database
 * and then initialises, which is the point where duplicates are reported and stored amounts are
 * read. Tests that need a particular store state end the world, shut the store down and build both
 * again before making the wallet.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/pools/Pool.h"
#include "hospital/core/pools/PoolManager.h"
#include "platform/scene/Template.h"
#include "tests/hospital/SaveStoreFixture.h"

using namespace Tarvel;
using engine::SaveController;

namespace {

constexpr Currency::Type kMoney = Currency::Type::Money;

class CurrenciesControllerTest : public hospitaltest::SaveStoreFixture {
protected:
    // One amount event as received. The amount is the new total and the difference is signed, so
    // spending 20 out of 120 is recorded as {Money, 100, -20}. The defaulted equality lets a whole
    // list of events be compared at once.
    struct Change {
        Currency::Type type;
        int amount;
        int difference;
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> changes;
    // Holds just the new totals, since the redraw event carries no difference.
    std::vector<int> redraws;

    // The listeners are added under this fixture as owner, which is the handle TearDown removes
    // them by.
    void SetUp() override {
        SaveStoreFixture::SetUp();
        CurrenciesController::OnCurrencyAmountChanged().Add(
            [this](Currency::Type t, int amount, int difference) {
                changes.push_back({t, amount, difference});
            },
            this);
        CurrenciesController::OnRedrawRequired().Add(
            [this](Currency::Type, int amount) { redraws.push_back(amount); }, this);
    }
    // The events are static and the listeners capture this fixture, so they must be removed before
    // it dies, or a change in a later test would write into destroyed vectors. Registered
    // templates are shared between tests in the same way and are cleared here too.
    void TearDown() override {
        CurrenciesController::OnCurrencyAmountChanged().RemoveOwner(this);
        CurrenciesController::OnRedrawRequired().RemoveOwner(this);
        engine::Templates::Clear();
        SaveStoreFixture::TearDown();
    }
    // A wallet with the given database entries, initialised as the hospital's start does.
    CurrenciesController* MakeWallet(std::vector<Currency> entries = {Currency{}}) {
        auto* wallet = engine::GameObject::Create("Game")->AddComponent<CurrenciesController>();
        // The entries must be in place before Initialise, which registers what it finds in the
        // database at that moment.
        wallet->currenciesDatabase.currencies = std::move(entries);
        wallet->Initialise();
        return wallet;
    }
};

// All steps run on one wallet, so each row starts from the previous row's total and reordering
// them changes the expected values. A call can succeed without an event: setting 40 over 40
// returns true and leaves no difference. In the capped add the wallet holds 40, so the event
// reports the INT_MAX - 40 really gained, not the amount asked for.
TEST_F(CurrenciesControllerTest, ChangesApplyOnceEachNeverGoBelowZeroAndMarkTheSave) {
    MakeWallet();
    enum Op { Add, Sub, Set };
    const struct {
        Op op;
        int amount;
        bool applied;
        int after;
        std::optional<int> difference;  // the event's difference, when one is raised
    } steps[] = {
        {Add, 120, true, 120, 120},
        {Sub, 20, true, 100, -20},
        {Sub, 101, false, 100, std::nullopt},  // more than is held: refused whole, not clamped
        {Sub, 100, true, 0, -100},
        {Sub, 1, false, 0, std::nullopt},
        {Add, -5, false, 0, std::nullopt},  // a negative add would be a hidden spend
        {Sub, -5, false, 0, std::nullopt},
        {Add, 0, true, 0, std::nullopt},  // no change: no event, no save
        {Set, 40, true, 40, 40},
        {Set, 40, true, 40, std::nullopt},
        {Set, -1, false, 40, std::nullopt},
        {Add, INT_MAX, true, INT_MAX, INT_MAX - 40},  // stops at the largest amount instead of wrapping
        {Add, 1, true, INT_MAX, std::nullopt},
        {Set, 0, true, 0, -INT_MAX},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "op " << s.op << " amount " << s.amount);
        changes.clear();
        redraws.clear();
        SaveController::Save();  // clears the mark left by the previous step
        SaveController::WaitForWrites();
        // Without a cleared mark here, the check at the end of the step could pass on a change
        // made by an earlier one.
        ASSERT_FALSE(SaveController::IsSaveRequired());
        const bool applied = s.op == Add   ? CurrenciesController::Add(kMoney, s.amount)
                             : s.op == Sub ? CurrenciesController::Substract(kMoney, s.amount)
                                           : CurrenciesController::Set(kMoney, s.amount);
        EXPECT_EQ(applied, s.applied);
        EXPECT_EQ(CurrenciesController::Get(kMoney), s.after);
        // The static getter and the currency's own record must agree after every step, refused
        // ones included.
        EXPECT_EQ(CurrenciesController::GetCurrency(kMoney)->Amount(), s.after);
        if (s.difference) {
            EXPECT_EQ(changes, (std::vector<Change>{{kMoney, s.after, *s.difference}}));
            EXPECT_EQ(redraws, std::vector<int>{s.after});
            EXPECT_TRUE(SaveController::IsSaveRequired());
        } else {
            EXPECT_TRUE(changes.empty());
            EXPECT_TRUE(redraws.empty());
            EXPECT_FALSE(SaveController::IsSaveRequired());
        }
    }
    // The log is not cleared between steps, so this is the total for the table: the two
    // overspends, the negative add, the negative spend and the negative set.
    EXPECT_EQ(Logged("Refused"), 5);
}

TEST_F(CurrenciesControllerTest, HasAmountAndRedrawFollowTheHeldAmount) {
    MakeWallet();
    CurrenciesController::Add(kMoney, 50, false);
    EXPECT_TRUE(redraws.empty());  // a change without redraw still raises the amount event
    ASSERT_EQ(changes.size(), 1u);
    // The comparison includes the held amount itself: with 50 held, asking for 50 succeeds and 51
    // fails.
    const struct {
        int asked;
        bool has;
    } cases[] = {{0, true}, {49, true}, {50, true}, {51, false}, {INT_MAX, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(CurrenciesController::HasAmount(kMoney, c.asked), c.has) << c.asked;
    }
}

TEST_F(CurrenciesControllerTest, TheAmountIsSavedUnderItsNameAndComesBackInTheNextRun) {
    MakeWallet();
    CurrenciesController::Add(kMoney, 250);
    CurrenciesController::Substract(kMoney, 17);
    Restart();
    // 250 - 17 = 233, stored as an object with a single member.
    EXPECT_EQ(StoredText(CurrenciesController::SaveName(kMoney)),
              std::optional<std::string>("{\"amount\":233}"));
    // The key is pinned as a literal because amounts already stored are found by it; a changed
    // format would make them load as missing.
    EXPECT_EQ(CurrenciesController::SaveName(kMoney), "currency:0");
    EXPECT_EQ(CurrenciesController::Instance(), nullptr);  // the old wallet died with its world

    MakeWallet();
    EXPECT_EQ(CurrenciesController::Get(kMoney), 233);
    // The two entries are the add and the spend from before the restart, kept because the
    // fixture's listeners outlive the world.
    EXPECT_TRUE(changes.size() == 2u);  // loading raises no change
}

TEST_F(CurrenciesControllerTest, AMissingOrDamagedRecordStartsFromZero) {
    // An unusable value is replaced by 0 rather than clamped: 99999999999 does not fit an int and
    // gives 0, not INT_MAX.
    const struct {
        const char* name;
        std::optional<std::string> text;
        int expected;
        const char* logged;  // a line that must appear, or null
    } cases[] = {
        {"no record", std::nullopt, 0, nullptr},
        {"empty object", "{}", 0, nullptr},
        {"not JSON", "amount=12", 0, "The save object \"currency:0\""},
        {"a list", "[12]", 0, "its text is not a JSON object"},
        {"mistyped", "{\"amount\":\"lots\"}", 0, "member \"amount\" should be a whole number, not a string"},
        {"too large", "{\"amount\":99999999999}", 0, "member \"amount\" should be a whole number from"},
        {"negative", "{\"amount\":-40}", 0, "it starts from 0"},
        {"sound", "{\"amount\":75,\"extra\":1}", 75, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row's wallet goes first, then the store is closed, and only then is the
        // stored text replaced, so nothing from the last row is written over the new content.
        world.reset();
        SaveController::Shutdown();
        if (c.text) {
            WriteStore({{"currency:0", c.text}, {"level", "{\"CurrentLevelID\":3}"}});
        } else {
            WriteStore({{"level", "{\"CurrentLevelID\":3}"}});
        }
        world = std::make_unique<engine::World>();
        SaveController::Initialise(0.0f, false, false);
        // Cleared after the store opens, so the count below covers the wallet's own loading.
        log.clear();
        MakeWallet();
        engine::Log::DispatchQueued();
        EXPECT_EQ(CurrenciesController::Get(kMoney), c.expected);
        if (c.logged) {
            EXPECT_EQ(Logged(c.logged), 1);
        }
        // Spending from the fallback works and the other record is kept when the store is written.
        CurrenciesController::Add(kMoney, 5);
        SaveController::Save();
        SaveController::WaitForWrites();
        // The record is rewritten from the amount alone: the sound row ends as 75 + 5 = 80 and its
        // "extra" member is gone.
        EXPECT_EQ(StoredText("currency:0"), "{\"amount\":" + std::to_string(c.expected + 5) + "}");
        EXPECT_EQ(StoredText("level"), std::optional<std::string>("{\"CurrentLevelID\":3}"));
    }
}

TEST_F(CurrenciesControllerTest, TheDatabaseIsCheckedAndUnknownTypesAreRefusedWithALogLine) {
    Currency money;
    money.icon = "Icon_Money";
    Currency again;
    again.icon = "Icon_Other";
    // Both entries have the default type, so the second is a duplicate. The first one registered
    // wins, which the icon check below shows.
    MakeWallet({money, again});
    EXPECT_EQ(Logged("[Currency Syste]: Currency with type Money added to database twice!"), 1);
    ASSERT_EQ(CurrenciesController::Instance()->Currencies().size(), 1u);
    EXPECT_EQ(CurrenciesController::GetCurrency(kMoney)->icon, "Icon_Money");

    const auto unknown = static_cast<Currency::Type>(7);
    log.clear();
    EXPECT_EQ(CurrenciesController::Get(unknown), 0);
    // False even for 0, which a registered currency would always satisfy.
    EXPECT_FALSE(CurrenciesController::HasAmount(unknown, 0));
    EXPECT_FALSE(CurrenciesController::Add(unknown, 10));
    EXPECT_EQ(CurrenciesController::GetCurrency(unknown), nullptr);
    // One line for each of the four calls above.
    EXPECT_EQ(Logged("Currency with type 7 isn't registered!"), 4);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(SaveController::IsSaveRequired());
}

TEST_F(CurrenciesControllerTest, WithoutAWalletOrAStoreTheGameGoesOnWithEmptyResults) {
    // No wallet has been made yet in this test, so both calls find no registry, return an empty
    // result and log one line each.
    EXPECT_EQ(CurrenciesController::Get(kMoney), 0);
    EXPECT_FALSE(CurrenciesController::Substract(kMoney, 1));
    EXPECT_EQ(Logged("before the currency registry was initialised"), 2);

    // A store that was never opened: the wallet still counts, but says its amount is not saved.
    world.reset();
    // The store is shut down and not initialised again, so the new wallet finds none open.
    SaveController::Shutdown();
    world = std::make_unique<engine::World>();
    log.clear();
    MakeWallet();
    EXPECT_EQ(Logged("changes to it will not be saved"), 1);
    EXPECT_TRUE(CurrenciesController::Add(kMoney, 30));
    EXPECT_EQ(CurrenciesController::Get(kMoney), 30);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(CurrenciesControllerTest, EachModelGetsAGrowingPoolNamedAfterItsType) {
    engine::Templates::Register("MoneyModel", [](engine::GameObject&) {});
    // The pool manager is set up before the wallet, so the wallet's pool can be looked up there by
    // the type's name.
    auto* pools = engine::GameObject::Create("Pools")->AddComponent<PoolManager>();
    pools->Initialise();
    Currency money;
    money.model = "MoneyModel";
    MakeWallet({money});
    Pool* pool = CurrenciesController::GetCurrency(kMoney)->Pool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool, pools->GetPoolByName("Money"));
    // The pool starts with a single object, so the second request below can only be met by
    // growing.
    EXPECT_EQ(pool->Size(), 1);
    EXPECT_TRUE(pool->AutoSizeIncrement());
    EXPECT_NE(pool->GetPooledObject(), nullptr);
    EXPECT_NE(pool->GetPooledObject(), nullptr);  // a second copy while the first is out
}

}  // namespace
