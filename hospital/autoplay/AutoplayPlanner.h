#pragma once
// The bot's choice of what to do next, from what it can see: the player's hands, the wallet and the
// candidate targets of the open zones. Pure: the bot gathers the candidates and steers; the planner
// only ranks them, so the priority can be read and tested in one place.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "hospital/core/records/Item.h"
#include "platform/core/Math.h"

namespace Tarvel::Autoplay {

enum class TargetKind {
    FreeTable,       // lay a carried animal on it
    SickAnimal,      // an animal on a table that needs `item`
    Dispenser,       // hands out `item`
    WaitingAnimal,   // a patient to pick up
    MoneyStack,      // notes to collect: `price` is the money on it
    Purchase,        // a purchase area: `price` is what is left to pay
    Nurse,           // the next nurse of the zone (`key`), hired at its secretary's desk
    Upgrade,         // the next stage of an upgrade (`key`), bought at the nearest desk
};

struct Target {
    TargetKind kind = TargetKind::FreeTable;
    engine::Vector3 position{0.0f};
    float distance = 0.0f;  // walking distance from the player (straight when there is no path)
    Item::Type item = Item::Type::None;
    int price = 0;
    // Purchases, nurses and upgrades: lower buys first (zone 0, table area 1, table 2, nurse 3,
    // anything else on sale 4, upgrade 5).
    int rank = 0;
    const void* key = nullptr;  // identity of the thing, for giving up on it for a while
    // A point to walk through first, then straight on: a dispenser's volume in a row of them is
    // entered from the room, not along the row, whose other volumes would fill the arms.
    bool viaApproach = false;
    engine::Vector3 approach{0.0f};
};

// A volume that spoils what the arms hold when walked through: a waiting patient's trigger (taking
// it empties the hands of items) or a dispenser's (an item arriving puts the patients down).
struct Spoiler {
    engine::Vector3 centre{0.0f};
    float radius = 0.0f;  // of the volume, the player's body and a margin included
    bool patient = false;  // else a dispenser
    const void* key = nullptr;
};

struct PlayerView {
    int money = 0;
    bool carryingAnimals = false;
    bool canTakeAnimal = true;             // room for one more animal
    std::vector<Item::Type> carriedItems;  // kinds of item in the arms
    bool hasItemSpace = true;
    std::vector<Spoiler> spoilers;  // around the ways of the open zones
    // Where the tutorial points while it guides the first visit.
    std::optional<engine::Vector3> tutorialGoal;
};

class AutoplayPlanner {
public:
    static constexpr int kRankZone = 0, kRankTableArea = 1, kRankTable = 2, kRankNurse = 3, kRankOther = 4,
                         kRankUpgrade = 5;

    // The index into `targets` of the next thing to do, or nothing (stand still).
    static std::optional<std::size_t> Choose(const PlayerView& player, const std::vector<Target>& targets);

    // A point beside the first spoiler that the walk along `path` (the player's position first)
    // would cross and that would spoil what the arms hold for `target`: wanted items are lost to a
    // patient taken on the way, carried patients to a dispenser's item. Nothing when the way is
    // clear, or when no point beside the spoiler is on the floor (`onFloor`). Spoilers at the
    // target itself or around the player already are left alone.
    static std::optional<engine::Vector3> Detour(const std::vector<engine::Vector3>& path, const Target& target,
                                                 const PlayerView& player, bool itemsWanted,
                                                 const std::function<bool(const engine::Vector3&)>& onFloor);
};

}  // namespace Tarvel::Autoplay
