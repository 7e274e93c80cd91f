/*
 * Works in rounds: Update counts down the interval and calls Tick, which fills the pools when a
 * limit has changed, reads the player's heading from the move since the last round, takes back
 * strays, trims to the limits, then adds at most one vehicle and one person. Copies pass between a
 * pool's idle list and a live list through Take and Return, while `made` counts those the pool
 * owns in either place. A live entry knows its pool by index, so the pools must keep their order
 * while copies are out.
 */
#include "platform/kits/vehicles/PopulationController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/CarController.h"
#include "platform/kits/vehicles/Pedestrian.h"
#include "platform/kits/vehicles/RoadNetwork.h"
#include "platform/kits/vehicles/SelfDestruct.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace engine {

namespace {
constexpr int kSpawnTries = 10;

// Height is left out, so the rings stay the same size on hills and bridges.
float FlatDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
// The point of a lane nearest to p.
Vector3 NearestOnLane(const RoadGraph::Lane& lane, const Vector3& p) {
    // The clamp keeps the point on the lane: a projection of 70 m along a 50 m lane gives its end.
    // This relies on the direction having unit length.
    const float along = std::clamp(Vec3::Dot(p - lane.start, lane.direction), 0.0f, lane.length);
    return lane.PointAt(along);
}
// Spawn tries are drawn only from what lies within reach once that is under a tenth of all.
constexpr std::size_t kFarShare = 10;
}  // namespace

void PopulationController::Awake() {
    // A tag chosen in the editor is kept.
    if (gameObject()->CompareTag("Untagged")) gameObject()->SetTag(kTag);
}

int PopulationController::PooledCopies() const {
    int n = 0;
    // Copies that were destroyed or taken over drop out of the sum once a round or a Take has
    // noticed them.
    for (const auto& p : vehiclePools) n += p.made;
    for (const auto& p : pedestrianPools) n += p.made;
    return n;
}

Vector3 PopulationController::Centre() const {
    if (player) return player->Position();
    if (const Camera* cam = Camera::main()) return cam->transform()->Position();
    return transform()->Position();
}

bool PopulationController::InView(const Vector3& p) const {
    const Camera* cam = Camera::main();
    // Without a camera nothing counts as seen, and distance alone decides.
    if (!cam) return false;
    // This lets the far part of the ring fill even straight ahead: with the defaults a car may
    // appear on screen when it is more than 90 m from the camera.
    if (Vec3::Distance(p, cam->transform()->Position()) > viewDistance) return false;
    const Vector3 v = cam->WorldToViewportPoint(p);
    // A margin round the screen, so a car's nose does not show before the car does.
    return v.z > 0.0f && v.x > -0.15f && v.x < 1.15f && v.y > -0.15f && v.y < 1.15f;
}

void PopulationController::Warm(std::vector<Pool>& pools, const std::vector<Template>& sources, int limit) {
    // Only the number of templates is compared, so swapping one for another in place leaves the
    // old pools as they are.
    if (pools.size() != sources.size()) {
        pools.clear();
        for (const Template& t : sources) pools.push_back(Pool{t, {}, 0});
    }
    if (pools.empty() || limit <= 0) return;
    // Enough of each look that the draw seldom finds its pool empty; another look stands in then.
    const int each = (limit + static_cast<int>(pools.size()) - 1) / static_cast<int>(pools.size()) + 1;
    // A limit of 4 over 3 templates gives (4 + 3 - 1) / 3 + 1 = 3 copies of each, 9 in all.
    for (Pool& pool : pools) {
        // Room is set aside now so that handing copies back seldom has to allocate during play.
        pool.idle.reserve(static_cast<std::size_t>(std::max(each, limit)));
        // Counting from `made` means a raised limit adds only the difference, and a lowered one
        // destroys nothing.
        while (pool.made < each) {
            GameObject* copy = Instantiate(pool.source);
            if (!copy) break;  // logged by Instantiate; that look is skipped
            copy->SetActive(false);
            pool.idle.emplace_back(copy);
            ++pool.made;
        }
    }
}

