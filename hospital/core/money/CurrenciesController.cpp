/*
 * Keeps the player's currency amounts and announces their changes. Initialise copies the database
 * entries into records and ties each to its save object and, if it has a model, a pool. The static
 * calls look a record up through Resolve, which refuses everything before Initialise has run. Add,
 * Substract and Set check their input and then share Apply, the one place where a changed amount
 * is stored, marked for saving and sent to listeners.
 */
#include "hospital/core/money/CurrenciesController.h"

#include <limits>

#include "hospital/core/pools/PoolManager.h"
#include "hospital/core/pools/PoolSettings.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/save/SaveController.h"

namespace Tarvel {
namespace {

constexpr const char* kTag = "[Currency Syste]: ";

engine::Ref<CurrenciesController>& InstanceRef() {
    static engine::Ref<CurrenciesController> instance;
    return instance;
}

// A value without a name is printed as its number, so the log still tells which type was meant.
std::string TypeText(Currency::Type type) {
    const std::string_view name = EnumName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace

CurrenciesController* CurrenciesController::Instance() {
    return InstanceRef().Get();
}

void CurrenciesController::Awake() {
    // The first registry stays in use until it is destroyed; a later one does not replace it.
    if (CurrenciesController* other = Instance(); other && other != this) {
        engine::Log::Warning(std::string(kTag) +
                             "A second currency registry was created; the first one stays in use.");
        return;
    }
    InstanceRef() = this;
}

void CurrenciesController::OnDestroy() {
    if (Instance() == this) {
        InstanceRef() = nullptr;
    }
    // The store may be forgotten after this scene; no record may keep pointing into it.
    for (Currency& c : currencies) {
        c.save = nullptr;
        c.pool = nullptr;
    }
}

std::string CurrenciesController::SaveName(Currency::Type type) {
    // The key is built from the enum's number, so renumbering the types would tie saved amounts to
    // other currencies.
    return kSavePrefix + std::to_string(static_cast<int>(type));
}

void CurrenciesController::Initialise() {
    // A second run would clear the list and leave pointers handed out by GetCurrency dangling.
    if (initialised) {
        return;
    }
    initialised = true;
    if (!Instance()) {
        InstanceRef() = this;  // initialised before its object woke, as tests and builders may do
    }
    currencies.clear();
    for (const Currency& entry : currenciesDatabase.currencies) {
        // Searches the records copied so far, so the first entry of a type is kept and later ones
        // are dropped.
        if (Find(entry.currencyType)) {
            engine::Log::Error(std::string(kTag) + "Currency with type " + TypeText(entry.currencyType) +
                               " added to database twice!");
            continue;
        }
        currencies.push_back(entry);
        // This reference holds only until the next push_back, which may move the records; it is
        // not used beyond this pass.
        Currency& record = currencies.back();
        record.save = nullptr;
        record.pool = nullptr;
        record.save = engine::SaveController::GetSaveObject<Currency::Save>(SaveName(record.currencyType));
        if (!record.save) {
            engine::Log::Error(std::string(kTag) + "No saved amount for " + TypeText(record.currencyType) +
                               "; changes to it will not be saved");
        }
        // Apply and its callers rely on amounts never being negative, so a bad saved value is
        // corrected before anyone reads it.
        if (record.Stored().amount < 0) {
            engine::Log::Warning(std::string(kTag) + "The saved amount of " + TypeText(record.currencyType) +
                                 " was " + std::to_string(record.Stored().amount) + "; it starts from 0");
            record.Stored().amount = 0;
        }
        if (record.model) {
            if (PoolManager* pools = PoolManager::Instance()) {
                const std::string poolName = TypeText(record.currencyType);
                record.pool = pools->AddPool(PoolSettings(poolName, record.model, 1, true));
            } else {
                engine::Log::Warning(std::string(kTag) + "No pool registry in the scene; " +
                                     TypeText(record.currencyType) + " has no money objects");
            }
        }
    }
}

Currency* CurrenciesController::Find(Currency::Type type) {
    for (Currency& c : currencies) {
        if (c.currencyType == type) {
            return &c;
        }
    }
    return nullptr;
}

// The operation name serves only the error text. Null covers both an unready registry and an
// unregistered type, and callers turn it into 0, false or null.
Currency* CurrenciesController::Resolve(Currency::Type type, const char* operation) {
    CurrenciesController* self = Instance();
    if (!self || !self->initialised) {
        engine::Log::Error(std::string(kTag) + operation + " of " + TypeText(type) +
                           " before the currency registry was initialised");
        return nullptr;
    }
    Currency* c = self->Find(type);
    if (!c) {
        engine::Log::Error(std::string(kTag) + "Currency with type " + TypeText(type) + " isn't registered!");
    }
    return c;
}

int CurrenciesController::Get(Currency::Type currencyType) {
    const Currency* c = Resolve(currencyType, "Get");
    return c ? c->Amount() : 0;
}

bool CurrenciesController::HasAmount(Currency::Type currencyType, int amount) {
    const Currency* c = Resolve(currencyType, "HasAmount");
    // An unregistered currency gives false even for an amount of 0.
    return c && c->Amount() >= amount;
}

Currency* CurrenciesController::GetCurrency(Currency::Type currencyType) {
    return Resolve(currencyType, "GetCurrency");
}

// Takes the new total, not the difference, as a wide integer so that a sum past the int range
// arrives intact and can be capped. With 2,147,483,000 held, adding 1,000 gives 2,147,484,000,
// which is stored as 2,147,483,647 and announced as a change of 647. There is no lower bound here:
// callers must not pass a negative total.
void CurrenciesController::Apply(Currency& currency, long long next, bool redrawUI) {
    constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
    if (next > kMax) {
        next = kMax;
    }
    const int before = currency.Amount();
    const int after = static_cast<int>(next);
    if (after == before) {
        return;  // not a change: nothing to save, redraw or announce
    }
    // The amount is stored before the events go out, so a listener that calls Get sees the new
    // value. The redraw event comes first and can be left out; the change event follows
    // regardless.
    currency.Stored().amount = after;
    engine::SaveController::MarkAsSaveIsRequired();
    if (redrawUI) {
        OnRedrawRequired().Invoke(currency.currencyType, after);
    }
    OnCurrencyAmountChanged().Invoke(currency.currencyType, after, after - before);
}

bool CurrenciesController::Add(Currency::Type currencyType, int amount, bool redrawUI) {
    Currency* c = Resolve(currencyType, "Add");
    if (!c) {
        return false;
    }
    if (amount < 0) {
        engine::Log::Warning(std::string(kTag) + "Refused to add a negative amount (" +
                             std::to_string(amount) + ") of " + TypeText(currencyType));
        return false;
    }
    // Widened before the addition, as two ints could overflow. True means the request was
    // accepted, even if the cap or a zero amount left nothing to change.
    Apply(*c, static_cast<long long>(c->Amount()) + amount, redrawUI);
    return true;
}

bool CurrenciesController::Substract(Currency::Type currencyType, int amount, bool redrawUI) {
    Currency* c = Resolve(currencyType, "Substract");
    if (!c) {
        return false;
    }
    if (amount < 0) {
        engine::Log::Warning(std::string(kTag) + "Refused to subtract a negative amount (" +
                             std::to_string(amount) + ") of " + TypeText(currencyType));
        return false;
    }
    // Spending is all or nothing: 50 asked with 30 held takes nothing. This also keeps the total
    // given to Apply at zero or above.
    if (amount > c->Amount()) {
        engine::Log::Warning(std::string(kTag) + "Refused to spend " + std::to_string(amount) + " " +
                             TypeText(currencyType) + " with " + std::to_string(c->Amount()) + " held");
        return false;
    }
    Apply(*c, static_cast<long long>(c->Amount()) - amount, redrawUI);
    return true;
}

bool CurrenciesController::Set(Currency::Type currencyType, int amount, bool redrawUI) {
    Currency* c = Resolve(currencyType, "Set");
    if (!c) {
        return false;
    }
    if (amount < 0) {
        engine::Log::Warning(std::string(kTag) + "Refused to set " + TypeText(currencyType) + " to " +
                             std::to_string(amount));
        return false;
    }
    // Setting the amount already held succeeds without any event or save request.
    Apply(*c, amount, redrawUI);
    return true;
}

// The event belongs to the function and not to a registry, so subscribing works before one exists
// and subscriptions outlast its destruction.
engine::Event<Currency::Type, int, int>& CurrenciesController::OnCurrencyAmountChanged() {
    static engine::Event<Currency::Type, int, int> event;
    return event;
}

engine::Event<Currency::Type, int>& CurrenciesController::OnRedrawRequired() {
    static engine::Event<Currency::Type, int> event;
    return event;
}

}  // namespace Tarvel
