#pragma once
// A trigger volume in the level that starts an action segment when the player runs into it: slow
// motion, the trigger's motion and camera, and its bullets for the crosshair.
#include "platform/scene/Component.h"
#include "shooter/player/ShootingActions.h"

class ActionTrigger : public engine::Component {
public:
    static constexpr int kMaxBullets = 20;  // the bullet counter's icons

    ShootingActions motionAction = ShootingActions::LookLeft;
    float activeDistance = 15.0f;  // the segment lasts while the player is closer than this
    int allowBullet = 5;

    // The bullets the segment gives: allowBullet held to 0..kMaxBullets.
    int Bullets() const;

    void OnTriggerEnter(engine::Collider* other) override;
};