// Hands out an inactive copy for the caller to place and switch on. `poolIndex` is written only on
// success and must go into the live entry, or Return cannot find the pool.
GameObject* PopulationController::Take(std::vector<Pool>& pools, int& poolIndex) {
    if (pools.empty()) return nullptr;
    // Starts at a random pool and goes round the rest, so a look that has run out is replaced by
    // one that is waiting.
    const int first = Random::Range(0, static_cast<int>(pools.size()));
    for (int k = 0; k < static_cast<int>(pools.size()); ++k) {
        const int i = (first + k) % static_cast<int>(pools.size());
        auto& idle = pools[static_cast<std::size_t>(i)].idle;
        while (!idle.empty()) {
            GameObject* go = idle.back().Get();
            idle.pop_back();
            if (go) {
                poolIndex = i;
                return go;
            }
            --pools[static_cast<std::size_t>(i)].made;  // destroyed while waiting
        }
    }
    // Every pool is empty: one more copy of the drawn look.
    Pool& pool = pools[static_cast<std::size_t>(first)];
    // This takes the pool past its warmed size for good, as the copy joins the idle list when it
    // comes back.
    GameObject* go = Instantiate(pool.source);
    if (!go) return nullptr;
    go->SetActive(false);
    ++pool.made;
    poolIndex = first;
    return go;
}

// Only switches the copy off and puts it in its pool; the caller must remove the entry from the
// live list, or the same copy could be handed out twice.
void PopulationController::Return(std::vector<Pool>& pools, Live& live) {
    GameObject* go = live.object.Get();
    if (!go) return;
    go->SetActive(false);
    if (live.pool >= 0 && live.pool < static_cast<int>(pools.size()))
        pools[static_cast<std::size_t>(live.pool)].idle.emplace_back(go);
}

void PopulationController::Despawn(std::vector<Live>& live, std::vector<Pool>& pools, float radius,
                                   bool vehiclesList) {
    const Vector3 centre = Centre();
    // Runs once a round, not once a frame, so the interval is the time that has passed. A Tick
    // called by hand adds a full interval too.
    const float dt = std::max(spawnInterval, 0.0f);
    for (std::size_t i = 0; i < live.size();) {
        Live& l = live[i];
        GameObject* go = l.object.Get();
        Pool* pool = l.pool >= 0 && l.pool < static_cast<int>(pools.size()) ? &pools[static_cast<std::size_t>(l.pool)]
                                                                          : nullptr;
        // `drop` forgets the entry and leaves the object alone; `back` returns the object to its
        // pool.
        bool drop = false, back = false;
        if (!go) {
            if (pool) --pool->made;  // destroyed by someone else
            drop = true;
        } else if (!go->ActiveInHierarchy()) {
            back = true;  // switched off by someone else: it waits in its pool again
        } else if (vehiclesList) {
            const auto* car = go->GetComponent<AIVehicle>();
            const auto* timer = go->GetComponent<SelfDestruct>();
            // Taken over by the player or a script: no longer ours to move or count.
            if (!car || car->vehicleStatus != VehicleStatus::AI || car->Driver() || (timer && !timer->Enabled())) {
                // The pool no longer owns this car, so a later Warm may make another in its place.
                if (pool) --pool->made;
                drop = true;
            } else {
                // One unblocked round starts the count again. At 0.25 s a round, passing 25 s
                // takes just over 100 blocked rounds in a row.
                l.blockedFor = car->Blocked() ? l.blockedFor + dt : 0.0f;
                back = l.blockedFor > stuckSeconds && !InView(go->transform()->Position());
            }
        }
        if (!drop && !back) {
            const Vector3 p = go->transform()->Position();
            // The despawn radius should stay above the spawn maximum (150 against 110 for cars),
            // or new arrivals could be taken away in the next round.
            back = FlatDistance(p, centre) > radius && !InView(p);
        }
        if (back) Return(pools, l);
        if (drop || back) {
            // The last entry fills the gap, so `i` stays put: the entry moved here has not been
            // looked at yet.
            live[i] = live.back();
            live.pop_back();
        } else {
            ++i;
        }
    }
}

