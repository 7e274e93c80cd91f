/*
 * Alternates pauses and swings with a single timer, where `swinging` tells which of the two it is
 * counting down. The gondola's rocking runs on its own phase and goes on through the pauses.
 */
#include "city/rides/RideTopspin.h"

#include <cmath>

#include "platform/core/Random.h"

void RideTopspin::FindParts() {
    arms = FindPart("rotationsarm_achse");
    if (arms) gondel = FindPart("rotationsarm_achse/gondel");
}

void RideTopspin::Step(float dt) {
    timer -= dt;
    // The strict test lets the zero-length first pose pass; the next step with time in it starts a
    // swing.
    if (!swinging && timer < 0.0f) {
        timer = engine::Random::Range(16.0f, 32.0f);
        swinging = true;
        upward = !upward;
    }
    if (swinging) {
        if (timer < 0.0f) {
            timer = engine::Random::Range(2.0f, 5.0f);
            swinging = false;
        } else {
            // Wrapped like the other angles, so that hours of swings keep the arm's precision.
            armAngle = Wrap360(armAngle + (upward ? 60.0 : -60.0) * dt);
        }
    }
    rides::SetEuler(arms, static_cast<float>(armAngle), 0.0f, 0.0f);
    phase = WrapTwoPi(phase + 5.0 * dt);
    // Subtracting the arm's angle cancels the turn inherited from it, leaving a tilt of -45 to 45
    // degrees.
    rides::SetEuler(gondel, static_cast<float>(std::sin(phase) * 45.0 - armAngle), 0.0f, 0.0f);
}
