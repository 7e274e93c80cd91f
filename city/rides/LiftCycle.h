#pragma once
// The lift and tilt loop of the rides that rise and fall: rest low, move up, rest high, move
// down. The timer counts the rests; it is reset when an end is reached, not when a rest ends.
struct LiftCycle {
    enum Mode { RestLow = 0, MovingUp = 1, RestHigh = 2, MovingDown = 3 };

    int mode = RestLow;
    float timer = 0.0f;

    // Moves `value` by one frame of the loop: up until it reaches `high`, down until it is at or
    // below `low`, resting `wait` seconds at each end.
    void Step(float dt, double& value, double low, double high, double rate, float wait);
};
