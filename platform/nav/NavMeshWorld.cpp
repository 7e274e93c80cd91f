/*
 * Runs navigation for one world: it steps a mesh build through a NavMeshBuilder, owns the finished
 * Detour mesh with its query and crowd, and moves the registered agents. Each update advances the
 * build first and the crowd second, so a mesh finished in a frame already carries the agents in
 * that frame. Swapping the mesh or outgrowing the crowd goes through Recreate, which puts agents
 * back by position and asks for their paths again. Agents share their flags with this code, and a
 * crowdIndex of -1 means off the mesh. The static NavMesh queries at the end forward to the same
 * object.
 */
#include "platform/nav/NavMeshWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/StateDigest.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;
constexpr float kArriveTolerance = 0.05f;  // the crowd approaches its goal asymptotically
constexpr float kFollowLimit = 3.0f;       // a longer jump of an owner-moved agent is a warp
// Half extents of the search box: a point finds the mesh up to 2 m away along x and z and 4 m up
// or down.
constexpr float kPlaceExtents[3] = {2.0f, 4.0f, 2.0f};
constexpr float kMaxAgentRadius = 2.0f;

double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }
}  // namespace

// Holds the Detour objects and the running build. The query and the crowd point into the mesh, so
// the three are replaced together when the mesh changes.
struct NavMeshWorld::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    int capacity = 64;
    dtQueryFilter filter;
    // Not owned. Agents enter through Add and must leave through Remove before they are destroyed.
    std::vector<NavMeshAgent*> agents;

    // Being non-null is what marks a build as running.
    std::unique_ptr<NavMeshBuilder> builder;
    std::function<void()> done;
    float budgetMs = 2.0f;
    BuildStats current, last;

    ~Impl() { Free(); }

    // The crowd and the query go before the mesh they refer to. Detour's free functions accept
    // null, so a partly set up state can be freed too.
    void Free() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        crowd = nullptr;
        query = nullptr;
        mesh = nullptr;
    }

    // Turns the agent's tunables into crowd parameters, clamped to what the crowd accepts. A
    // radius of 0.5 gives a neighbour range of 6 and a path optimisation range of 15. A stopped
    // agent gets a top speed of 0 and keeps its target, so it walks on when released.
    dtCrowdAgentParams Params(const NavMeshAgent* a) const {
        dtCrowdAgentParams p{};
        p.radius = std::clamp(a->radius, 0.05f, kMaxAgentRadius);
        p.height = std::max(0.1f, a->height);
        p.maxAcceleration = std::max(0.0f, a->acceleration);
        p.maxSpeed = a->IsStopped() ? 0.0f : std::max(0.0f, a->speed);
        p.collisionQueryRange = p.radius * 12.0f;
        p.pathOptimizationRange = p.radius * 30.0f;
        // No separation steering: it pushes within the whole query range and keeps agents from
        // reaching goals next to someone standing still.
        p.separationWeight = 0.0f;
        p.updateFlags =
            DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
        p.obstacleAvoidanceType = 0;
        p.queryFilterType = 0;
        return p;
    }

    // Detour reports success even when the box holds no polygon, so the reference, cleared
    // beforehand, is what tells whether something was found.
    bool Nearest(const Vector3& p, const float* ext, dtPolyRef& ref, float* out) const {
        ref = 0;
        if (!query) return false;
        const float pos[3] = {p.x, p.y, p.z};
        query->findNearestPoly(pos, ext, &filter, &ref, out);
        return ref != 0;
    }

    // Puts the agent into the crowd at the mesh point nearest p.
    bool Place(NavMeshAgent* a, const Vector3& p, const float* ext = kPlaceExtents) {
        if (!crowd) return false;
        dtPolyRef ref;
        float nearest[3];
        if (!Nearest(p, ext, ref, nearest)) return false;
        int used = 0;
        // Grows the crowd before it is full: with 64 agents placed, the 65th doubles the capacity
        // to 128. The agent being placed has no index yet, so Recreate does not carry it over, and
        // the polygon found above stays valid because the mesh is the same.
        for (NavMeshAgent* o : agents) used += o->crowdIndex >= 0 ? 1 : 0;
        if (used >= capacity) Recreate(mesh, capacity * 2);
        const dtCrowdAgentParams prm = Params(a);
        const int idx = crowd->addAgent(nearest, &prm);
        if (idx < 0) return false;
        a->crowdIndex = idx;
        if (a->hasTarget) a->wantsDestination = true;  // ask again on this mesh
        a->hasTarget = false;
        Transform* t = a->transform();
        if (a->updatePosition) t->SetPosition(Vector3(nearest[0], nearest[1] + a->baseOffset, nearest[2]));
        // Taken after the transform was written, so that StepCrowd does not mistake this placement
        // for a move by the owner.
        a->writtenVersion = t->Version();
        return true;
    }

    // A fresh crowd on the given mesh, with every agent carried over where it stood.
    void Recreate(dtNavMesh* fresh, int newCapacity) {
        struct Kept {
            NavMeshAgent* a;
            Vector3 pos, vel;
        };
        // Positions and velocities are copied out because the crowd's own agent records go away
        // with the crowd below.
        std::vector<Kept> kept;
        for (NavMeshAgent* a : agents) {
            if (a->crowdIndex < 0 || !crowd) continue;
            const dtCrowdAgent* ag = crowd->getAgent(a->crowdIndex);
            kept.push_back({a, Vector3(ag->npos[0], ag->npos[1], ag->npos[2]), Vector3(ag->vel[0], ag->vel[1], ag->vel[2])});
        }
        // Indices and targets belong to the old crowd. Raising wantsDestination makes the next
        // StepCrowd look the destination up again on the mesh then in use.
        for (NavMeshAgent* a : agents) {
            a->crowdIndex = -1;
            if (a->hasTarget) a->wantsDestination = true;
            a->hasTarget = false;
        }
        dtFreeCrowd(crowd);
        crowd = nullptr;
        // When only the capacity grows, the same mesh is passed in and must not be freed; its
        // query is kept as well. Otherwise this takes ownership of the new mesh.
        if (fresh != mesh) {
            dtFreeNavMeshQuery(query);
            query = nullptr;
            dtFreeNavMesh(mesh);
            mesh = fresh;
        }
        capacity = newCapacity;
        // With a null mesh, agents stay registered but off the mesh, and StepCrowd does nothing
        // until a later build brings a crowd.
        if (!mesh) return;
        if (!query) {
            query = dtAllocNavMeshQuery();
            if (!query || dtStatusFailed(query->init(mesh, 2048))) {
                Log::Warning("[NavMesh] could not set up path queries");
                dtFreeNavMeshQuery(query);
                query = nullptr;
                return;
            }
        }
        crowd = dtAllocCrowd();
        if (!crowd || !crowd->init(capacity, kMaxAgentRadius, mesh)) {
            Log::Warning("[NavMesh] could not set up the crowd");
            dtFreeCrowd(crowd);
            crowd = nullptr;
            return;
        }
        // Slot 0 is the one Params selects. Starting from a copy keeps Detour's defaults for the
        // fields not set here.
        dtObstacleAvoidanceParams oa = *crowd->getObstacleAvoidanceParams(0);
        oa.velBias = 0.5f;
        oa.adaptiveDivs = 5;
        oa.adaptiveRings = 2;
        oa.adaptiveDepth = 1;
        crowd->setObstacleAvoidanceParams(0, &oa);
        // Agents near where they were: a rebuilt mesh may have moved its edges a little.
        const float wide[3] = {8.0f, 8.0f, 8.0f};
        // The usual box is tried first, then the 8 m one. An agent that fits neither stays at
        // index -1 and StepCrowd tries it again. Velocity is restored because a newly added crowd
        // agent starts at rest.
        for (const Kept& k : kept) {
            if (!Place(k.a, k.pos) && !Place(k.a, k.pos, wide)) continue;
            dtCrowdAgent* ag = crowd->getEditableAgent(k.a->crowdIndex);
            dtVset(ag->vel, k.vel.x, k.vel.y, k.vel.z);
        }
    }

    static bool Pending(const dtCrowdAgent* ag) {
        return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
               ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
               ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    }

    // Along the steering corners to the end of the corridor.
    static float Remaining(const dtCrowdAgent* ag) {
        const float* target = ag->corridor.getTarget();
        if (ag->ncorners == 0) return dtVdist(ag->npos, target);
        float d = dtVdist(ag->npos, &ag->cornerVerts[0]);
        for (int i = 1; i < ag->ncorners; ++i) d += dtVdist(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
        if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
            d += dtVdist(&ag->cornerVerts[(ag->ncorners - 1) * 3], target);
        return d;
    }

    const dtCrowdAgent* AgentOf(const NavMeshAgent* a) const {
        return crowd && a->crowdIndex >= 0 ? crowd->getAgent(a->crowdIndex) : nullptr;
    }
};

