#include "city/core/Wallet.h"

#include <climits>

#include "city/core/GlobalEvent.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

int Wallet::GetCoint() {
    return engine::PlayerPrefs::GetInt(MONEY_KEY, 0);
}

void Wallet::AddCoint(int value) {
    const long long sum = static_cast<long long>(GetCoint()) + value;
    // The store holds 32-bit ints: a balance that would overflow stops at the limit.
    if (sum > INT_MAX || sum < INT_MIN) {
        engine::Log::Warning("[Wallet]: the balance is at its limit");
    }
    engine::PlayerPrefs::SetInt(MONEY_KEY,
                                static_cast<int>(sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : sum)));
    GlobalEvent::updateWallet.Invoke();
}

void Wallet::SpendCoint(int value) {
    const int balance = GetCoint();
    // A negative price would be a gift: it is refused like one that cannot be paid.
    const bool pays = value >= 0 && balance >= value;
    engine::PlayerPrefs::SetInt(MONEY_KEY, pays ? balance - value : balance);
    GlobalEvent::updateWallet.Invoke();
}
