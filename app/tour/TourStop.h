#pragma once
// One stop of the tour: the scene it is played in, the input that leads there from the stop before
// (scenario steps, the path a person's taps and keys take), the input played there once it is
// interactive, the bot that plays it where the game has one, and the check that it was reached.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace app {

enum class TourBot { None, Hospital, Shooter };

struct TourStop {
    std::string name;
    std::string scene;  // the scene that must be active and interactive
    std::string enter;  // steps from the previous stop's scene; empty when the game comes here by itself
    std::string play;   // steps once the scene is interactive (after the bot, when one plays)
    TourBot bot = TourBot::None;
    // What the state (StateRegistry) lacks for the stop to count as done; empty when it is done.
    std::function<std::string(const nlohmann::json& state)> check;
};

// The game's own path, from the consent screen of a fresh data folder to the quit.
std::vector<TourStop> DefaultTour();

}  // namespace app
