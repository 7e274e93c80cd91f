/*
 * Splits a comma-separated text into trimmed key and value views for a caller's function, and
 * converts value texts to numbers or switches, leaving the output untouched on failure.
 */
#include "platform/sdk/SettingPairs.h"

#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

bool SettingPairs::ForEach(std::string_view text, std::string& error, const Apply& apply) {
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view pair = Trim(text.substr(0, comma));
        // Without a comma, npos + 1 would wrap to 0 and repeat the last pair forever.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        if (pair.empty()) continue;
        const auto eq = pair.find('=');
        if (eq == std::string_view::npos) {
            error.assign(1, '\'');
            error.append(pair);
            error += "' is not key=value";
            return false;
        }
        // Only the first '=' splits, so "k=a=b" yields the value "a=b"; either side may be empty.
        if (!apply(Trim(pair.substr(0, eq)), Trim(pair.substr(eq + 1)), error)) return false;
    }
    return true;
}

bool SettingPairs::ParseFloat(std::string_view v, float& out) {
    const std::string s(v);
    char* end = nullptr;
    const float f = std::strtof(s.c_str(), &end);
    // Empty text needs its own test, since end then equals the string's end; "1.5x", "nan" and
    // overflow to infinity fail too.
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(f)) return false;
    out = f;
    return true;
}

// Matching is case-sensitive: "True" is refused.
bool SettingPairs::ParseBool(std::string_view v, bool& out) {
    if (v == "1" || v == "true" || v == "yes" || v == "on") return out = true, true;
    if (v == "0" || v == "false" || v == "no" || v == "off") return out = false, true;
    return false;
}

}  // namespace engine
