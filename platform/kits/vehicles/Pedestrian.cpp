/*
 * Runs each person as a small state machine stepped by Update: Idle and a finished wait lead to
 * Begin, which asks PickDestination for a spot on the mesh and ends in Walking or in a short
 * Waiting. One timer serves every state, counting up as the limit on a walk and down as what is
 * left of a pause, stagger or fall. A moving car's trigger contact cuts in through OnBumped, which
 * stops the agent until the next successful PickDestination lets it go. Enabled people share one
 * static list.
 */
#include "platform/kits/vehicles/Pedestrian.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/RoadNetwork.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace engine {

namespace {
// Built on first use, so it exists whichever component is enabled first.
std::vector<Pedestrian*>& Registry() {
    static std::vector<Pedestrian*> all;
    return all;
}
constexpr int kTries = 8;
}  // namespace

// This is the live list itself: enabling or disabling a person while looping over it upsets the
// loop.
const std::vector<Pedestrian*>& Pedestrian::All() { return Registry(); }

NavMeshAgent* Pedestrian::Agent() const { return agent.Get(); }

void Pedestrian::Awake() {
    agent = GetComponent<NavMeshAgent>();
    animator = GetComponentInChildren<Animator>(true);
    // Hashed once here, so a parameter name changed after Awake has no effect.
    speedHash = Animator::StringToHash(speedParameter);
    staggerHash = Animator::StringToHash(staggerTrigger);
    downHash = Animator::StringToHash(downParameter);
    if (Registry().capacity() < 64) Registry().reserve(64);
}

void Pedestrian::OnEnable() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
    // A copy switched off in mid-stagger comes back fresh, and its first Update calls Begin.
    state = State::Idle;
    timer = 0.0f;
}

void Pedestrian::OnDisable() { std::erase(Registry(), this); }

bool Pedestrian::PickDestination() {
    NavMeshAgent* a = agent.Get();
    if (!a) return false;
    const Vector3 here = transform()->Position();
    RoadNetwork* net = network ? network : RoadNetwork::Current();
    const std::vector<Vector3>* points = net ? &net->graph.PavementPoints() : nullptr;
    for (int i = 0; i < kTries; ++i) {
        Vector3 p;
        if (points && !points->empty()) {
            p = (*points)[static_cast<std::size_t>(Random::Range(0, static_cast<int>(points->size())))];
            const float d = Vec3::Distance(p, here);
            // Too near or too far uses up a try: with the default radius a point at 2 m or at 50 m
            // is passed over, so all the tries can fail.
            if (d < 3.0f || d > wanderRadius) continue;
        } else {
            // With no pavement points, any spot in a flat disc round the person will do, at their
            // own height.
            const Vector2 r = Random::insideUnitCircle() * wanderRadius;
            p = here + Vector3(r.x, 0.0f, r.y);
        }
        NavMeshHit hit;
        if (!NavMesh::SamplePosition(p, hit, 3.0f)) continue;
        destination = hit.position;
        a->speed = walkSpeed;
        // Lifts the stop that OnBumped put on the agent; without it the person would get up and
        // stand still.
        a->SetIsStopped(false);
        a->SetDestination(destination);
        return true;
    }
    return false;
}

void Pedestrian::Begin() {
    if (PickDestination()) {
        state = State::Walking;
        timer = 0.0f;
    } else {
        state = State::Waiting;
        timer = 1.0f;  // the mesh may not be ready yet
    }
}

void Pedestrian::SetAnimatorSpeed(float speed) {
    Animator* a = animator.Get();
    if (a && a->HasParameter(speedHash)) a->SetFloat(speedHash, speed);
}

void Pedestrian::Update() {
    const float dt = Time::deltaTime;
    NavMeshAgent* a = agent.Get();
    switch (state) {
        case State::Idle:
            Begin();
            break;
        case State::Walking:
            timer += dt;
            // A path still being worked out also reads as no path, so PathPending is asked first;
            // otherwise a walk would end as it began.
            if (a && !a->PathPending() && !a->HasPath()) {
                state = State::Waiting;
                timer = Random::Range(minPause, maxPause);
            } else if (timer > 60.0f) {
                Begin();  // never got there: somewhere else, then
            }
            break;
        case State::Waiting:
            timer -= dt;
            if (timer <= 0.0f) Begin();
            break;
        case State::Staggering:
        case State::Down:
            timer -= dt;
            if (timer <= 0.0f) {
                if (Animator* an = animator.Get(); an && an->HasParameter(downHash)) an->SetBool(downHash, false);
                Begin();
            }
            break;
    }
    const bool moving = state == State::Walking && a;
    SetAnimatorSpeed(moving ? Vec3::Magnitude(a->Velocity()) : 0.0f);
}

void Pedestrian::OnTriggerEnter(Collider* other) {
    // Further contacts during a stagger or fall are ignored, so a car with several colliders bumps
    // once and cannot restart the timer.
    if (!other || state == State::Staggering || state == State::Down) return;
    Rigidbody* body = other->attachedRigidbody();
    // Cars only: a walker brushing past is no bump.
    if (!body || !body->GetComponent<AIVehicle>()) return;
    const float speed = Vec3::Magnitude(body->Velocity());
    if (speed < bumpSpeed) return;
    OnBumped(other, speed);
}

void Pedestrian::OnBumped(Collider* by, float speed) {
    // Away from the car, sideways to its path, so the person ends up off its bonnet.
    const Vector3 here = transform()->Position();
    // With no collider, or a car centred on the same spot, there is no direction to take; the step
    // is then backwards.
    Vector3 away = by ? here - by->transform()->Position() : Vector3(0.0f);
    away.y = 0.0f;
    away = Vec3::Normalize(away);
    if (away == Vector3(0.0f)) away = transform()->Forward() * -1.0f;
    transform()->SetPosition(here + away * pushDistance);
    // The agent would otherwise keep walking its path through the stagger or fall.
    if (NavMeshAgent* a = agent.Get()) a->SetIsStopped(true);
    Animator* an = animator.Get();
    // With the defaults a car at 4 m/s causes a 1.2 s stagger, and one at 7 m/s a 3 s fall.
    if (speed >= knockDownSpeed) {
        state = State::Down;
        timer = downSeconds;
        if (an && an->HasParameter(downHash)) an->SetBool(downHash, true);
    } else {
        state = State::Staggering;
        timer = staggerSeconds;
        if (an && an->HasParameter(staggerHash)) an->SetTrigger(staggerHash);
    }
    // Raised last, so listeners find the new state and position. An override that skips this base
    // method raises no event.
    onBumped.Invoke(this, by, speed);
}

}  // namespace engine
