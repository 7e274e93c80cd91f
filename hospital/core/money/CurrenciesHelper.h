#pragma once
// Short money texts for purchase areas, price buttons and panels: 950, 1.5K, 12.3K, 123K, 1.23M.
#include <string>

namespace Tarvel {

class CurrenciesHelper {
public:
    static std::string Format(double value);
};

}  // namespace Tarvel
