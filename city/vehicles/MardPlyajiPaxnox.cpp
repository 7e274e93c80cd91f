/*
 * Switches a person's reaction as the player or a vehicle crosses its trigger. The turning itself
 * is left to LookAtBehaviour1 on the same object, enabled on entry and disabled on exit, while
 * Start holds the height and looks up the agent and the player.
 */
#include "city/vehicles/MardPlyajiPaxnox.h"

#include "city/vehicles/LookAtBehaviour1.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {
// A null collider gives false, so the trigger methods need no check of their own.
bool Counts(const Collider* other) { return other && (other->CompareTag("dambul") || other->CompareTag("Vehicle")); }
}  // namespace

void MardPlyajiPaxnox::Start() {
    if (auto* body = GetComponent<Rigidbody>()) body->constraints |= RigidbodyConstraints::FreezePositionY;  // as well as what the body froze already
    agent = GetComponent<NavMeshAgent>();
    Player = GameObject::FindWithTag("dambul");
    // Stays null when nothing carries the tag; the trigger methods go by the collider's tag and do
    // not need it.
    dambul = Player.Get() ? Player.Get()->transform() : nullptr;
}

void MardPlyajiPaxnox::OnTriggerEnter(Collider* other) {
    if (!Counts(other)) return;
    if (anim) anim->SetBool("Helnel", true);
    if (auto* look = GetComponent<LookAtBehaviour1>()) look->SetEnabled(true);
}

void MardPlyajiPaxnox::OnTriggerExit(Collider* other) {
    if (!Counts(other)) return;
    // Entry sets "Helnel", leaving clears "Qaylel": the animator decides what each means.
    if (anim) anim->SetBool("Qaylel", false);
    if (auto* look = GetComponent<LookAtBehaviour1>()) look->SetEnabled(false);
}
