#pragma once
// The record of shooting levels played in a run (--report FILE with a shooting level): per level,
// whether it was won, how long it took, the bullets fired and how many struck a target, and the
// enemies, hostages and barrels it held with how many were killed or set off.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class LevelReport {
public:
    struct Count {
        int total = 0;
        int hit = 0;  // killed, or set off for barrels
    };
    struct Level {
        std::string scene;
        bool finished = false;  // ended, won or lost, before the run did
        bool won = false;
        double time = 0.0;      // real seconds from the first tap to the end
        double gameTime = 0.0;  // the same in game time, which slow motion stretches
        int bulletsFired = 0;
        int bulletsHit = 0;  // struck an enemy, a hostage or a barrel
        Count enemies, hostages, barrels;
    };

    LevelReport();
    ~LevelReport();
    LevelReport(const LevelReport&) = delete;
    LevelReport& operator=(const LevelReport&) = delete;

    void Attach();
    void Detach();
    // Closes a level still under way (the run stopped first).
    void Finish();
    const std::vector<Level>& Levels() const { return levels; }
    std::string ToJson() const;
    bool Write(const std::string& path) const;

private:
    void Begin(engine::Scene* scene);
    void End(bool won);
    void Tally(Level& l) const;

    std::vector<Level> levels;
    bool open = false;
    double startReal = 0.0, startGame = 0.0;
    bool started = false;
    engine::Event<bool>::Token endToken = 0;
    engine::Event<engine::GameObject*, bool>::Token firedToken = 0;
    std::uint64_t loadToken = 0;
    std::uint64_t startToken = 0;
};
