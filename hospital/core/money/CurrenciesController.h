#pragma once
// The hospital's wallet: one saved amount per currency type, read and changed through static
// operations. Amounts never go below zero or overflow; every change marks the save as required and
// raises OnCurrencyAmountChanged once, after the new amount is in place.
#include <memory>
#include <string>
#include <vector>

#include "hospital/core/records/CurrenciesDatabase.h"
#include "hospital/core/records/Currency.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Tarvel {

class CurrenciesController : public engine::Component {
public:
    static constexpr const char* kSavePrefix = "currency:";

    CurrenciesDatabase currenciesDatabase;  // editor data

    // The wallet of the running scene, or null.
    static CurrenciesController* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Builds the records from the database, attaches each to its save object and builds its money
    // pool. A type listed twice is reported and skipped. Runs once.
    void Initialise();
    bool IsInitialised() const { return initialised; }

    // The save name of a currency: "currency:" followed by the type's number.
    static std::string SaveName(Currency::Type type);

    // The amount held; 0 (with a log line) for a type the wallet does not know.
    static int Get(Currency::Type currencyType);
    static bool HasAmount(Currency::Type currencyType, int amount);
    // The record, or null (with a log line).
    static Currency* GetCurrency(Currency::Type currencyType);
    // Each returns whether the amount was applied. A negative amount is refused; Add stops at the
    // largest int; Substract refuses to spend more than is held, so the balance never goes negative.
    static bool Add(Currency::Type currencyType, int amount, bool redrawUI = true);
    static bool Substract(Currency::Type currencyType, int amount, bool redrawUI = true);
    static bool Set(Currency::Type currencyType, int amount, bool redrawUI = true);

    // (type, new amount, difference), raised after every change that moved the amount.
    static engine::Event<Currency::Type, int, int>& OnCurrencyAmountChanged();
    // Asked for by changes made with redrawUI: the HUD redraws its counter of that type.
    static engine::Event<Currency::Type, int>& OnRedrawRequired();

    const std::vector<Currency>& Currencies() const { return currencies; }

private:
    Currency* Find(Currency::Type type);
    static Currency* Resolve(Currency::Type type, const char* operation);
    static void Apply(Currency& currency, long long next, bool redrawUI);

    std::vector<Currency> currencies;
    bool initialised = false;
};

}  // namespace Tarvel
