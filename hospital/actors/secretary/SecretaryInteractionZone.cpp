/*
 * Times how long the player stands on the marker and opens the secretary's window when the time is
 * up. Entering starts a scale tween on the fill, whose completion calls the secretary; leaving,
 * blocking or disabling kills that tween and empties the fill. The tween is therefore both the
 * picture and the timer. A count of the player's colliders keeps one body from restarting or
 * ending the fill early.
 */
#include "hospital/actors/secretary/SecretaryInteractionZone.h"

#include "hospital/actors/secretary/SecretaryBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Tarvel {

namespace {
// The body behind a collider when it is the player's.
engine::GameObject* PlayerBody(engine::Collider* other) {
    if (!other) {
        return nullptr;
    }
    // A collider may sit on a child of the body, so the rigidbody's object is preferred and the
    // tag is accepted on either. The colliders of one body then give the same object, which the
    // collider count relies on.
    engine::GameObject* body = other->gameObject();
    if (engine::Rigidbody* rigidbody = other->attachedRigidbody()) {
        body = rigidbody->gameObject();
    }
    return body->CompareTag("Player") || other->gameObject()->CompareTag("Player") ? body : nullptr;
}
}  // namespace

void SecretaryInteractionZone::Initialise(SecretaryBehaviour* secretary) {
    secretaryBehaviour = secretary;
    ResetFill();
    SetBlockState(false);
}

SecretaryBehaviour* SecretaryInteractionZone::Secretary() const {
    return dynamic_cast<SecretaryBehaviour*>(secretaryBehaviour.Get());
}

void SecretaryInteractionZone::SetBlockState(bool blocked) {
    isBlocked = blocked;
    if (lockObject) {
        lockObject->SetActive(blocked);
    }
    if (blocked) {
        // A fill under way when the marker is blocked would still open the window.
        ResetFill();
    }
}

// The x scale stands for the whole fill because it is scaled evenly on all axes; without a fill
// object the answer is 0.
float SecretaryInteractionZone::FillAmount() const {
    return fillTransform ? fillTransform->LocalScale().x : 0.0f;
}

void SecretaryInteractionZone::ResetFill() {
    // The tween goes first, or it would keep growing the fill after the reset and still open the
    // window.
    activateTweenCase.Kill();
    if (fillTransform) {
        fillTransform->SetLocalScale(engine::Vector3(0.0f));
    }
}

void SecretaryInteractionZone::OnTriggerEnter(engine::Collider* other) {
    if (isBlocked) {
        return;
    }
    engine::GameObject* body = PlayerBody(other);
    if (!body) {
        return;
    }
    // Another collider of the body already inside only raises the count; restarting here would put
    // the fill back to 0.
    if (player && player.Get() == body) {
        ++playerColliders;
        return;
    }
    player = body;
    playerColliders = 1;
    ResetFill();
    // Without a fill object there is no tween, and so nothing that would open the window.
    if (!fillTransform) {
        return;
    }
    // The tween's callback holds a handle because the marker may be gone when it completes.
    engine::Ref<SecretaryInteractionZone> self(this);
    activateTweenCase = engine::Tween::DoScale(fillTransform.Get(), engine::Vector3(1.0f), ACTIVATE_DURATION)
                            .SetEasing(engine::Ease::Type::CubicOut)
                            .OnComplete([self] {
                                if (!self) {
                                    return;
                                }
                                if (SecretaryBehaviour* secretary = self->Secretary()) {
                                    secretary->OnSecretaryZoneActivated();
                                }
                                // The fill is emptied but the player stays recorded, so the window
                                // opens once per visit: the body has to leave and enter again for
                                // another fill.
                                if (self->fillTransform) {
                                    self->fillTransform->SetLocalScale(engine::Vector3(0.0f));
                                }
                            });
}

void SecretaryInteractionZone::OnTriggerExit(engine::Collider* other) {
    if (isBlocked) {
        return;
    }
    engine::GameObject* body = PlayerBody(other);
    if (!body || body != player.Get()) {
        return;
    }
    // With two colliders inside, the first exit leaves 1 and the fill goes on; the second reaches
    // 0 and empties it.
    if (--playerColliders > 0) {
        return;
    }
    player = nullptr;
    playerColliders = 0;
    ResetFill();
}

// The player is forgotten too, so the next entry after enabling counts from 1 and starts a new
// fill.
void SecretaryInteractionZone::OnDisable() {
    ResetFill();
    player = nullptr;
    playerColliders = 0;
}

}  // namespace Tarvel
