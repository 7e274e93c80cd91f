#pragma once
// Diana walking to a point on the navigation mesh (following it if it moves) until she is within
// 2 m, then standing; and her idle and dance poses, for the story's buttons and signals.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformRef.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class DianchoWalk : public engine::Component {
public:
    static constexpr float kArrivedDistance = 2.0f;
    static constexpr const char* kWalkIdleBool = "Walk&Idle";
    static constexpr const char* kDanceBool = "Dance";
    static constexpr const char* kIdleState = "girl_idle2";

    engine::TransformRef target;
    engine::Ref<engine::NavMeshAgent> agent;

    engine::Ref<engine::Animator> dianAninator;
    bool isClicked = false;

    void Awake() override;
    void Update() override;

    void DiannaWaking();
    void DiannaWaking2();
    void DiannaDance();
    void WALK();
};
