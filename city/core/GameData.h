#pragma once
// Static flags shared by the shooting levels.
class GameData {
public:
    GameData() = delete;
    static inline bool showAds = false;
};
