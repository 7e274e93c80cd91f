#pragma once
// The irregular sway of a spinning ride's gondola: three sines of their own phase and rate,
// so that no two gondolas swing alike.
struct GondolaSway {
    float gondel_start_rot = 0.0f;  // the gondola's own angle in the model, degrees
    double gondel_sin1 = 0.0, gondel_sin2 = 0.0, gondel_sin3 = 0.0;    // phases, radians
    float gondel_add1 = 0.0f, gondel_add2 = 0.0f, gondel_add3 = 0.0f;  // rates, radians per second

    // Random phases in [0, 360) and rates in [0.2, 3), drawn from the game's random source.
    void Randomise(float startAngle);
    // The swayed angle in degrees at the current phases.
    float Angle() const;
    // Moves the phases on by dt: the second one runs backwards.
    void Advance(float dt);
};
