#include "hospital/autoplay/AutoplayPlanner.h"

#include <algorithm>

namespace Tarvel::Autoplay {
namespace {

bool Carries(const PlayerView& p, Item::Type item) {
    return std::find(p.carriedItems.begin(), p.carriedItems.end(), item) != p.carriedItems.end();
}

// The nearest target that passes `accept`.
template <class F>
std::optional<std::size_t> Nearest(const std::vector<Target>& targets, F accept) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!accept(targets[i])) continue;
        if (!best || targets[i].distance < targets[*best].distance) best = i;
    }
    return best;
}

}  // namespace

std::optional<std::size_t> AutoplayPlanner::Choose(const PlayerView& p, const std::vector<Target>& targets) {
    auto any = [&](TargetKind kind) {
        return std::any_of(targets.begin(), targets.end(), [kind](const Target& t) { return t.kind == kind; });
    };

    // 1. Animals in the arms go to the nearest free table.
    if (p.carryingAnimals) {
        if (auto i = Nearest(targets, [](const Target& t) { return t.kind == TargetKind::FreeTable; })) return i;
    }
    // 2. A carried item goes to the nearest animal on a table that needs it.
    if (auto i = Nearest(targets, [&](const Target& t) {
            return t.kind == TargetKind::SickAnimal && Carries(p, t.item);
        })) {
        return i;
    }
    // 3. With nothing to deliver, buy what the wallet can pay in full: the best rank, then the
    //    cheapest, then the nearest. Upgrades only help the player, so they wait until no room is on
    //    sale: rooms bring patients, nurses treat them.
    {
        const bool roomOnSale = std::any_of(targets.begin(), targets.end(), [](const Target& t) {
            return t.kind == TargetKind::Purchase && t.rank == kRankZone;
        });
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const Target& t = targets[i];
            const bool buyable = t.kind == TargetKind::Purchase || t.kind == TargetKind::Nurse ||
                                 t.kind == TargetKind::Upgrade;
            if (!buyable || t.price > p.money) continue;
            if (t.kind == TargetKind::Upgrade && roomOnSale) continue;
            if (!best) {
                best = i;
                continue;
            }
            const Target& b = targets[*best];
            if (t.rank != b.rank ? t.rank < b.rank : t.price != b.price ? t.price < b.price : t.distance < b.distance)
                best = i;
        }
        if (best) return best;
    }
    // 3b. Money that, with the wallet's, pays for the cheapest room, area, table or nurse on sale is
    //     fetched before more patients: left to the end, a busy bot never collected it and bought
    //     nothing more.
    if (!p.carryingAnimals) {
        int cheapest = -1;
        for (const Target& t : targets)
            if ((t.kind == TargetKind::Purchase || t.kind == TargetKind::Nurse) && (cheapest < 0 || t.price < cheapest))
                cheapest = t.price;
        if (cheapest >= 0) {
            if (auto i = Nearest(targets, [&](const Target& t) {
                    return t.kind == TargetKind::MoneyStack && p.money + t.price >= cheapest;
                })) {
                return i;
            }
        }
    }
    // 4. Fetch an item that an animal on a table needs, when the arms can take it. Animals in the
    //    arms are put down when an item arrives, so with every table taken the bot fetches anyway:
    //    otherwise it would hold its cat for ever while the cats on the tables wait for treatment.
    if ((!p.carryingAnimals || !any(TargetKind::FreeTable)) && p.hasItemSpace) {
        if (auto i = Nearest(targets, [&](const Target& t) {
                if (t.kind != TargetKind::Dispenser || Carries(p, t.item)) return false;
                return std::any_of(targets.begin(), targets.end(), [&](const Target& s) {
                    return s.kind == TargetKind::SickAnimal && s.item == t.item;
                });
            })) {
            return i;
        }
    }
    // 5. Pick up a waiting patient while a table is free for it. Items still in the arms are
    //    wanted by nobody (else step 2), and taking an animal makes them vanish: waiting for the
    //    drop button let the bot walk back through a dispenser for ever.
    if (p.canTakeAnimal && any(TargetKind::FreeTable)) {
        if (auto i = Nearest(targets, [](const Target& t) { return t.kind == TargetKind::WaitingAnimal; })) return i;
    }
    // 6. Collect money.
    if (auto i = Nearest(targets, [](const Target& t) { return t.kind == TargetKind::MoneyStack; })) return i;
    return std::nullopt;
}

}  // namespace Tarvel::Autoplay
