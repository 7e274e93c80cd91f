/*
 * Counts the player's colliders in the trigger volume and signals the animator only when the count
 * goes from 0 to 1 or from 1 back to 0, so a body of three colliders opens the door once.
 */
#include "city/utilities/AnimateDoor.h"

#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

namespace {

// The tag may be on the collider's own object or on the rigid body it is attached to, so untagged
// limbs of a tagged body count too.
bool IsCityPlayer(const Collider* c) {
    if (!c) return false;
    if (c->gameObject()->CompareTag("dambul")) return true;
    const Rigidbody* body = c->attachedRigidbody();
    return body && body->gameObject()->CompareTag("dambul");
}

}  // namespace

void AnimateDoor::Awake() {
    if (!animator) animator = GetComponent<Animator>();
}

void AnimateDoor::OnTriggerEnter(Collider* other) {
    if (!IsCityPlayer(other)) return;
    if (++inside == 1)
        if (Animator* a = animator.Get()) a->SetTrigger(openTrigger);
}

void AnimateDoor::OnTriggerExit(Collider* other) {
    // An exit with no counted entry is ignored, which keeps the count from going negative.
    if (!IsCityPlayer(other) || inside == 0) return;
    if (--inside == 0)
        if (Animator* a = animator.Get()) a->SetTrigger(closeTrigger);
}
