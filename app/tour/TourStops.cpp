#include <nlohmann/json.hpp>

#include "app/tour/TourStop.h"

namespace app {
namespace {

using Json = nlohmann::json;

// The key at `path` (a list of names and indices) or null.
const Json& At(const Json& state, std::initializer_list<Json> path) {
    static const Json none;
    const Json* j = &state;
    for (const Json& step : path) {
        if (step.is_string() && j->is_object() && j->contains(step.get<std::string>())) {
            j = &(*j)[step.get<std::string>()];
        } else if (step.is_number_integer() && j->is_array() && step.get<std::size_t>() < j->size()) {
            j = &(*j)[step.get<std::size_t>()];
        } else {
            return none;
        }
    }
    return *j;
}

std::string Expect(const Json& state, std::initializer_list<Json> path, const Json& want, const char* what) {
    const Json& got = At(state, path);
    if (got == want) return {};
    return std::string(what) + " is " + got.dump() + ", not " + want.dump();
}

bool Holds(const Json& list, const Json& value) {
    if (!list.is_array()) return false;
    for (const Json& v : list)
        if (v == value) return true;
    return false;
}

}  // namespace

std::vector<TourStop> DefaultTour() {
    std::vector<TourStop> stops;
    stops.push_back({"consent", "Consent", "", "wait 1", TourBot::None, [](const Json& s) {
                         return Expect(s, {"scene"}, "Consent", "the scene");
                     }});
    // Accepting leads through the first hub to the story intro on a first run.
    stops.push_back({"intro", "Startgame", "tap AcceptButton", "wait 1.5", TourBot::None, [](const Json& s) {
                         return Expect(s, {"scene"}, "Startgame", "the scene");
                     }});
    stops.push_back({"menu", "Menu", "tap ContinueButton", "wait 16", TourBot::None, [](const Json& s) {
                         return Expect(s, {"scene"}, "Menu", "the scene");
                     }});
    stops.push_back({"home", "Home", "tap PlayButton", "wait 1.5", TourBot::None, [](const Json& s) {
                         return Expect(s, {"scene"}, "Home", "the scene");
                     }});
    // The flat's way out is held back for a second after arriving; the street's welcome banner
    // shows a few seconds before the HUD takes taps.
    stops.push_back({"city", "City", "tap Back To City", "wait 9", TourBot::None, [](const Json& s) {
                         return Expect(s, {"scene"}, "City", "the scene");
                     }});
    // The hospital's bot plays, then the player walks out of the front door over the lawn.
    stops.push_back({"hospital", "Hospital", "tap HospitalButton", "", TourBot::Hospital, [](const Json& s) {
                         return Expect(s, {"scene"}, "Hospital", "the scene");
                     }});
    stops.push_back({"city again", "City", "goto Hospital Exit within 4\nmove 0 -1 for 3", "wait 1", TourBot::None,
                     [](const Json& s) {
                         if (std::string why = Expect(s, {"scene"}, "City", "the scene"); !why.empty()) return why;
                         return Expect(s, {"returnPoint", "saved"}, true, "the return point's flag");
                     }});
    // A rewarded ad pays for the first car: watched to the end, then closed.
    stops.push_back({"garage", "City", "",
                     "tap MoneyButton\nwait 17\ntap AdClose\nwait 0.5\ntap Open Garage\nwait 0.3\ntap Car Saloon\n"
                     "wait 0.2\ntap Buy Car\nwait 0.2\ntap Select Car\ntap Paint Red\nwait 0.3\nscreenshot {shot}\ntap Close Garage\n"
                     "wait 0.3",
                     TourBot::None, [](const Json& s) {
                         if (!Holds(At(s, {"ownedCars"}), 1)) return "the saloon is not owned: " + At(s, {"ownedCars"}).dump();
                         if (std::string why = Expect(s, {"chosenCar"}, 1, "the chosen car"); !why.empty()) return why;
                         return Expect(s, {"carPaint"}, "RealisticCar01_Body_Red", "the car's paint");
                     }});
    stops.push_back({"wardrobe", "City", "",
                     "tap Open Wardrobe\nwait 0.3\ntap Slot Head\nwait 0.7\ntap Wear Top Hat\nwait 0.3\nscreenshot {shot}\n"
                     "tap Close Wardrobe\n"
                     "wait 0.3",
                     TourBot::None,
                     // The hat is kept as its place in the head's list plus one (the second: 2).
                     [](const Json& s) { return Expect(s, {"clothes", 0, "saved"}, 2, "the hat kept"); }});
    return stops;
}

}  // namespace app
