/*
 * Turns level numbers into scene names and back, and asks the scene registry which of them exist.
 * LevelOf decides what counts as a level, IsShooterScene builds on it, and CityOrMenu falls back
 * to the menu.
 */
#include "shooter/flow/ShooterScenes.h"

#include <charconv>

#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "shooter/flow/GlobalValue.h"

std::string ShooterScenes::LevelScene(int number) {
    return std::string(kLevelPrefix) + std::to_string(number);
}

std::optional<int> ShooterScenes::LevelOf(std::string_view sceneName) {
    if (sceneName == kTestAllFeatures) {
        return GlobalValue::kFeatureTestLevel;
    }
    if (!sceneName.starts_with(kLevelPrefix)) {
        return std::nullopt;
    }
    const std::string_view digits = sceneName.substr(kLevelPrefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest must be a number from 1 up: "Level 12" gives 12, while "Level 3b", "Level 0"
    // and a number too large for int give nothing.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1) {
        return std::nullopt;
    }
    return number;
}

bool ShooterScenes::IsShooterScene(std::string_view sceneName) {
    return sceneName == kMenu || LevelOf(sceneName).has_value();
}

int ShooterScenes::LastLevel() {
    int n = 0;
    // Stops at the first gap: with levels 1, 2 and 4 registered the answer is 2.
    while (engine::SceneRegistry::Exists(LevelScene(n + 1))) {
        ++n;
    }
    return n;
}

std::string ShooterScenes::CityOrMenu() {
    if (engine::SceneRegistry::Exists(kCity)) {
        return std::string(kCity);
    }
    static bool told = false;
    if (!told) {
        told = true;
        engine::Log::Info("[Shooter]: there is no \"Depi City\" scene yet; the way home leads to the level menu");
    }
    return std::string(kMenu);
}
