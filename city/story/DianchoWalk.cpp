/*
 * Sends an agent to a target and signals the animator on arrival. DiannaWaking starts the walk,
 * Update watches it while isClicked is set, and the remaining methods only change animation.
 */
#include "city/story/DianchoWalk.h"

#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"

void DianchoWalk::Awake() { dianAninator = GetComponentInChildren<engine::Animator>(true); }

void DianchoWalk::DiannaWaking() {
    engine::Transform* to = target.Get();
    engine::NavMeshAgent* a = agent.Get();
    if (to && a) a->SetDestination(to->Position());
    // Set even without a target or agent, so Update takes up the walk once a target exists.
    isClicked = true;
}

void DianchoWalk::Update() {
    if (!isClicked) return;
    engine::Transform* to = target.Get();
    if (!to) return;
    const engine::Vector3 goal = to->Position();
    // Asked again only when the point has moved: a fresh request each frame would re-plan the path.
    if (engine::NavMeshAgent* a = agent.Get(); a && engine::Vec3::Distance(a->Destination(), goal) > 0.05f)
        a->SetDestination(goal);
    // Measured in a straight line to the target, not along the path.
    if (engine::Vec3::Distance(transform()->Position(), goal) > kArrivedDistance) return;
    // Cleared on arrival, so the bool below is set once per walk.
    isClicked = false;
    if (engine::Animator* anim = dianAninator.Get()) anim->SetBool(kWalkIdleBool, true);
}

void DianchoWalk::DiannaWaking2() {
    if (engine::Animator* anim = dianAninator.Get()) {
        anim->Play(kIdleState);
        // Takes back the bool that arrival set.
        anim->SetBool(kWalkIdleBool, false);
    }
}

void DianchoWalk::DiannaDance() {
    if (engine::Animator* anim = dianAninator.Get()) anim->SetBool(kDanceBool, true);
}

void DianchoWalk::WALK() {
    // Plays the same state as DiannaWaking2 but leaves the bool as it stands.
    if (engine::Animator* anim = dianAninator.Get()) anim->Play(kIdleState);
}
