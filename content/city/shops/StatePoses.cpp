/*
 * Eases its object from where it stood when the state on layer 0 changed to the pose of the new
 * state. The start is kept until the next change of state, so a move cut short goes on without a
 * jump. Without a state or a matching pose the object stays put.
 */
#include "content/city/shops/StatePoses.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace content::city {

using namespace engine;

void StatePoses::Start() {
    if (!animator) animator = GetComponent<Animator>();
    if (!animator) Log::Warning("[Camera]: \"" + gameObject()->Name() + "\" has no animator to take its poses from");
}

const StatePoses::Pose* StatePoses::PoseOf(int stateHash) const {
    for (const Pose& p : poses)
        if (Animator::StringToHash(p.state) == stateHash) return &p;
    return nullptr;
}

void StatePoses::LateUpdate() {
    const Animator* a = animator.Get();
    const AnimatorState* state = a ? a->CurrentState(0) : nullptr;
    if (!state) return;
    if (state->nameHash != shownHash) {
        // A new move starts from wherever the last one had got to.
        shownHash = state->nameHash;
        fromPosition = transform()->Position();
        fromRotation = transform()->Rotation();
    }
    const Pose* pose = PoseOf(state->nameHash);
    if (!pose) return;
    // A 0.6 s state at 0.15 s is a quarter through, which smooths to about 0.16. A state of no
    // length goes straight to its pose.
    const float t = state->length > 0.0f ? Mathf::SmoothStep(0.0f, 1.0f, a->StateTime(0) / state->length) : 1.0f;
    const Vector3 position = Vec3::Lerp(fromPosition, pose->position, t);
    transform()->SetPositionAndRotation(position,
                                        Quat::Slerp(fromRotation, Quat::LookRotation(pose->lookAt - pose->position), t));
}

}  // namespace content::city
