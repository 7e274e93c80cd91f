/*
 * Finds the main camera once at the start, then lets a vehicle entering the volume switch on the
 * roadside camera and the CameraBrain. Nothing here switches them off again.
 */
#include "city/onfoot/CamFollower.h"

#include "platform/kits/CameraBrain.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

using namespace engine;

void CamFollower::Start() {
    if (GameObject* cam = GameObject::FindWithTag("MainCamera")) cameraMain = cam;
}

void CamFollower::OnTriggerEnter(Collider* other) {
    const Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    // With a body, the body's object is the one tested, so a vehicle's untagged child colliders
    // still count.
    const GameObject* who = body ? body->gameObject() : (other ? other->gameObject() : nullptr);
    if (!who || !who->CompareTag("Vehicle")) return;
    if (GameObject* cam = slowmotioncam.Get()) cam->SetActive(true);
    if (GameObject* main = cameraMain.Get())
        if (auto* brain = main->GetComponent<CameraBrain>()) brain->SetEnabled(true);
}
