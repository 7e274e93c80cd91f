#pragma once
// The shooter's run-time values, alive for the whole run of the application, and its two saved
// preferences: the highest level unlocked and the chosen playable character.
#include <string_view>

class GlobalValue {
public:
    GlobalValue() = delete;

    static constexpr std::string_view kLevelHighestKey = "LevelHighest";
    static constexpr std::string_view kChooseCharacterIdKey = "ChooseCharacterID";
    // The value of levelPlaying that marks the feature-test scene.
    static constexpr int kFeatureTestLevel = -1;

    static inline int levelPlaying = 1;
    // Not saved: every start of the application begins with both on.
    static inline bool isSound = true;
    static inline bool isMusic = true;

    static int LevelHighest();  // 1 when never saved
    static void SetLevelHighest(int level);
    static int ChooseCharacterID();  // 0 when never chosen
    static void SetChooseCharacterID(int id);
    // Forgets the shooter's own progress (the two keys above) and nothing else of the store.
    static void ResetProgress();
};
