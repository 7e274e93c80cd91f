/*
 * Sums three sine waves into one angle around a start angle. Randomise has to come first, because
 * the default rates of zero would leave Advance with nothing to move; Angle only reads the phases,
 * so it can be called repeatedly.
 */
#include "city/rides/GondolaSway.h"

#include <cmath>

#include "city/rides/RideAnimator.h"

void GondolaSway::Randomise(float startAngle) {
    gondel_start_rot = startAngle;
    gondel_sin1 = RideAnimator::WrapTwoPi(rides::RandomBelow(0.0f, 360.0f));
    gondel_sin2 = RideAnimator::WrapTwoPi(rides::RandomBelow(0.0f, 360.0f));
    gondel_sin3 = RideAnimator::WrapTwoPi(rides::RandomBelow(0.0f, 360.0f));
    gondel_add1 = rides::RandomBelow(0.2f, 3.0f);
    gondel_add2 = rides::RandomBelow(0.2f, 3.0f);
    gondel_add3 = rides::RandomBelow(0.2f, 3.0f);
}

// The offset stays within (360 + 210 + 450) / 3.5, about 291 degrees either side of the start
// angle.
float GondolaSway::Angle() const {
    return static_cast<float>((std::sin(gondel_sin1) * 360.0 + std::sin(gondel_sin2) * 210.0 +
                               std::sin(gondel_sin3) * 450.0) /
                              3.5) +
           gondel_start_rot;
}

void GondolaSway::Advance(float dt) {
    gondel_sin1 = RideAnimator::WrapTwoPi(gondel_sin1 + static_cast<double>(gondel_add1) * dt);
    gondel_sin2 = RideAnimator::WrapTwoPi(gondel_sin2 - static_cast<double>(gondel_add2) * dt);
    gondel_sin3 = RideAnimator::WrapTwoPi(gondel_sin3 + static_cast<double>(gondel_add3) * dt);
}
