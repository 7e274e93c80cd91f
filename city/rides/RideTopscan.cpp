#include "city/rides/RideTopscan.h"

#include <cmath>
#include <string>

void RideTopscan::FindParts() {
    const std::string armPath = "arm1/arm2_null/arm2";
    arm = FindPart(armPath);
    if (arm) drehkreuz = FindPart(armPath + "/drehkreuz_null/drehkreuz");
    if (!drehkreuz) return;
    for (std::size_t k = 0; k < gondeln.size(); ++k)
        gondeln[k] = FindPart(armPath + "/drehkreuz_null/drehkreuz/gondel" + std::to_string(k + 1));
}

void RideTopscan::Step(float dt) {
    armAngle = Wrap360(armAngle + 50.0 * dt);
    rides::SetEuler(arm, 0.0f, static_cast<float>(armAngle), 0.0f);
    crossAngle = Wrap360(crossAngle + 90.0 * dt);
    rides::SetEuler(drehkreuz, 0.0f, static_cast<float>(crossAngle), 0.0f);
    phase = WrapTwoPi(phase + 2.0 * dt);
    for (std::size_t k = 0; k < gondeln.size(); ++k) {
        // The sine's offset of 60 k is in radians, as the ride was tuned: it spreads the six
        // gondolas' rocking unevenly round the cross.
        const double offset = 60.0 * static_cast<double>(k);
        rides::SetEuler(gondeln[k], 0.0f, static_cast<float>(offset),
                        static_cast<float>(std::sin(phase + offset) * 60.0));
    }
}
