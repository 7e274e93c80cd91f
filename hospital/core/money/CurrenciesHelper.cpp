#include "hospital/core/money/CurrenciesHelper.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace Tarvel {
namespace {
constexpr std::array<std::string_view, 6> kSuffixes{"", "K", "M", "B", "T", "Qa"};

std::string Fixed(double v, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}
}  // namespace

std::string CurrenciesHelper::Format(double value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    double v = value;
    std::size_t k = 0;
    // Stop at the last suffix: a bigger amount reads "1500Qa" rather than losing its magnitude.
    if (value >= 1000.0) {
        while (v >= 1000.0 && k + 1 < kSuffixes.size()) {
            v /= 1000.0;
            ++k;
        }
    }
    const std::string suffix(kSuffixes[k]);

    std::string text;
    if (v >= 100.0) {
        text = Fixed(std::floor(v), 0);
        return k > 0 ? text + suffix : text;
    }
    if (v >= 10.0) {
        text = Fixed(v, 1);
        if (text.size() >= 2 && text.ends_with(".0")) {
            text.resize(text.size() - 2);
        }
        return text + suffix;
    }
    text = Fixed(v, 2);
    if (text.ends_with('0')) {
        text.pop_back();
        if (text.ends_with('0')) {
            text.pop_back();
            if (text.ends_with('.')) {
                text.pop_back();
            }
        }
    }
    if (text == "-0") {
        text = "0";  // a tiny negative amount rounds to zero, not "minus zero"
    }
    return text + suffix;
}

}  // namespace Tarvel
