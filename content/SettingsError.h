#pragma once
// A problem found in a settings file: the file, the field and the reason, logged as
// "[Settings]: file: field: reason".
#include <string>

namespace content {

struct SettingsError {
    std::string file;
    std::string field;  // a path such as "animals[2].rewardAmount"; empty for the file as a whole
    std::string reason;
    std::string Message() const;
};

}  // namespace content