NavMeshWorld::NavMeshWorld() : impl(std::make_unique<Impl>()) { order = 10; }

// Agents may outlive this object; with registered cleared, their later calls and destructors no
// longer reach for it.
NavMeshWorld::~NavMeshWorld() {
    for (NavMeshAgent* a : impl->agents) {
        a->registered = false;
        a->crowdIndex = -1;
    }
}

NavMeshWorld& NavMeshWorld::Instance() { return World::Current().Get<NavMeshWorld>(); }

void NavMeshWorld::OnUpdate() {
    StepBuild();
    StepCrowd(Time::deltaTime);
}

// The geometry is collected here in one go, so changes made after this call wait for another
// build. Collecting counts as a slice of its own in the timing. When it returns false, the
// callback is not kept.
bool NavMeshWorld::StartBuild(NavMeshSurface* surface, std::function<void()> done) {
    if (impl->builder || !surface) return false;
    const auto start = Clock::now();
    impl->current = {};
    impl->builder = std::make_unique<NavMeshBuilder>(surface->settings, surface->CollectGeometry());
    impl->done = std::move(done);
    impl->budgetMs = std::max(0.1f, surface->frameBudgetMs);
    impl->current.totalMs = MsSince(start);
    impl->current.longestSliceMs = impl->current.totalMs;
    impl->current.tiles = impl->builder->TileCount();
    return true;
}

