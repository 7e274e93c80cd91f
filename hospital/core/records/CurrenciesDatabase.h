#pragma once
// The settings asset listing the hospital's currencies (type, icon, money model, HUD flag).
#include <vector>

#include "hospital/core/records/Currency.h"

namespace Tarvel {

class CurrenciesDatabase {
public:
    std::vector<Currency> currencies;

    const std::vector<Currency>& Currencies() const { return currencies; }
};

}  // namespace Tarvel
