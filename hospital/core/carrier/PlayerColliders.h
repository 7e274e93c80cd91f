#pragma once
// Finds the player's component of type T behind a collider that touched a trigger: the player is
// the object tagged "Player", either the collider's own or the one of the body it moves with.
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace Tarvel {

template <class T>
T* PlayerComponentOf(engine::Collider* other) {
    if (!other) {
        return nullptr;
    }
    engine::GameObject* body = other->gameObject();
    if (engine::Rigidbody* rigidbody = other->attachedRigidbody()) {
        body = rigidbody->gameObject();
    }
    if (!body->CompareTag("Player") && !other->gameObject()->CompareTag("Player")) {
        return nullptr;
    }
    if (T* found = body->GetComponent<T>()) {
        return found;
    }
    return other->gameObject()->GetComponent<T>();
}

}  // namespace Tarvel
