/*
 * Turns trigger events into the swinging of a double door. Entering and leaving maintain the list
 * of visitor bodies inside and a flag for the player, and an exit closes the door only when both
 * are empty. Open and Close go through Turn, which keeps isMoving set until the right leaf has
 * finished.
 */
#include "hospital/actors/opening/DoorBehaviour.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

namespace {
// The object that moves with the collider: its body's object, else its own.
engine::GameObject* BodyOf(engine::Collider* other) {
    if (engine::Rigidbody* body = other->attachedRigidbody()) {
        return body->gameObject();
    }
    return other->gameObject();
}
bool Tagged(engine::Collider* other, engine::GameObject* body, const char* tag) {
    return body->CompareTag(tag) || other->gameObject()->CompareTag(tag);
}
}  // namespace

void DoorBehaviour::OnTriggerEnter(engine::Collider* other) {
    if (!other) {
        return;
    }
    engine::GameObject* body = BodyOf(other);
    if (Tagged(other, body, "Visitor")) {
        // A visitor with several colliders enters once for each of them; comparing bodies lists
        // and counts it once.
        const bool listed = std::any_of(activeVisitors.begin(), activeVisitors.end(),
                                        [body](const auto& v) { return v.Get() == body; });
        if (!listed) {
            activeVisitors.emplace_back(body);
            ++activeVisitorsCount;
            Open();
        }
    } else if (Tagged(other, body, "Player")) {
        isPlayerActive = true;
        Open();
    }
}

void DoorBehaviour::OnTriggerExit(engine::Collider* other) {
    if (!other) {
        return;
    }
    engine::GameObject* body = BodyOf(other);
    // Looked up in the list rather than by tag, so a visitor whose tag changed inside is still
    // removed.
    const auto listed = std::find_if(activeVisitors.begin(), activeVisitors.end(),
                                     [body](const auto& v) { return v.Get() == body; });
    if (listed != activeVisitors.end()) {
        activeVisitors.erase(listed);
        // A visitor destroyed inside the volume left with it.
        std::erase_if(activeVisitors, [](const auto& v) { return !v; });
        // Taken from the list instead of counted down, because the sweep may remove more than one:
        // with 3 listed, one leaving and one destroyed, 1 remains.
        activeVisitorsCount = static_cast<int>(activeVisitors.size());
        if (activeVisitorsCount == 0 && !isPlayerActive) {
            Close();
        }
    } else if (Tagged(other, body, "Player")) {
        isPlayerActive = false;
        if (activeVisitorsCount == 0) {
            Close();
        }
    }
}

void DoorBehaviour::Open() {
    // isOpened keeps its old value during a swing, so both flags are needed.
    if (isMoving || isOpened) {
        return;
    }
    Turn(leftDoorAngle, rightDoorAngle, openTime, openEasing, true);
}

void DoorBehaviour::Close() {
    if (isMoving || !isOpened) {
        return;
    }
    // A yaw of 0 is the closed pose, so the leaves must be set up closed at zero local rotation.
    Turn(0.0f, 0.0f, closeTime, closeEasing, false);
}

void DoorBehaviour::Turn(float leftYaw, float rightYaw, float duration, engine::Ease::Type easing,
                         bool opening) {
    isMoving = true;
    if (leftDoorTransform) {
        engine::Tween::DoLocalRotate(leftDoorTransform, engine::Quat::Euler(0.0f, leftYaw, 0.0f), duration)
            .SetEasing(easing);
    }
    // The tween may finish after the door is destroyed; the handle then yields null and the
    // callback does nothing.
    engine::Ref<DoorBehaviour> self(this);
    auto done = [self, opening] {
        if (DoorBehaviour* door = self.Get()) {
            door->isOpened = opening;
            door->isMoving = false;
        }
    };
    if (!rightDoorTransform) {
        done();  // nothing to wait for
        return;
    }
    // Completion hangs on this leaf alone; the left one is given the same duration.
    engine::Tween::DoLocalRotate(rightDoorTransform, engine::Quat::Euler(0.0f, rightYaw, 0.0f), duration)
        .SetEasing(easing)
        .OnComplete(done);
}

}  // namespace Tarvel
