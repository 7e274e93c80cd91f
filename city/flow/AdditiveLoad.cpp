/*
 * Starts one background additive load of `level` when a player's collider enters the trigger.
 */
#include "city/flow/AdditiveLoad.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"

void AdditiveLoad::Start() {
    loaded = false;
}

void AdditiveLoad::OnTriggerEnter(engine::Collider* other) {
    if (loaded || !other) return;
    const engine::Rigidbody* body = other->attachedRigidbody();
    // A collider on an untagged child still counts when its rigidbody's object is tagged.
    const bool player = other->gameObject()->CompareTag("Player") || (body && body->gameObject()->CompareTag("Player"));
    if (!player) return;
    loaded = true;
    engine::SceneManager::LoadSceneAsync(level, engine::LoadSceneMode::Additive);
}
