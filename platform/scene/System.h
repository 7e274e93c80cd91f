#pragma once
// An engine service stepped by the frame loop (physics, navigation, tweens, input, rendering...).
// Hooks run in the order the frame loop documents; among systems, lower `order` runs first.
namespace engine {

class System {
public:
    virtual ~System() = default;
    virtual void OnFrameBegin() {}
    virtual void OnFixedUpdate() {}      // after the components' FixedUpdate
    virtual void OnPhysicsStep(float) {}  // simulate and dispatch contacts
    virtual void OnUpdate() {}            // after the components' Update
    virtual void OnLateUpdate() {}        // after the components' LateUpdate
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}
    int order = 0;
};

}  // namespace engine
