#pragma once
// A virtual camera: a candidate point of view that a CameraBrain may show. The one with the
// highest priority among the enabled ones is live. It sits at its follow target plus an offset
// (or where its own object is) and turns towards its look-at target (or keeps its own rotation).
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/System.h"

namespace engine {

// Where a camera is and how it looks: what a brain writes onto the real camera.
struct CameraState {
    Vector3 position{0.0f};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60.0f;
};

class VirtualCamera : public Component {
public:
    int priority = 10;
    Vector3 followOffset{0.0f, 10.0f, -10.0f};  // from the follow target, in world axes
    float fieldOfView = 60.0f;

    Transform* Follow() const;
    void SetFollow(Transform* target);
    Transform* LookAt() const;
    void SetLookAt(Transform* target);

    // This frame's view. A target that is gone counts as none.
    CameraState State() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> follow;
    Ref<GameObject> lookAt;
};

// The enabled virtual cameras of the world, in the order they were enabled.
class VirtualCameraRegistry final : public System {
public:
    void Add(VirtualCamera* camera);
    void Remove(VirtualCamera* camera);
    // The highest priority; among equals the one enabled last. Null when none is enabled.
    VirtualCamera* Live();
    static VirtualCameraRegistry& Current();

private:
    std::vector<Ref<VirtualCamera>> cameras;
};

}  // namespace engine
