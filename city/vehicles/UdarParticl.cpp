/*
 * Turns this object's collisions into a flash and, for a fast vehicle, damage to the bar. Entering
 * a contact lights the flare and may call Dameg on the bar that Start looked up by tag; leaving a
 * prop queues HideFlare by name and destroys the prop later.
 */
#include "city/vehicles/UdarParticl.h"

#include "city/vehicles/CarKyanq.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace engine;

void UdarParticl::Start() {
    if (flare) flare->SetActive(false);
    if (GameObject* bar = GameObject::FindWithTag(CarKyanq::kTag)) carKyanq = bar->GetComponent<CarKyanq>();
}

bool UdarParticl::PlayerDriving() const {
    // Riding is read from the hierarchy: one tagged object parented at or below this transform is
    // enough.
    for (const GameObject* player : GameObject::FindGameObjectsWithTag("dambul"))
        if (player->transform()->IsChildOf(transform())) return true;
    return false;
}

void UdarParticl::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider) return;
    const bool prop = collision.collider->CompareTag("udar");
    const bool vehicle = collision.collider->CompareTag("Vehicle");
    if (!prop && !vehicle) return;
    if (flare) flare->SetActive(true);
    if (!vehicle || !collision.rigidbody) return;
    // The speed is the other body's own, not a relative one, and exactly 6 still gives the flash
    // alone.
    if (Vec3::Magnitude(collision.rigidbody->Velocity()) <= kHitSpeed || !PlayerDriving()) return;
    CarKyanq* bar = carKyanq.Get();
    if (!bar) return;  // no bar in the scene: the flash alone
    bar->Dameg(kHit, transform());
    if (auto* animator = bar->GetComponent<Animator>()) animator->Play("CarKyanqAnim");
}

void UdarParticl::OnCollisionExit(const Collision& collision) {
    if (!collision.collider || !collision.collider->CompareTag("udar")) return;
    Invoke("HideFlare", 0.5f);
    Destroy(collision.collider->gameObject(), 4.0f);
}

void UdarParticl::HideFlare() {
    if (flare) flare->SetActive(false);
}