bool PopulationController::SpawnVehicle(RoadNetwork& net) {
    const auto& lanes = net.graph.Lanes();
    if (lanes.empty() || vehiclePools.empty()) return false;
    const Vector3 centre = Centre();
    // Likewise for the lanes that pass through the ring.
    candidates.clear();
    // Measured at the lane's nearest point, so a long lane that crosses the ring counts even when
    // both its ends lie outside.
    for (std::size_t i = 0; i < lanes.size(); ++i)
        if (FlatDistance(NearestOnLane(lanes[i], centre), centre) <= vehicleSpawnMax) candidates.push_back(static_cast<int>(i));
    if (candidates.empty()) return false;
    // With 100 lanes, 9 in reach gives 90 < 100 and draws from those 9; 10 in reach gives 100 <
    // 100, which is false, and draws from all.
    const bool nearOnly = candidates.size() * kFarShare < lanes.size();
    for (int attempt = 0; attempt < kSpawnTries; ++attempt) {
        const int laneId = nearOnly ? candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))]
                                    : Random::Range(0, static_cast<int>(lanes.size()));
        const RoadGraph::Lane& lane = lanes[static_cast<std::size_t>(laneId)];
        // Keeping 2 m off both ends needs some lane left between: a 6 m lane offers 2 to 4 m.
        if (lane.length < 6.0f) continue;
        const float along = Random::Range(2.0f, lane.length - 2.0f);
        const Vector3 p = lane.PointAt(along);
        const float d = FlatDistance(p, centre);
        if (d < vehicleSpawnMin || d > vehicleSpawnMax || InView(p)) continue;
        // Ahead of a moving player first: most tries behind them are turned down.
        if (heading != Vector3(0.0f) && Vec3::Dot(p - centre, heading) < 0.0f && attempt < kSpawnTries / 2) continue;
        // Tested against AIVehicle::All and not the live list, as cars outside this population
        // need their gap too.
        bool clear = true;
        for (const AIVehicle* other : AIVehicle::All())
            if (FlatDistance(other->transform()->Position(), p) < minVehicleGap) clear = false;
        if (!clear) continue;
        int pool = 0;
        // Taken only once the spot is settled, so a rejected try never leaves a copy out of its
        // pool.
        GameObject* go = Take(vehiclePools, pool);
        if (!go) return false;
        // Moved while still inactive, so it does not show for a moment where it was last used.
        go->transform()->SetPositionAndRotation(p + Vec3::up * 0.05f, Quat::LookRotation(lane.direction));
        go->SetActive(true);
        auto* car = go->GetComponent<AIVehicle>();
        if (!car) {
            Log::Warning("[Population] \"" + go->Name() + "\" has no AIVehicle: it cannot drive in traffic");
            go->SetActive(false);
            // Back in the idle list, the copy keeps `made` right, though its look can be drawn and
            // warned about again.
            vehiclePools[static_cast<std::size_t>(pool)].idle.emplace_back(go);
            return false;
        }
        car->SetStatus(VehicleStatus::AI);
        car->StartOnLane(laneId, along);
        // With a cruise factor of 1 and a limit of 13.9 m/s the car starts at about 8.3 m/s.
        if (auto* body = go->GetComponent<Rigidbody>()) {
            // Already moving with the traffic, not starting from a standstill in the middle of it.
            body->SetVelocity(lane.direction * (0.6f * car->cruiseFactor * lane.speedLimit));
            // A reused body may still carry the spin of its last outing.
            body->SetAngularVelocity(Vec3::zero);
        }
        if (auto* timer = go->GetComponent<SelfDestruct>()) timer->ResetClock();
        vehicles.push_back(Live{go, pool, 0.0f});
        return true;
    }
    return false;
}

