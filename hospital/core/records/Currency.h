#pragma once
// A currency of the hospital's wallet: its type, how it is shown, the template of its 3D money object
// and its saved amount. The wallet (CurrenciesController) builds one record per type and is the only
// writer of the amount, so every change raises its event and marks the save.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/save/ISaveObject.h"
#include "platform/scene/Template.h"

namespace Tarvel {

class Pool;
class CurrenciesController;

class Currency {
public:
    enum class Type : int { Money = 0 };

    // The stored amount, registered in the save store as "currency:" followed by the type's number.
    class Save : public engine::ISaveObject {
    public:
        std::int32_t amount = 0;
        void Flush() override {}
        void Fields(engine::SaveFields& fields) override;
    };

    Type currencyType = Type::Money;
    std::string icon;
    engine::Template model;  // copies come from a pool named after the type, built by the wallet
    bool displayAlways = false;

    Type CurrencyType() const { return currencyType; }
    int Amount() const { return SaveObject().amount; }
    // The pool of 3D money objects, or null when the record has no model or no pool registry ran.
    Tarvel::Pool* Pool() const { return pool; }
    // The save object the amount lives in: the store's once attached, otherwise the record's own.
    const Currency::Save& SaveObject() const { return save ? *save : unsaved; }

private:
    friend class CurrenciesController;
    Currency::Save* save = nullptr;  // owned by the save store
    Currency::Save unsaved;          // stands in while no store object is attached
    Tarvel::Pool* pool = nullptr;    // owned by the pool registry
    Currency::Save& Stored() { return save ? *save : unsaved; }
};

std::string_view EnumName(Currency::Type type);
bool TryParseEnum(std::string_view name, Currency::Type& out);

}  // namespace Tarvel
