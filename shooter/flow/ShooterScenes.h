#pragma once
// The shooter's scene names and the ways out of it: "Level " + number, "Test All Features", the
// level-select menu "Shooter Menu" and the city hub. Until the city's hub scene exists the way home
// leads to the level-select menu, so that no button ends nowhere.
#include <optional>
#include <string>
#include <string_view>

class ShooterScenes {
public:
    ShooterScenes() = delete;

    static constexpr std::string_view kLevelPrefix = "Level ";
    static constexpr std::string_view kTestAllFeatures = "Test All Features";
    static constexpr std::string_view kMenu = "Shooter Menu";
    static constexpr std::string_view kCity = "Depi City";
    static constexpr std::string_view kCityStartMenu = "DepiStart";

    static std::string LevelScene(int number);
    // The level number of a scene name: N for "Level N", the feature-test value for
    // "Test All Features", nothing for any other scene.
    static std::optional<int> LevelOf(std::string_view sceneName);
    static bool IsShooterScene(std::string_view sceneName);
    // The highest N such that "Level 1" ... "Level N" are all registered (0 when none is).
    static int LastLevel();
    // "Depi City" when it is registered, else the level-select menu (logged once per run).
    static std::string CityOrMenu();
};
