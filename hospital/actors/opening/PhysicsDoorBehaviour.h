#pragma once
// A pair of physically simulated door leaves: ghosts (no colliders, kinematic bodies) until their
// zone is ready, then solid leaves the player pushes open.
#include "hospital/core/zones/IZoneContent.h"
#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"

namespace Tarvel {

class PhysicsDoorBehaviour : public engine::Component, public IZoneDoor {
public:
    // Editor data.
    engine::Ref<engine::Collider> leftDoorCollider;
    engine::Ref<engine::Rigidbody> leftDoorRigidbody;
    engine::Ref<engine::Collider> rightDoorCollider;
    engine::Ref<engine::Rigidbody> rightDoorRigidbody;

    bool IsActive() const { return isActive; }
    // Colliders on exactly when active; bodies kinematic exactly when not.
    void SetState(bool state) override;

    void Awake() override { SetState(false); }

private:
    bool isActive = false;
};

}  // namespace Tarvel
