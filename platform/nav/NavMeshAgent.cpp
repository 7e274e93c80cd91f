/*
 * Forwards an agent's calls to the current world's NavMeshWorld, which does the steering, and
 * keeps the request flags on this side. SetDestination only records the target and raises
 * wantsDestination; the next crowd step turns that into a path request. Enabling an agent
 * registers it, and disabling or destroying it takes it out again. Path queries on an unregistered
 * agent answer false or zero without reaching for the world.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/nav/NavMeshWorld.h"
#include "platform/scene/World.h"

namespace engine {

namespace {
// Null when there is no world or it holds no NavMeshWorld, so teardown then has nothing to call.
NavMeshWorld* Existing() {
    World* w = World::TryCurrent();
    return w ? w->Find<NavMeshWorld>() : nullptr;
}
}  // namespace

NavMeshAgent::~NavMeshAgent() {
    if (registered)
        if (auto* nw = Existing()) nw->Remove(this);
}

void NavMeshAgent::OnEnable() { NavMeshWorld::Instance().Add(this); }
void NavMeshAgent::OnDisable() {
    if (auto* nw = Existing()) nw->Remove(this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    // The destination it already walks to, set again (a walker re-aiming every frame): it keeps
    // the path it has instead of asking for a new one each time.
    if (registered && crowdIndex >= 0 && hasTarget && !wantsDestination &&
        Vec3::SqrMagnitude(target - destination) < 1e-8f) {
        return destinationOnMesh;
    }
    destination = target;
    wantsDestination = true;
    arrived = false;
    if (!registered) return false;
    Vector3 onMesh;
    // The sample decides only the answer; the request stays set here either way.
    destinationOnMesh = crowdIndex >= 0 && NavMeshWorld::Instance().SamplePosition(target, 4.0f, onMesh);
    return destinationOnMesh;
}

void NavMeshAgent::ResetPath() {
    if (registered) NavMeshWorld::Instance().ResetPath(this);
    wantsDestination = hasTarget = arrived = false;
}

bool NavMeshAgent::Warp(const Vector3& p) { return registered && NavMeshWorld::Instance().Warp(this, p); }
bool NavMeshAgent::PathPending() const { return registered && NavMeshWorld::Instance().PathPending(this); }
bool NavMeshAgent::HasPath() const { return registered && NavMeshWorld::Instance().HasPath(this); }
float NavMeshAgent::RemainingDistance() const {
    return registered ? NavMeshWorld::Instance().RemainingDistance(this) : 0.0f;
}
Vector3 NavMeshAgent::Velocity() const { return registered ? NavMeshWorld::Instance().Velocity(this) : Vector3(0.0f); }
bool NavMeshAgent::IsOnNavMesh() const { return crowdIndex >= 0; }

}  // namespace engine
