#pragma once
// The metro's volumes and its moving floor, told apart by trgNumber: 1 the train pulls in; 2 the
// player is aboard: the return point becomes the other line's station, the train leaves through
// the tunnel with the player and pulls in again 42 s later; 3 the screen fades and the station's
// hub loads; 4 the platform's edge, where the train shows instead of the call button. func3 and
// func4 start and stop this object moving to `target` with the player held still on it.
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformRef.h"

namespace engine {
class Animator;
}

class MetroScript : public engine::Component {
public:
    static constexpr const char* kArriveState = "MetroGalGnal";
    static constexpr const char* kLeaveState = "Gnal";
    static constexpr const char* kTunnelStill = "New State";
    static constexpr const char* kTunnelRushing = "TunnelTextureAnim";
    static constexpr const char* kFadeState = "Mtecucich 1";
    static constexpr const char* kStationHub = "DepiMetro";
    static constexpr float kRideSeconds = 42.0f;
    static constexpr float kFadeSeconds = 2.0f;
    static inline const engine::Vector3 kUpperTownStation{1078.0f, 33.0f, 3627.0f};
    static inline const engine::Vector3 kOldTownStation{750.0f, 21.0f, 1314.0f};

    int trgNumber = 0;
    engine::Ref<engine::GameObject> Anim;  // the train, with an animator
    engine::TransformRef Trans, target;
    float speed = 5.0f;
    engine::Ref<engine::GameObject> button;

    engine::Ref<engine::GameObject> Dambul, TunelTexture;
    std::string keyName;
    engine::Ref<engine::Animator> mtecum;
    bool isClicked = false;

    ENGINE_METHODS(MetroScript, {"func1", &MetroScript::func1}, {"func2", &MetroScript::func2})

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void func1();
    void func2();
    void func3();
    void func4();

    // The station the train takes a rider of city variant `city` to; false for the others.
    static bool StationFor(int city, engine::Vector3& out);
    bool Riding() const { return riding; }

private:
    void Board();
    void PlayTrain(const char* state);
    void PlayTunnel(const char* state, bool sound);
    void HoldPlayer(bool held);
    bool riding = false;
};
