#pragma once
// The shooter's bot (--autoplay with a shooting level): plays the level once through the input a
// person gives. It taps the screen to start, and during an action segment clicks the shoot button
// whenever a living enemy is what a bullet would strike first under the crosshair, or a barrel
// whose blast (and the chain it sets off) reaches no hostage; never when a hostage is in the way.
// When the level has ended it lets the result panel show for a moment, then ends the run.
#include "platform/core/Math.h"
#include "platform/scene/System.h"

class ExplosionBarrel;

class ShooterBot final : public engine::System {
public:
    static constexpr int kOrder = -200;  // with the scenario player: before the input system reads
    static constexpr float kStartDelay = 0.5f;   // real seconds of the waiting screen before the tap
    static constexpr float kResultSeconds = 3.0f;  // real seconds the result panel shows before quitting

    ShooterBot() { order = kOrder; }

    // End the run once the level is over (the app's runs); tests that drive the world leave it off.
    bool quitWhenDone = true;

    void OnFrameBegin() override;

    long Shots() const { return shots; }
    bool Done() const { return done; }

    // Whether shooting this barrel would hurt a hostage, through every barrel its blast sets off.
    static bool BlastReachesHostage(const ExplosionBarrel& barrel);

private:
    // What a bullet fired now would strike first is worth a bullet.
    static bool WorthAShot();
    void Click(engine::Vector2 windowPoint);

    engine::Vector2 heldAt{0.0f};
    bool holding = false;
    bool tapped = false;
    bool done = false;
    float waited = 0.0f;
    float endedFor = 0.0f;
    long shots = 0;
    const void* level = nullptr;  // the GameManager of the level being played
};
