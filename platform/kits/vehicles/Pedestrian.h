#pragma once
// A person walking the pavements on the navigation mesh: from one random pavement point of the
// road network to another, with a pause between. Bumped by a car (its trigger volume feels the
// car's body) it staggers, or is knocked down by a fast one and gets up again, then walks on.
// Its animator hears the walking speed, a "Stagger" trigger and a "Down" flag; game code hooks in
// through OnBumped (a virtual and an event).
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class Animator;
class Collider;
class NavMeshAgent;
class RoadNetwork;

class Pedestrian : public Component {
public:
    enum class State { Idle, Walking, Waiting, Staggering, Down };

    // Editor tuning.
    float walkSpeed = 1.4f;
    float wanderRadius = 45.0f;   // how far the next pavement point may be
    float minPause = 0.5f, maxPause = 3.0f;
    float bumpSpeed = 1.5f;       // m/s of a car that counts as a bump
    float knockDownSpeed = 6.0f;  // m/s of a car that knocks the person down
    float staggerSeconds = 1.2f;
    float downSeconds = 3.0f;
    float pushDistance = 0.6f;    // how far a bump moves the person away from the car
    std::string speedParameter = "Movement Speed";
    std::string staggerTrigger = "Stagger";
    std::string downParameter = "Down";
    RoadNetwork* network = nullptr;  // editor: the scene's current network when empty

    State GetState() const { return state; }
    NavMeshAgent* Agent() const;
    Vector3 Destination() const { return destination; }
    // Sends the person to a new pavement point now (after a spawn, say).
    void Begin();

    // Called when a car bumps the person, with the car's collider and speed; raises onBumped.
    virtual void OnBumped(Collider* by, float speed);
    Event<Pedestrian*, Collider*, float> onBumped;

    // Every enabled pedestrian, for vehicles' sensors and spawners.
    static const std::vector<Pedestrian*>& All();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;

private:
    bool PickDestination();
    void SetAnimatorSpeed(float speed);

    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
    State state = State::Idle;
    float timer = 0.0f;
    Vector3 destination{0.0f};
    int speedHash = 0, staggerHash = 0, downHash = 0;
};

}  // namespace engine
