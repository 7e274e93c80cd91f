#pragma once
// A cat that comes to the player: called (func1), or whenever the player is 8 m or more away, it
// walks to them on the navigation mesh; within 2 m it sits down and meows 2 s later.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformRef.h"

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
}  // namespace engine

class CatCall : public engine::Component {
public:
    static constexpr float kFollowDistance = 8.0f;
    static constexpr float kSitDistance = 2.0f;
    static constexpr float kMeowDelay = 2.0f;
    static constexpr const char* kWalkState = "Arm_Cat|Walk_forward_IP";
    static constexpr const char* kSitState = "Arm_Cat|Sit_idle_1";
    static constexpr const char* kFadeState = "Mtecucich 3";
    static inline const engine::Vector3 kPlayerHome{-5.394f, -1.36954f, -2.585f};

    engine::TransformRef Player;
    float EnemyDistanceRun = 4.0f;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::AudioSource> Audio;

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::GameObject> mtecucich;
    bool isClicked = false;

    ENGINE_METHODS(CatCall, {"myau", &CatCall::myau})

    void Start() override;
    void Update() override;

    void func1();
    void myau();
    void MardTransform();

    bool Sitting() const { return sitting; }

private:
    void Play(const char* state);
    bool walking = false;
    bool sitting = false;
};
