#pragma once
// The "key=value,key=value" texts with which players and tests steer the stand-in services
// (SORVIK_ADS, SORVIK_REVIEW, SORVIK_ANALYTICS).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SettingPairs {
public:
    // Calls `apply` for each pair in order. False with `error` set on the first pair without
    // '=' or the first that `apply` refuses (the pairs before it stay applied).
    using Apply = std::function<bool(std::string_view key, std::string_view value, std::string& error)>;
    static bool ForEach(std::string_view text, std::string& error, const Apply& apply);

    static bool ParseFloat(std::string_view text, float& out);
    // 1/0, true/false, yes/no, on/off.
    static bool ParseBool(std::string_view text, bool& out);
};

}  // namespace engine
