#include <nlohmann/json.hpp>

#include "app/tour/TourStop.h"

#include <cmath>

#include "platform/prefs/PlayerPrefs.h"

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

// How far the city's player stands from (x, z), or -1 when the state has no player.
double DistanceFrom(const Json& state, double x, double z) {
    const Json& p = At(state, {"player", "position"});
    if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[2].is_number()) return -1.0;
    return std::hypot(p[0].get<double>() - x, p[2].get<double>() - z);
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
    // The intro played through: the start, the plunge from the bow, the swim to the rock, rowing
    // the boat up its gauge, and the way to the street, which leads to the menu.
    stops.push_back({"menu", "Menu",
                     "wait 24\ntap Start Button\nwait 2.5\ngoto Jump Point within 0.3\nmove 0 1 for 1.5\n"
                     "goto Rock Landing within 1.5\nwait 1.5\ntap Row Button\nwait 0.1\ntap Row Button\nwait 0.1\n"
                     "tap Row Button\nwait 0.1\ntap Row Button\nwait 11\ntap Go To The Street",
                     "wait 16", TourBot::None, [](const Json& s) {
                         return Expect(s, {"scene"}, "Menu", "the scene");
                     }});
    // The first night at home: the opening skipped, sleep, and the morning's call brings Diana round (the story's 2).
    stops.push_back({"home", "Home", "tap PlayButton",
                     "wait 1.5\ntap Skip Button\nwait 0.5\ntap Sleep\nwait 1.5\ntap AnswerPhone\nwait 1.5",
                     TourBot::None, [](const Json& s) {
                         if (std::string why = Expect(s, {"scene"}, "Home", "the scene"); !why.empty()) return why;
                         return Expect(s, {"currentXP"}, 2, "the story's counter");
                     }});
    // The flat's way out is held back for a second after arriving; then a walk off the spawn.
    stops.push_back({"city on foot", "City", "tap Back To City", "wait 2\nmove 1 0 for 2\nwait 0.5", TourBot::None,
                     [](const Json& s) {
                         if (std::string why = Expect(s, {"scene"}, "City", "the scene"); !why.empty()) return why;
                         const double walked = DistanceFrom(s, 1070, 945);  // the spawn
                         return walked > 2.0 ? std::string() : "the walker is " + std::to_string(walked) + " m from the spawn";
                     }});
    // Into the pub through its door on the street (the entrance shows an ad first, which the tour
    // watches to its end and closes, as it does with every ad), and back out by its button.
    stops.push_back({"pub", "Pub", "goto Entrance Depi Pub within 0.6", "wait 1.5", TourBot::None,
                     [](const Json& s) {
                         if (std::string why = Expect(s, {"scene"}, "Pub", "the scene"); !why.empty()) return why;
                         return Expect(s, {"returnPoint", "level"}, "Depi Pub", "the return point's destination");
                     }});
    // Back on the pub's doorstep (5 m north of its door); Diana calls 6 s into the city.
    stops.push_back({"city from the pub", "City", "tap Back To City", "wait 8\ntap AnswerDiana\nwait 0.5", TourBot::None,
                     [](const Json& s) {
                         if (std::string why = Expect(s, {"marker"}, "Red Bridge", "the marker"); !why.empty()) return why;
                         const double off = DistanceFrom(s, 1050, 887.6 + 5.0);
                         return off >= 0 && off < 8.0 ? std::string()
                                                      : "the walker is " + std::to_string(off) + " m from the pub's doorstep";
                     }});
    // The owl's mission along the fingerposts, Diana thanked, and the doctor's call.
    stops.push_back({"story: the owl", "City", "",
                     "goto Way Bridge 1 within 2\ngoto Way Bridge 2 within 2\ngoto Way Bridge 3 within 2\n"
                     "goto Red Bridge within 2\ngoto Owl Point within 1\nwait 3\ngoto Diana within 1.5\nwait 0.5\n"
                     "screenshot {shot}\ntap YoureWelcome\nwait 6\ntap AnswerDoctor\nwait 0.5",
                     TourBot::None, [](const Json& s) {
                         if (std::string why = Expect(s, {"currentXP"}, 3, "the story's counter"); !why.empty()) return why;
                         return Expect(s, {"marker"}, "Hospital Door Marker", "the marker");
                     }});
    // The story's way to the hospital; its bot plays, then the player walks out of the front door.
    stops.push_back({"hospital", "Hospital",
                     // (the straight line from the second fingerpost to the first meets a building's front)
                     "goto Way Bridge 3 within 2\ngoto Way Bridge 2 within 2\nteleport Way Bridge 1\n"
                     "goto Hospital Door Marker within 8\ntap HospitalButton",
                     "", TourBot::Hospital, [](const Json& s) { return Expect(s, {"scene"}, "Hospital", "the scene"); }});
    stops.push_back({"city again", "City", "goto Hospital Exit within 4\nmove 0 -1 for 3", "wait 1", TourBot::None,
                     [](const Json& s) {
                         if (std::string why = Expect(s, {"scene"}, "City", "the scene"); !why.empty()) return why;
                         return Expect(s, {"returnPoint", "saved"}, true, "the return point's flag");
                     }});
    // The sister's cry for help leads to the desert and the first level, which the shooter's bot
    // plays; the level's way home goes back to the city.
    stops.push_back({"level 1", "Level 1",
                     // (the straight line between the first two arrows runs through a block's buildings)
                     "wait 1\ntap Mission_Button\nwait 0.5\ngoto Way Desert 1 within 2\nteleport Way Desert 2\n"
                     "goto Way Desert 3 within 2\ngoto Desert Crash Site within 2",
                     "screenshot {shot}", TourBot::Shooter, [](const Json& s) {
                         return Expect(s, {"currentXP"}, 5, "the story's counter");
                     }});
    stops.push_back({"home to the city", "City", "tap HomeButton", "wait 2", TourBot::None,
                     [](const Json& s) { return Expect(s, {"scene"}, "City", "the scene"); }});
    // A rewarded ad pays for the first car: watched to the end, then closed.
    stops.push_back({"garage", "City", "",
                     "tap MoneyButton\nwait 18\ntap Open Garage\nwait 0.3\ntap Car Saloon\n"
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
    stops.push_back({"graphics", "City", "", "tap SettingsButton\nwait 0.5\ntap GraphicsHigh\nwait 0.3\nscreenshot {shot}\n"
                     "tap SettingsClose\nwait 0.3",
                     TourBot::None, [](const Json&) {
                         const int graph = engine::PlayerPrefs::GetInt("Graph", -1);
                         return graph == 1 ? std::string() : "the graphics setting is " + std::to_string(graph) + ", not 1 (high)";
                     }});
    return stops;
}

}  // namespace app
