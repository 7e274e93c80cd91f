#pragma once
// Every saved-preference key of the city, with its type and its value when absent, so that each
// key is spelled once. Writers and readers are noted beside each key.
#include <string_view>

namespace CityPrefs {

enum class Type { Int, String, PresenceFlag };

struct Key {
    std::string_view name;
    Type type;
    std::string_view absent;  // the default when the key is missing ("" for absent flags)
};

// Version gate: FirstTime writes 5 after wiping the store when the value is 4 or less.
inline constexpr Key GameVersionCode{"game_version_code", Type::Int, "0"};
inline constexpr Key FirstScene{"FirstScene", Type::Int, "0"};        // read by FirstTime, written by nobody
inline constexpr Key FirstTime{"FirstTime", Type::Int, "0"};          // GameStart writes 1
inline constexpr Key FirstSceneName{"FIRSTSCENE", Type::String, ""};  // GameStart1.SaveNextScene: "Menu"
inline constexpr Key Day{"Day", Type::String, "true"};        // MenuStartSave flips it at every menu start
inline constexpr Key Start{"Start", Type::PresenceFlag, ""};  // MenuStartSave.func1
inline constexpr Key IsDay{"IS_DAY", Type::String, "true"};   // LoadStarter1 writes "false"; nobody reads it
inline constexpr Key CityStart{"CityStart", Type::PresenceFlag, ""};  // the first city start
inline constexpr Key ShowHospitalAnimation{"SHOW_HOSPITAL_ANIMATION", Type::String, "false"};
inline constexpr Key PlayerMoney{"player_money", Type::Int, "0"};  // Wallet only
inline constexpr Key Mard{"Mard", Type::Int, "0"};                 // Saver: 1-4
inline constexpr Key Mard1{"Mard1", Type::Int, "0"};               // Saver: 5-8
inline constexpr Key Mard2{"Mard2", Type::Int, "0"};               // Saver: 9-12
inline constexpr Key Mard3{"Mard3", Type::Int, "0"};               // Saver: 13-16
inline constexpr Key NewGame{"NewGame", Type::Int, ""};            // GaragePanel: 1 at the first garage start
inline constexpr Key Cars{"Cars", Type::Int, "0"};                 // the chosen car id
inline constexpr Key Color{"Color", Type::String, ""};             // the car's material name
inline constexpr std::string_view ClothesFormat = "Clothes{0}";    // slot 0-3: 0 nothing worn, n + 1 item n
inline constexpr Key CurrentXP{"currentXP", Type::Int, "0"};
inline constexpr Key Mission{"Mission", Type::PresenceFlag, ""};  // "Mission" + id: 1 once completed
inline constexpr Key Ashxar{"Ashxar", Type::PresenceFlag, ""};    // read by MetroScript, written by nobody
// A car's own `nameCar` ("true" once owned) and an AracElementner's `apranqiAnun` are keys too.

}  // namespace CityPrefs
