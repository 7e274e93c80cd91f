#include "city/vehicles/Vochxar.h"

#include "city/vehicles/VochxarGnacox.h"
#include "platform/anim/Animation.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace engine;

namespace {
float SignOrZero(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
}  // namespace

void Vochxar::OnTriggerEnter(Collider* other) {
    if (!other || !other->CompareTag("Vehicle")) return;
    const float s = SignOrZero(other->transform()->Position().z);
    GameObject* model = Vochxaar ? Vochxaar : gameObject();
    Transform* root = model->transform()->Root();
    if (auto* walking = root->gameObject()->GetComponentInChildren<VochxarGnacox>()) walking->SetEnabled(false);
    // Its agent holds it to the walkable mesh; knocked away it must be free of it.
    if (auto* agent = root->gameObject()->GetComponentInChildren<NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* legacy = model->GetComponent<Animation>()) legacy->SetEnabled(false);
    if (auto* box = model->GetComponent<BoxCollider>()) box->SetEnabled(false);
    auto* body = model->GetComponentInParent<Rigidbody>();
    if (!body) return;
    hit = true;
    // Its trigger becomes its solid body, so it tumbles onto the ground rather than through it.
    if (auto* shape = body->gameObject()->GetComponent<Collider>(); shape && shape->isTrigger) shape->isTrigger = false;
    body->isKinematic = false;
    body->AddForce(Vector3(0, 0, -s) * 5.0f, ForceMode::Impulse);
}
