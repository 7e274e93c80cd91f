/*
 * Finds the figure's animator at start and switches it off, then the trigger handlers switch it on
 * and off as the player comes and goes. Without an animator nothing happens.
 */
#include "city/ambience/fartrigger2.h"

#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace {
// The tag may sit on the collider's own object or on the object of its rigidbody, so an untagged
// collider attached to a tagged player's body counts too.
bool IsPlayer(const engine::Collider* other) {
    if (!other) return false;
    if (other->gameObject()->CompareTag("Player")) return true;
    const engine::Rigidbody* body = other->attachedRigidbody();
    return body && body->gameObject()->CompareTag("Player");
}
}  // namespace

void fartrigger2::Start() {
    if (engine::GameObject* g = girl.Get()) ann = g->GetComponent<engine::Animator>();
    if (engine::Animator* a = ann.Get()) a->SetEnabled(false);
}

void fartrigger2::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    if (engine::Animator* a = ann.Get()) a->SetEnabled(true);
}

void fartrigger2::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    if (engine::Animator* a = ann.Get()) a->SetEnabled(false);
}
