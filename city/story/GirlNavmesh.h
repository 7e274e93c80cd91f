#pragma once
// Diana, or the cat, walking to a meeting point 16 s after the scene starts. On arrival she
// stands (the cat sits); the cat boards the drone: it rides to its seat on the ship and the
// waypoint points at the drone. Also the meeting's sounds and the marker's switch to the drone.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformRef.h"

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
class WaypointMarkerHud;
}  // namespace engine

class GirlNavmesh : public engine::Component {
public:
    static constexpr float kWalkDelay = 16.0f;
    static constexpr float kArrivedDistance = 2.0f;
    static constexpr const char* kCatName = "Cat";
    static constexpr const char* kDroneName = "Drone";
    static constexpr const char* kWalkState = "UNWalkF 0";
    static constexpr const char* kIdleState = "girl_idle2";
    static constexpr const char* kCatSitState = "Arm_Cat|Sit_idle_2 1";

    engine::TransformRef target;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::TransformRef catTarget, ship;

    engine::Ref<engine::Animator> dianAninator;
    bool isClicked = false;
    engine::TransformRef dronTransform;
    engine::Ref<engine::AudioSource> catSound, dogSound;
    engine::Ref<engine::GameObject> Post;

    ENGINE_METHODS(GirlNavmesh, {"func1", &GirlNavmesh::func1})

    void Start() override;
    void Update() override;

    void func1();
    void SetCatPosition();
    void CatAudioPlay();
    void DogAudioPlay();

private:
    void Arrive();
    engine::WaypointMarkerHud* Hud() const;
};
