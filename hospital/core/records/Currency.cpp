/*
 * Describes the saved amount's field and maps currency types to and from text.
 */
#include "hospital/core/records/Currency.h"

#include "platform/save/SaveFields.h"

namespace Tarvel {

void Currency::Save::Fields(engine::SaveFields& fields) {
    fields.Field("amount", amount);
}

std::string_view EnumName(Currency::Type type) {
    switch (type) {
        case Currency::Type::Money:
            return "Money";
    }
    return "";
}

// Matching is exact and case-sensitive; on failure out keeps its old value.
bool TryParseEnum(std::string_view name, Currency::Type& out) {
    if (name == "Money") {
        out = Currency::Type::Money;
        return true;
    }
    return false;
}

}  // namespace Tarvel