bool NavMeshWorld::BuildNow(NavMeshSurface* surface) {
    if (!StartBuild(surface, {})) return false;
    const float keep = impl->budgetMs;
    // Large enough for one step to finish the build, and also the value StepBuild recognises to
    // ignore tilesPerFrame.
    impl->budgetMs = 1.0e9f;
    StepBuild();
    impl->budgetMs = keep;
    return impl->mesh != nullptr;
}

bool NavMeshWorld::IsBuilding() const { return impl->builder != nullptr; }
bool NavMeshWorld::HasNavMesh() const { return impl->mesh != nullptr; }
const NavMeshWorld::BuildStats& NavMeshWorld::LastBuild() const { return impl->last; }

void NavMeshWorld::StepBuild() {
    if (!impl->builder) return;
    const auto start = Clock::now();
    const bool finished = impl->builder->Step(impl->budgetMs, impl->budgetMs >= 1.0e9f ? 0 : tilesPerFrame);
    if (finished) {
        impl->current.polygons = impl->builder->PolygonCount();
        dtNavMesh* fresh = impl->builder->Release();
        if (!fresh) Log::Warning("[NavMesh] the surface has nothing walkable; agents have no mesh");
        impl->builder.reset();
        // The old mesh served queries until this point. It is replaced even when the new one is
        // null, which leaves no mesh at all.
        impl->Recreate(fresh, impl->capacity);
    }
    const double ms = MsSince(start);
    impl->current.totalMs += ms;
    impl->current.longestSliceMs = std::max(impl->current.longestSliceMs, ms);
    ++impl->current.slices;
    if (finished) {
        impl->last = impl->current;
        // By now the builder is gone and the statistics are stored, so the callback may start the
        // next build, as NavMeshController does. It is moved out first because that StartBuild
        // assigns impl->done again.
        auto cb = std::move(impl->done);
        impl->done = nullptr;
        if (cb) cb();
    }
}

