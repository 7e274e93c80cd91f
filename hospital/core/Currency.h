#pragma once
// A currency of the hospital's wallet. The registry's records (icon, model, saved amount) join this
// class when the wallet is built; the type and its names are shared by every settings asset now.
#include <string_view>

namespace Tarvel {

class Currency {
public:
    enum class Type : int { Money = 0 };
};

std::string_view EnumName(Currency::Type type);
bool TryParseEnum(std::string_view name, Currency::Type& out);

}  // namespace Tarvel
