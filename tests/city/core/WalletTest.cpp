/*
 * Checks the wallet's arithmetic and its notifications against a fresh preferences store. A
 * counter subscribed to updateWallet records how often each operation notifies.
 */
#include <gtest/gtest.h>

#include <climits>

#include "city/core/GlobalEvent.h"
#include "city/core/Wallet.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/city/core/TempDataDir.h"

namespace {

class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalEvent::ClearAll();
        GlobalEvent::updateWallet.Add([this] { ++updates; });
    }
    void TearDown() override { GlobalEvent::ClearAll(); }
    TempDataDir data;
    int updates = 0;
};

}  // namespace

TEST_F(WalletTest, AddOnAFreshInstallStoresAndNotifiesOnce) {
    EXPECT_EQ(Wallet::GetCoint(), 0);
    Wallet::AddCoint(5);
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("player_money", -1), 5);
    EXPECT_EQ(Wallet::GetCoint(), 5);
    EXPECT_EQ(updates, 1);
}

// Paying the exact balance is allowed (100 - 100 gives 0), one coin short changes nothing (99
// stays 99), and a negative price adds nothing (50 stays 50).
TEST_F(WalletTest, SpendTakesOnlyWhatCanBePaidAndAlwaysNotifies) {
    struct Case {
        int balance, spend, after;
    };
    for (const Case& c :
         {Case{99, 100, 99}, Case{100, 100, 0}, Case{300, 120, 180}, Case{0, 1, 0}, Case{50, -10, 50}}) {
        engine::PlayerPrefs::SetInt("player_money", c.balance);
        updates = 0;
        Wallet::SpendCoint(c.spend);
        EXPECT_EQ(Wallet::GetCoint(), c.after) << c.balance << " - " << c.spend;
        EXPECT_EQ(updates, 1) << c.balance << " - " << c.spend;
    }
}

TEST_F(WalletTest, BalanceStopsAtTheStoreLimit) {
    // Adding 5 would pass INT_MAX by 3, and signed overflow is undefined in C++, so the sum has to
    // be limited before it is formed.
    engine::PlayerPrefs::SetInt("player_money", INT_MAX - 2);
    Wallet::AddCoint(5);
    EXPECT_EQ(Wallet::GetCoint(), INT_MAX);
}
