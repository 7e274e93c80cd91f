#include "content/city/StreamedGroup.h"

#include <map>

#include "content/city/CityLandmarks.h"
#include "content/city/CityLayout.h"
#include "content/city/CityMovers.h"
#include "content/city/CityPalette.h"
#include "content/city/CityParts.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/StaticBatch.h"
#include "platform/render/StaticGeometryBuilder.h"
#include "platform/scene/GameObject.h"

namespace content::city {
using namespace engine;
namespace {

// Geometry of groups built before, kept for their next stream-in; the least recently built of
// those no instance uses go first once they hold more than the budget.
struct Kept {
    std::shared_ptr<const StaticGeometry> geometry;
    // Value of gUseClock when the geometry was last built or taken from the cache; the smallest is
    // the oldest.
    std::uint64_t lastUse = 0;
};
std::map<int, Kept>& Cache() {
    static std::map<int, Kept> cache;
    return cache;
}
std::uint64_t gUseClock = 0;

void Keep(int group, std::shared_ptr<const StaticGeometry> g) {
    Cache()[group] = {std::move(g), ++gUseClock};
    // Each pass recounts the unused bytes and drops one entry. With unused pieces of 10, 8 and 6
    // MB and a budget of 16, the oldest goes first; if that is the 10, 14 remain and the loop
    // ends.
    for (;;) {
        std::size_t unused = 0;
        auto oldest = Cache().end();
        for (auto it = Cache().begin(); it != Cache().end(); ++it) {
            // The cache itself holds one reference, so a higher count means someone else still
            // uses the geometry.
            if (it->second.geometry.use_count() > 1) continue;  // streamed in now
            unused += it->second.geometry->ByteSize();
            if (oldest == Cache().end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (unused <= StreamedGroup::keptGeometryBudget || oldest == Cache().end()) return;
        Cache().erase(oldest);
    }
}

// A building's box as a collider on the block's holder (which sits at the origin).
void AddBuildingCollider(GameObject& holder, const Building& b) {
    // The collider is not rotated; a quarter turn swaps its x and z sizes instead. A yaw of 90 or
    // 270 leaves 90 and swaps, 180 leaves 0 and does not.
    const bool turned = std::fmod(std::fabs(b.yaw), 180.0f) > 45.0f;
    auto* box = holder.AddComponent<BoxCollider>();
    box->size = {turned ? b.size.z : b.size.x, b.size.y, turned ? b.size.x : b.size.z};
    box->center = b.base + Vector3(0, b.size.y * 0.5f, 0);
}

}  // namespace

std::string StandInName(std::string_view group) { return std::string(group) + " Far"; }

void StreamedGroup::ClearCache() { Cache().clear(); }

// Counts geometry in use as well, so the total may exceed keptGeometryBudget.
std::size_t StreamedGroup::CachedBytes() {
    std::size_t n = 0;
    for (const auto& [k, kept] : Cache()) n += kept.geometry ? kept.geometry->ByteSize() : 0;
    return n;
}

void StreamedGroup::Awake() {
    const CityLayout& l = CityLayout::Get();
    // trgNumber counts from 1 and the index from 0, so number 5 becomes group 4. If no name
    // matches, the group stays negative and the check below ends the work.
    if (group < 0) {
        // Made from a template: the group is the one named like the object.
        if (const StreamGroup* g = l.FindGroup(gameObject()->Name())) group = g->trgNumber - 1;
    }
    if (group < 0 || group >= static_cast<int>(l.groups.size())) {
        complete = true;
        return;
    }
    Plan();
}

void StreamedGroup::Plan() {
    const CityLayout& l = CityLayout::Get();
    const StreamGroup& grp = l.groups[static_cast<std::size_t>(group)];
    GameObject* root = gameObject();
    const Ref<GameObject> self(root);
    // Colliders of each block's buildings first, then what moves, then the parts of later content.
    for (const Block& b : l.blocks) {
        if (b.group != group || b.buildings.empty()) continue;
        const Block* block = &b;
        // Costs are estimates weighed against workPerFrame: 20 buildings cost 2.5 here.
        jobs.push_back({0.5f + 0.1f * static_cast<float>(b.buildings.size()), [block, self] {
                            GameObject* holder = GameObject::Create("Colliders", self->transform());
                            for (const Building& bd : block->buildings) AddBuildingCollider(*holder, bd);
                        }});
    }
    jobs.push_back({4.0f, [this, &grp] { AddGroupMovers(*gameObject(), CityLayout::Get(), grp); }});
    jobs.push_back({4.0f, [this, &grp] { BuildGroupParts(*gameObject(), CityLayout::Get(), grp); }});
    if (auto it = Cache().find(group); it != Cache().end()) {
        // Holding the pointer from now on keeps Keep from dropping this entry while the other jobs
        // wait.
        geometry = it->second.geometry;
        it->second.lastUse = ++gUseClock;
    } else {
        builder = std::make_unique<StaticGeometryBuilder>(200.0f, std::vector<float>{kNearDistance, kMiddleDistance, 1e9f});
        // The jobs borrow this raw pointer, so the builder must live until the last of them has
        // run; the bake job below is queued after them and frees it.
        StaticGeometryBuilder* g = builder.get();
        for (const Block& b : l.blocks) {
            if (b.group != group) continue;
            const Block* block = &b;
            const bool palms = b.use == BlockUse::Beach;
            // A block with 20 buildings and 10 trees costs 1 + 20 + 3 = 24, so three such blocks
            // fit into a frame of 90.
            jobs.push_back({1.0f + static_cast<float>(b.buildings.size()) + 0.3f * static_cast<float>(b.trees.size()), [g, block, palms] {
                                for (const Building& bd : block->buildings) {
                                    AtLevels(*g, bd.base.x, bd.base.z, [&](StaticMeshBuilder& m, Detail d) { AddBuilding(m, bd, d); });
                                    if (!bd.name.empty()) AddEntranceFront(*g, bd);
                                }
                                for (std::size_t i = 0; i < block->trees.size(); ++i) {
                                    const Vector3 t = block->trees[i];
                                    const auto seed = static_cast<std::uint32_t>(t.x * 13.0f + t.z * 7.0f);
                                    AtLevels(*g, t.x, t.z, [&](StaticMeshBuilder& m, Detail d) {
                                        if (palms) AddPalm(m, t, seed, d);
                                        else AddTree(m, t, seed, d);
                                    });
                                }
                            }});
        }
        // Street lamps in this group's area, forty at a time.
        std::vector<const Lamp*> lamps;
        for (const Lamp& lamp : l.lamps)
            if (grp.area.Contains(lamp.base.x, lamp.base.z)) lamps.push_back(&lamp);
        for (std::size_t i = 0; i < lamps.size(); i += 40) {
            // The slice is copied into the job because the lamps list ends with Plan; 95 lamps
            // give slices of 40, 40 and 15.
            const std::vector<const Lamp*> slice(lamps.begin() + static_cast<std::ptrdiff_t>(i),
                                                 lamps.begin() + static_cast<std::ptrdiff_t>(std::min(lamps.size(), i + 40)));
            jobs.push_back({4.0f, [g, slice] {
                                for (const Lamp* lamp : slice) AddLamp(g->At(lamp->base.x, lamp->base.z, 0), *lamp, Detail::Near);
                            }});
        }
        // The group's landmarks and signs.
        jobs.push_back({12.0f, [g, &grp, &l] {
                            AddGroupLandmarks(*g, l, grp);
                            AddGroupSigns(*g, l, grp);
                        }});
        jobs.push_back({3.0f, [this] {
                            std::shared_ptr<const StaticGeometry> built = builder->Build();
                            // Stored here before Keep is called, so the new entry already counts
                            // as in use and cannot be evicted at once.
                            geometry = built;
                            builder.reset();
                            Keep(group, std::move(built));
                        }});
    }
    // Last: the batch that draws it all, and the stand-in goes in the same frame, so the two
    // never show together.
    jobs.push_back({1.0f, [this] {
                        GameObject* holder = GameObject::Create("Static", gameObject()->transform());
                        auto* batch = holder->AddComponent<StaticBatch>();
                        batch->SetGeometry(geometry);
                        batch->slotSource = CityObjects::paletteHost;
                        const auto k = static_cast<std::size_t>(group);
                        // Goes up only on completion, and OnDestroy takes it down only for a
                        // complete instance, so the two stay paired.
                        ++CityObjects::completeInstances[k];
                        if (GameObject* far = CityObjects::standIns[k].Get()) far->SetActive(false);
                        complete = true;
                    }});
}

void StreamedGroup::RunJob() {
    // Moved out of the queue, so whatever the job captured is released once it has run, while the
    // queue keeps its length for Progress.
    Job job = std::move(jobs[next]);
    ++next;
    if (job.run) job.run();
}

void StreamedGroup::Update() {
    if (complete) return;
    float spent = 0;
    // The first job of a frame runs whatever it costs; otherwise one dearer than the whole budget
    // would block the queue for good.
    while (next < jobs.size() && (spent == 0 || spent + jobs[next].cost <= workPerFrame)) {
        spent += jobs[next].cost;
        RunJob();
    }
}

void StreamedGroup::FinishNow() {
    while (!complete && next < jobs.size()) RunJob();
}

void StreamedGroup::OnDestroy() {
    // Awake also marks an object without a group as complete, so the index has to be checked
    // before the arrays are used.
    if (group < 0 || group >= 27 || !complete) return;
    const auto k = static_cast<std::size_t>(group);
    if (--CityObjects::completeInstances[k] > 0) return;
    CityObjects::completeInstances[k] = 0;
    if (GameObject* far = CityObjects::standIns[k].Get()) far->SetActive(true);
}

}  // namespace content::city