// Works in three passes: take in what owners changed and hand over new requests, let the crowd
// move everyone, then write positions and headings back to the transforms. Without a crowd,
// requests simply stay on the agents.
void NavMeshWorld::StepCrowd(float dt) {
    Impl& m = *impl;
    if (!m.crowd) return;
    for (NavMeshAgent* a : m.agents) {
        Transform* t = a->transform();
        // Agents that found no mesh earlier are tried again on each step. While that fails they
        // are skipped, which keeps their wantsDestination raised.
        if (a->crowdIndex < 0) {
            if (!m.Place(a, t->Position() - Vector3(0, a->baseOffset, 0))) continue;
        }
        dtCrowdAgent* ag = m.crowd->getEditableAgent(a->crowdIndex);
        if (t->Version() != a->writtenVersion) {
            // The owner moved it: follow along the surface, or warp on a long jump.
            const Vector3 p = t->Position() - Vector3(0, a->baseOffset, 0);
            const float pos[3] = {p.x, p.y, p.z};
            if (dtVdist(pos, ag->npos) > kFollowLimit) {
                // If no mesh lies near p, Warp leaves the agent at its old crowd position, and the
                // write-back below returns the transform there when updatePosition is set. A
                // successful warp adds the agent anew, so its record has to be fetched again.
                Warp(a, p);
                if (a->crowdIndex < 0) continue;
                ag = m.crowd->getEditableAgent(a->crowdIndex);
            } else if (ag->corridor.movePosition(pos, m.query, &m.filter)) {
                dtVcopy(ag->npos, ag->corridor.getPos());
            }
            a->writtenVersion = t->Version();
        }
        // Rebuilt on every step, so changed tunables and the stopped flag apply at once. With a
        // radius of 0.5, avoidance is switched off less than 1.5 m from the goal.
        dtCrowdAgentParams prm = m.Params(a);
        // Close to the goal, avoidance would hold it off a goal beside someone standing still.
        if (a->hasTarget && ag->targetState == DT_CROWDAGENT_TARGET_VALID && Impl::Remaining(ag) < prm.radius * 3.0f)
            prm.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
        m.crowd->updateAgentParameters(a->crowdIndex, &prm);
        if (a->wantsDestination) {
            // Cleared before the attempt, so a destination with no mesh nearby is given up instead
            // of being looked up again every frame.
            a->wantsDestination = false;
            dtPolyRef ref;
            float target[3];
            if (m.Nearest(a->destination, kPlaceExtents, ref, target) && m.crowd->requestMoveTarget(a->crowdIndex, ref, target)) {
                a->hasTarget = true;
                a->arrived = false;
            } else {
                a->hasTarget = false;
            }
        }
    }
    m.crowd->update(dt, nullptr);
    for (NavMeshAgent* a : m.agents) {
        if (a->crowdIndex < 0) continue;
        dtCrowdAgent* ag = m.crowd->getEditableAgent(a->crowdIndex);
        if (a->hasTarget) {
            // The crowd found no way to the target; clearing hasTarget makes HasPath false and the
            // remaining distance 0.
            if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
                a->hasTarget = false;
            } else if (ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
                       Impl::Remaining(ag) <= std::max(0.0f, a->stoppingDistance) + kArriveTolerance) {
                // Arrived: stop steering so it neither jitters on the spot nor holds the goal against others.
                m.crowd->resetMoveTarget(a->crowdIndex);
                dtVset(ag->vel, 0, 0, 0);
                dtVset(ag->nvel, 0, 0, 0);
                dtVset(ag->dvel, 0, 0, 0);
                a->hasTarget = false;
                a->arrived = true;
            }
        }
        Transform* t = a->transform();
        if (a->updatePosition) t->SetPosition(Vector3(ag->npos[0], ag->npos[1] + a->baseOffset, ag->npos[2]));
        if (a->updateRotation) {
            // Only the horizontal part counts, so slopes do not tilt the agent. Below about 0.01
            // m/s the direction means little and the heading is kept. At 120 degrees per second, a
            // step of 0.05 s turns it by at most 6 degrees.
            const Vector3 v(ag->vel[0], 0.0f, ag->vel[2]);
            if (Vec3::SqrMagnitude(v) > 1e-4f)
                t->SetRotation(Quat::RotateTowards(t->Rotation(), Quat::LookRotation(v), a->angularSpeed * dt));
        }
        // Has to follow both writes above; otherwise the next step would read them as a move by
        // the owner.
        a->writtenVersion = t->Version();
    }
}

