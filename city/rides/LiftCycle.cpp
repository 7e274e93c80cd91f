/*
 * Runs one mode per call, so a change of mode takes effect on the next call: movement begins the
 * frame after a rest ends.
 */
#include "city/rides/LiftCycle.h"

void LiftCycle::Step(float dt, double& value, double low, double high, double rate, float wait) {
    switch (mode) {
        case RestLow:
        case RestHigh:
            timer += dt;
            if (timer >= wait) mode = mode == RestLow ? MovingUp : MovingDown;
            break;
        case MovingUp:
            value += rate * dt;
            // The value is not pulled back to the limit: with high 10, a step from 9.9 by 0.3
            // rests at 10.2.
            if (value >= high) {
                mode = RestHigh;
                timer = 0.0f;
            }
            break;
        default:
            value -= rate * dt;
            if (value <= low) {
                mode = RestLow;
                timer = 0.0f;
            }
            break;
    }
}
