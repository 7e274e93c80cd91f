#pragma once
// The city's money. The balance lives only in the saved preferences under "player_money";
// every change is stored at once and raises GlobalEvent::updateWallet.
#include <string_view>

class Wallet {
public:
    Wallet() = delete;

    static int GetCoint();
    static void AddCoint(int value);
    // Takes nothing when the balance is smaller than `value`; stores and notifies either way.
    static void SpendCoint(int value);

private:
    static constexpr std::string_view MONEY_KEY = "player_money";
};
