/*
 * Turns a person smoothly towards a nearby player and answers bumps. Start settles whom to watch
 * and FixedUpdate turns a little at each physics step. OnCollisionEnter plays the reaction and
 * switches the capsule off until the invoked CollidTrue switches it on again.
 */
#include "city/vehicles/LookAtBehaviour1.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

using namespace engine;

void LookAtBehaviour1::Start() {
    if (target) player = target->gameObject();
    else player = GameObject::FindWithTag("dambul");
}

void LookAtBehaviour1::FixedUpdate() {
    const GameObject* p = player.Get();
    if (!p) return;
    const Vector3 self = transform()->Position();
    Vector3 to = p->transform()->Position() - self;
    // Measured before y is dropped, so height counts: a player 5 units straight above is out of
    // the default range of 4.
    if (Vec3::Magnitude(to) >= EnemyDistanceRun) return;
    to.y = 0.0f;  // upright: a person turns, they do not tilt
    // A player directly above or below leaves no horizontal direction for LookRotation.
    if (Vec3::SqrMagnitude(to) < 1e-6f) return;
    // Covers a share of the remaining angle, so the turn slows as it closes: a step of 0.02 s
    // covers 0.06 of it.
    transform()->SetRotation(Quat::Slerp(transform()->Rotation(), Quat::LookRotation(to), Time::deltaTime * 3.0f));
}

void LookAtBehaviour1::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider || !(collision.collider->CompareTag("dambul") || collision.collider->CompareTag("Vehicle"))) return;
    ++hits;
    if (auto* animator = GetComponentInChildren<Animator>()) animator->Play("Hit_One");
    transform()->SetPosition(transform()->Position() + Vector3(0.05f, 0, 0.05f));
    if (auto* capsule = GetComponent<CapsuleCollider>()) capsule->SetEnabled(false);
    Invoke("CollidTrue", 2.0f);
    if (auto* audio = GetComponent<AudioSource>()) audio->Play();
}

void LookAtBehaviour1::CollidTrue() {
    if (auto* capsule = GetComponent<CapsuleCollider>()) capsule->SetEnabled(true);
}
