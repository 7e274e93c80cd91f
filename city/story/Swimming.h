#pragma once
// The swimming spot's water. The player wading in swims (no footsteps, the swim pose) and a boat
// waits 10 m further out; a car driving in throws up a big splash. One boat serves every swim:
// the one from an earlier entry is moved out to the new spot instead of another being made.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Swimming : public engine::Component {
public:
    static constexpr const char* kSwimBool = "Swiming";
    static constexpr const char* kBoat = "Kater";
    static constexpr const char* kSplash = "BigSplash";
    static constexpr float kBoatAhead = 10.0f;
    static constexpr float kSplashSeconds = 2.0f;

    engine::Ref<engine::GameObject> animPivot;  // the player: its animator

    engine::Ref<engine::GameObject> obj;  // the boat
    engine::Template BigSplash;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    bool PlayerIn() const { return swimmers > 0; }

private:
    void Swim(engine::GameObject* player, bool on);
    int swimmers = 0;  // the player's colliders inside: a body of several is in from its first to its last
};
