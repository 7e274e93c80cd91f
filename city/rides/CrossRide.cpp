#include "city/rides/CrossRide.h"

void CrossRide::FindParts() {
    const std::string plate = PlatePath();
    teller = FindPart(plate);
    for (int i = 0; i < 4; ++i) {
        const std::string cross = plate + "/" + CrossName(i);
        if (teller) kreuze[i] = FindPart(cross);
        for (int n = 1; n <= 4; ++n) {
            const int g = 4 * i + n - 1;
            if (kreuze[i]) gondeln[g] = FindPart(cross + "/" + GondolaPath(n));
            // The sway starts from the gondola's own turn about y, whichever axis it sways about.
            sway[g].Randomise(rides::EulerOf(gondeln[g]).y);
        }
    }
}

void CrossRide::Step(float dt) {
    teller_rotation = Wrap360(teller_rotation + 60.0 * dt);
    rides::SetEuler(teller, 0.0f, static_cast<float>(teller_rotation), 0.0f);
    kreuz_rotation = Wrap360(kreuz_rotation - 210.0 * dt);
    for (const rides::Part& k : kreuze) rides::SetEuler(k, 0.0f, static_cast<float>(kreuz_rotation), 0.0f);
    for (std::size_t g = 0; g < gondeln.size(); ++g) {
        // Moved on before posing, as every other angle is: posing first would show the last
        // frame's phases, so that even a frame of no time would still move the gondola.
        sway[g].Advance(dt);
        const float angle = sway[g].Angle();
        if (axis == SwayAxis::Y)
            rides::SetEuler(gondeln[g], 0.0f, angle, 0.0f);
        else
            rides::SetEuler(gondeln[g], 0.0f, 0.0f, angle);
    }
}
