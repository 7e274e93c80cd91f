#pragma once
// A police car of the traffic. The player's car coming into its sensor starts the lights and the
// siren, and two seconds later the chase: the car drives at a set speed and turns towards the
// target (the object tagged "MardPolice"). Staying close for 25 s gets the player arrested; getting
// more than 30 units away cancels that, and 20 s after the first step that far away it gives up.
// The component starts disabled; enabling it starts the chase.
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody;
}  // namespace engine

class CopVsCar : public engine::Component {
public:
    ENGINE_METHODS(CopVsCar, {"miacnox", &CopVsCar::miacnox}, {"stopscript", &CopVsCar::stopscript},
                   {"Arrested", &CopVsCar::Arrested})

    enum class State { Waiting, Triggered, Chasing, GivenUp };

    static constexpr float kArrestDistance = 14.0f;
    static constexpr float kEscapeDistance = 30.0f;
    static constexpr float kLostDistance = 35.0f;
    static constexpr float kArrestDelay = 25.0f;
    static constexpr float kGiveUpDelay = 20.0f;

    // Editor.
    float speed = 30.0f;
    float rotatingSpeed = 8.0f;
    engine::GameObject* migalkeq = nullptr;  // the flashing lights
    engine::AudioSource* PoliceSound = nullptr;

    // Code.
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Rigidbody> mybody;
    engine::Ref<engine::AudioSource> PoliceActionMusic;
    engine::Ref<engine::Animator> PoliceArest;
    engine::Ref<engine::GameObject> ArrestedDialog;
    engine::Ref<engine::GameObject> Music;
    bool activ2 = false;

    void miacnox();
    void stopscript();
    void Arrested();

    State GetState() const { return state; }
    static std::string_view StateName(State s);
    // Distance to the target at the last physics step of the chase (0 before it).
    float Distance() const { return distance; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void PlayEffect(std::string_view stateName);
    State state = State::Waiting;
    float distance = 0.0f;
    bool arrestPending = false;
    bool givingUp = false;
    int effect = 0;  // the police effect's state last played: 0 none, 1 close, 2 lost
};
