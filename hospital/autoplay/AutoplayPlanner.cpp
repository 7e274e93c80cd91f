#include "hospital/autoplay/AutoplayPlanner.h"

#include <algorithm>
#include <cmath>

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

float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

constexpr float kDetourMargin = 0.4f;  // how far outside the spoiler the detour point lies
constexpr float kGoalReach = 2.5f;     // a target this close to the tutorial's goal is what it points at

}  // namespace

std::optional<engine::Vector3> AutoplayPlanner::Detour(const std::vector<engine::Vector3>& path, const Target& target,
                                                       const PlayerView& p, bool itemsWanted,
                                                       const std::function<bool(const engine::Vector3&)>& onFloor) {
    if (path.size() < 2) return std::nullopt;
    const bool guardItems = itemsWanted && target.kind != TargetKind::WaitingAnimal;
    const bool guardPatients = p.carryingAnimals && target.kind != TargetKind::Dispenser;
    if (!guardItems && !guardPatients) return std::nullopt;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const engine::Vector3 a = path[i], b = path[i + 1];
        const float ux = b.x - a.x, uz = b.z - a.z;
        const float length = std::hypot(ux, uz);
        if (length < 1e-4f) continue;
        // The spoiler met first along this stretch.
        const Spoiler* first = nullptr;
        float firstAt = 0.0f;
        for (const Spoiler& s : p.spoilers) {
            if (s.patient ? !guardItems : !guardPatients) continue;
            if (s.key && s.key == target.key) continue;
            if (Flat(s.centre, target.position) <= s.radius || Flat(s.centre, path.front()) <= s.radius) continue;
            const float along = std::clamp(((s.centre.x - a.x) * ux + (s.centre.z - a.z) * uz) / length, 0.0f, length);
            const float cx = a.x + ux / length * along, cz = a.z + uz / length * along;
            if (std::hypot(s.centre.x - cx, s.centre.z - cz) >= s.radius) continue;
            if (!first || along < firstAt) first = &s, firstAt = along;
        }
        if (!first) continue;
        // Beside it, across the way: first on the side the way already passes, then the other.
        const float nx = -uz / length, nz = ux / length;
        const float side = (a.x + ux / length * firstAt - first->centre.x) * nx +
                                       (a.z + uz / length * firstAt - first->centre.z) * nz >=
                                   0.0f
                               ? 1.0f
                               : -1.0f;
        for (const float sign : {side, -side}) {
            const float reach = first->radius + kDetourMargin;
            const engine::Vector3 point{first->centre.x + sign * nx * reach, a.y, first->centre.z + sign * nz * reach};
            if (onFloor(point)) return point;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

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
    // 2b. While the tutorial guides, what it points at comes first when it can be done now: the money
    //     it asks to collect, or the purchase it asks for once the wallet pays it.
    if (p.tutorialGoal && !p.carryingAnimals) {
        const engine::Vector3 goal = *p.tutorialGoal;
        if (auto i = Nearest(targets, [&](const Target& t) {
                const bool doable = t.kind == TargetKind::MoneyStack ||
                                    ((t.kind == TargetKind::Purchase || t.kind == TargetKind::Nurse) && t.price <= p.money);
                return doable && Flat(t.position, goal) <= kGoalReach;
            })) {
            return i;
        }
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
