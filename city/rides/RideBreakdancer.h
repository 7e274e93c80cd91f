#pragma once
// The Breakdancer: gondolas on four crosses that spin back and forth about their vertical axes.
#include "city/rides/CrossRide.h"

class RideBreakdancer final : public CrossRide {
public:
    RideBreakdancer() : CrossRide(SwayAxis::Y) {}

protected:
    const char* RideName() const override { return "RideBreakdancer"; }
    std::string PlatePath() const override { return "plattform_typ_01a/teller_null/teller"; }
    std::string CrossName(int i) const override { return "kreuz_0" + std::to_string(i + 1); }
    std::string GondolaPath(int n) const override { return "gondel" + std::to_string(n); }
};