bool PopulationController::SpawnPedestrian(RoadNetwork& net) {
    const auto& points = net.graph.PavementPoints();
    if (points.empty() || pedestrianPools.empty()) return false;
    const Vector3 centre = Centre();
    // In a town of kilometres nearly every point lies far outside the ring, and tries drawn from
    // all of them would almost never land: then they are drawn from those within it.
    candidates.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float d = FlatDistance(points[i], centre);
        // A point has just one distance, so unlike the lanes it can be held to the ring's inner
        // edge here as well.
        if (d >= pedestrianSpawnMin && d <= pedestrianSpawnMax) candidates.push_back(static_cast<int>(i));
    }
    if (candidates.empty()) return false;
    const bool nearOnly = candidates.size() * kFarShare < points.size();
    for (int attempt = 0; attempt < kSpawnTries; ++attempt) {
        const Vector3 p = nearOnly ? points[static_cast<std::size_t>(candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))])]
                                   : points[static_cast<std::size_t>(Random::Range(0, static_cast<int>(points.size())))];
        const float d = FlatDistance(p, centre);
        // The distance is tested again because a draw from all the points may land outside the
        // ring.
        if (d < pedestrianSpawnMin || d > pedestrianSpawnMax || InView(p)) continue;
        NavMeshHit hit;
        // Comes before Take, so a point off the mesh costs a try and no copy.
        if (!NavMesh::SamplePosition(p, hit, 2.0f)) continue;
        int pool = 0;
        GameObject* go = Take(pedestrianPools, pool);
        if (!go) return false;
        go->transform()->SetPositionAndRotation(hit.position, Quat::Euler(0.0f, Random::Range(0.0f, 360.0f), 0.0f));
        // Switched on only after it stands on the mesh. Pedestrian::OnEnable then sets it to Idle,
        // and its first Update picks where to go.
        go->SetActive(true);
        pedestrians.push_back(Live{go, pool, 0.0f});
        return true;
    }
    return false;
}

void PopulationController::Tick() {
    RoadNetwork* net = network ? network : RoadNetwork::Current();
    // Written back to the public fields: a negative limit becomes zero here, before the reserves
    // below turn it into an unsigned size.
    maxVehicles = std::max(0, maxVehicles);
    maxPedestrians = std::max(0, maxPedestrians);
    // Starts at -1, so the first round comes here even for a limit of 0; that builds the pools
    // without copies.
    if (warmedVehicles != maxVehicles) {
        Warm(vehiclePools, vehicleTemplates, maxVehicles);
        warmedVehicles = maxVehicles;
        vehicles.reserve(static_cast<std::size_t>(maxVehicles));
    }
    if (warmedPedestrians != maxPedestrians) {
        Warm(pedestrianPools, pedestrianTemplates, maxPedestrians);
        warmedPedestrians = maxPedestrians;
        pedestrians.reserve(static_cast<std::size_t>(maxPedestrians));
    }
    const Vector3 centre = Centre();
    if (hasLastCentre) {
        const Vector3 moved(centre.x - lastCentre.x, 0.0f, centre.z - lastCentre.z);
        // Half a metre a round is 2 m/s at the default interval, so a player strolling at 1.4 m/s
        // counts as standing and gets spawns on all sides.
        heading = Vec3::Magnitude(moved) > 0.5f ? Vec3::Normalize(moved) : Vector3(0.0f);
    }
    lastCentre = centre;
    hasLastCentre = true;

    // Despawning comes before spawning, so a place freed here can be filled in the same round.
    Despawn(vehicles, vehiclePools, vehicleDespawn, true);
    Despawn(pedestrians, pedestrianPools, pedestrianDespawn, false);
    // A lowered limit takes the farthest away at once.
    auto trim = [&](std::vector<Live>& live, std::vector<Pool>& pools, int limit) {
        // Unlike Despawn, this takes copies away even in full view.
        while (static_cast<int>(live.size()) > limit) {
            std::size_t far = 0;
            float farthest = -1.0f;
            for (std::size_t i = 0; i < live.size(); ++i) {
                const GameObject* go = live[i].object.Get();
                // A vanished object counts as farthest, so it goes before any that still exists.
                const float d = go ? FlatDistance(go->transform()->Position(), centre) : 1e9f;
                if (d > farthest) farthest = d, far = i;
            }
            Return(pools, live[far]);
            live[far] = live.back();
            live.pop_back();
        }
    };
    trim(vehicles, vehiclePools, maxVehicles);
    trim(pedestrians, pedestrianPools, maxPedestrians);
    // Without a network the clearing up above still runs; only spawning waits.
    if (!net) return;
    // One a round spreads the cost: four empty places take at least four rounds, about a second.
    if (static_cast<int>(vehicles.size()) < maxVehicles) SpawnVehicle(*net);
    if (static_cast<int>(pedestrians.size()) < maxPedestrians) SpawnPedestrian(*net);
}

void PopulationController::Update() {
    timer -= Time::deltaTime;
    if (timer > 0.0f) return;
    // Set afresh and not added to, so a long frame leads to one round and no burst of catching up.
    timer = spawnInterval;
    Tick();
}

}  // namespace engine