// A second call for the same agent does nothing. The agent stays registered even when no mesh is
// near, and StepCrowd keeps trying to place it.
void NavMeshWorld::Add(NavMeshAgent* a) {
    if (a->registered) return;
    a->registered = true;
    a->crowdIndex = -1;
    impl->agents.push_back(a);
    impl->Place(a, a->transform()->Position() - Vector3(0, a->baseOffset, 0));
}

void NavMeshWorld::Remove(NavMeshAgent* a) {
    if (!a->registered) return;
    if (impl->crowd && a->crowdIndex >= 0) impl->crowd->removeAgent(a->crowdIndex);
    a->crowdIndex = -1;
    a->registered = false;
    // A disabled agent forgets its path, as callers expect when they enable it again.
    a->hasTarget = a->wantsDestination = a->arrived = false;
    std::erase(impl->agents, a);
}

bool NavMeshWorld::Warp(NavMeshAgent* a, const Vector3& p) {
    if (!a->registered || !impl->crowd) return false;
    dtPolyRef ref;
    float nearest[3];
    // Checked before the agent leaves the crowd, so a warp to a point without mesh changes
    // nothing.
    if (!impl->Nearest(p, kPlaceExtents, ref, nearest)) return false;
    const bool hadTarget = a->hasTarget || a->wantsDestination;
    if (a->crowdIndex >= 0) impl->crowd->removeAgent(a->crowdIndex);
    a->crowdIndex = -1;
    a->hasTarget = false;
    if (!impl->Place(a, Vector3(nearest[0], nearest[1], nearest[2]))) return false;
    // The new crowd agent knows no target, so an earlier destination is requested again from the
    // new place.
    a->wantsDestination = hadTarget;
    return true;
}

void NavMeshWorld::ResetPath(NavMeshAgent* a) {
    if (impl->crowd && a->crowdIndex >= 0) impl->crowd->resetMoveTarget(a->crowdIndex);
}

bool NavMeshWorld::PathPending(const NavMeshAgent* a) const {
    // Counts a request the crowd has not seen yet, including one held by an agent that is still
    // off the mesh.
    if (a->wantsDestination) return true;
    const dtCrowdAgent* ag = impl->AgentOf(a);
    return ag && a->hasTarget && Impl::Pending(ag);
}

