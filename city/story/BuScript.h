#pragma once
// The owl above the bridge. When the player comes near, the main camera comes on, Diana waits in
// the park by the big tree, and the owl flies to its branch, facing the player, at `speed` metres
// a second; on the branch it stops and looks round.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformRef.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

class BuScript : public engine::Component {
public:
    static constexpr const char* kFlyState = "Fly";
    static constexpr const char* kPerchState = "IdleLookAroundBranch";
    static constexpr float kPerchedDistance = 0.1f;
    static inline const engine::Vector3 kDianaInThePark{1273.666f, 20.257f, 1304.883f};

    engine::Ref<engine::Animator> anim;
    engine::TransformRef target;  // the branch
    float speed = 5.0f;

    bool canMove = false;
    bool canStoop = true;
    engine::Ref<engine::BoxCollider> Colid;
    engine::Ref<engine::GameObject> Diana, Mard, MardCam;
    float dist = 0.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void MardCameFales();

private:
    void SetMainCamera(bool on);
    bool flying = false;
};
