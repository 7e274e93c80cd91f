#pragma once
// The names of the game's save objects. The store keeps a container by the hash of its name alone,
// so tools that show a file (`sorvik save dump`) name the containers from this list, which the game
// fills at start-up: the engine itself knows no save name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SaveNames {
public:
    // Registering a name again does nothing; a name whose hash another name already has is refused
    // with a warning, since the store could not tell their containers apart either.
    static void Register(std::string_view name);
    // The registered name with this hash; empty when none has it.
    static std::string_view Find(std::int32_t hash);
    static const std::vector<std::string>& Names();
    static void Clear();
};

}  // namespace engine