bool NavMeshWorld::HasPath(const NavMeshAgent* a) const {
    const dtCrowdAgent* ag = impl->AgentOf(a);
    return ag && a->hasTarget && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

// Infinity while a path is still being found, so that a caller testing for a small distance does
// not take the agent as arrived. Once it has arrived, hasTarget is false and the answer is 0.
float NavMeshWorld::RemainingDistance(const NavMeshAgent* a) const {
    const dtCrowdAgent* ag = impl->AgentOf(a);
    if (!ag || !a->hasTarget) return a->wantsDestination ? Mathf::Infinity : 0.0f;
    if (Impl::Pending(ag)) return Mathf::Infinity;
    return Impl::Remaining(ag);
}

Vector3 NavMeshWorld::Velocity(const NavMeshAgent* a) const {
    const dtCrowdAgent* ag = impl->AgentOf(a);
    return ag ? Vector3(ag->vel[0], ag->vel[1], ag->vel[2]) : Vector3(0.0f);
}

bool NavMeshWorld::SamplePosition(const Vector3& p, float maxDistance, Vector3& out) const {
    if (!impl->query || !(maxDistance > 0.0f)) return false;
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref;
    float nearest[3];
    if (!impl->Nearest(p, ext, ref, nearest)) return false;
    out = Vector3(nearest[0], nearest[1], nearest[2]);
    // The search covers a box, whose corners lie farther off than maxDistance. With a limit of 4,
    // a point 3 m away on both x and z is in the box but 4.24 m off, and is refused. By then `out`
    // has been written.
    return Vec3::Distance(out, p) <= maxDistance;
}

float NavMeshWorld::PathLength(const Vector3& from, const Vector3& to) const {
    dtPolyRef a, b;
    float pa[3], pb[3];
    if (!impl->Nearest(from, kPlaceExtents, a, pa) || !impl->Nearest(to, kPlaceExtents, b, pb)) return -1.0f;
    dtPolyRef path[256];
    int npath = 0;
    // Detour also succeeds with a partial path, ending at the polygon nearest the goal; the
    // comparison with b below sorts those out.
    if (dtStatusFailed(impl->query->findPath(a, b, pa, pb, &impl->filter, path, &npath, 256)) || npath == 0) return -1.0f;
    float straight[256 * 3];
    int ns = 0;
    impl->query->findStraightPath(pa, pb, path, npath, straight, nullptr, nullptr, &ns, 256);
    if (path[npath - 1] != b) return -1.0f;  // only part of the way
    float d = 0.0f;
    for (int i = 1; i < ns; ++i) d += dtVdist(&straight[(i - 1) * 3], &straight[i * 3]);
    return d;
}

// Both ends are first moved to the mesh, so the first corner is the mesh point near `from`, not
// `from` itself.
int NavMeshWorld::CalculatePath(const Vector3& from, const Vector3& to, Vector3* corners, int maxCorners) const {
    if (maxCorners <= 0) return 0;
    dtPolyRef a, b;
    float pa[3], pb[3];
    if (!impl->Nearest(from, kPlaceExtents, a, pa) || !impl->Nearest(to, kPlaceExtents, b, pb)) return 0;
    dtPolyRef path[256];
    int npath = 0;
    if (dtStatusFailed(impl->query->findPath(a, b, pa, pb, &impl->filter, path, &npath, 256)) || npath == 0) return 0;
    float end[3] = {pb[0], pb[1], pb[2]};
    if (path[npath - 1] != b) {
        // Only part of the way: head for the closest point of the last polygon reached.
        impl->query->closestPointOnPoly(path[npath - 1], pb, end, nullptr);
    }
    float straight[64 * 3];
    int ns = 0;
    impl->query->findStraightPath(pa, end, path, npath, straight, nullptr, nullptr, &ns, 64);
    // When there are more corners than room, the first ones are kept: 10 corners into an array of
    // 4 give the first 4, and the last written is then not the path's end.
    const int n = std::min(ns, maxCorners);
    for (int i = 0; i < n; ++i) corners[i] = Vector3{straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]};
    return n;
}

int NavMeshWorld::AgentsOnMesh() const {
    int n = 0;
    for (auto* a : impl->agents) n += a->crowdIndex >= 0 ? 1 : 0;
    return n;
}

// Digests position and velocity in the order the agents were added; those off the mesh contribute
// nothing.
std::uint64_t NavMeshWorld::StateHash() const {
    StateDigest digest;
    for (auto* a : impl->agents) {
        const dtCrowdAgent* ag = impl->AgentOf(a);
        if (!ag) continue;
        for (int i = 0; i < 3; ++i) digest.Add(ag->npos[i]), digest.Add(ag->vel[i]);
    }
    return digest.Value();
}

bool NavMesh::SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance) {
    Vector3 out;
    // Cleared first, so after a failure the caller reads hit as false and not an earlier result.
    hit = {};
    if (!NavMeshWorld::Instance().SamplePosition(p, maxDistance, out)) return false;
    hit.position = out;
    hit.distance = Vec3::Distance(out, p);
    hit.hit = true;
    return true;
}

float NavMesh::PathLength(const Vector3& from, const Vector3& to) { return NavMeshWorld::Instance().PathLength(from, to); }
int NavMesh::CalculatePath(const Vector3& from, const Vector3& to, Vector3* corners, int maxCorners) {
    return NavMeshWorld::Instance().CalculatePath(from, to, corners, maxCorners);
}

bool NavMesh::ClosestReachable(const Vector3& from, const Vector3& to, Vector3& out) {
    const float height = to.y;  // `out` may be `to`
    Vector3 corners[64];
    const int n = NavMeshWorld::Instance().CalculatePath(from, to, corners, 64);
    if (n <= 0) return false;
    // The last corner gives x and z, and the height comes from `to`: for a target at (5, 1, 5) and
    // a path ending at (3, 0.1, 5), the result is (3, 1, 5). Without a path `out` is left
    // untouched.
    out = corners[n - 1];
    out.y = height;
    return true;
}

}  // namespace engine
