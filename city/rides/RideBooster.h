#pragma once
// The Booster: gondolas on four crosses that sway about their axles.
#include "city/rides/CrossRide.h"

class RideBooster final : public CrossRide {
public:
    RideBooster() : CrossRide(SwayAxis::Z) {}

protected:
    const char* RideName() const override { return "RideBooster"; }
    std::string PlatePath() const override { return "plattform_typ_01b/teller_null/teller"; }
    std::string CrossName(int i) const override { return "kreuz" + std::to_string(i + 1); }
    std::string GondolaPath(int n) const override {
        return "arm" + std::to_string(n) + "/gondel_achse/gondel";
    }
};
