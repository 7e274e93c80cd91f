#pragma once
// The rides built as a plate that carries four crosses turning against it, with four gondolas
// on each cross that sway on their own (the Booster about their axles, the Breakdancer about
// their vertical axes). Plate +60 degrees a second, crosses -210.
#include <array>
#include <string>

#include "city/rides/GondolaSway.h"
#include "city/rides/RideAnimator.h"

class CrossRide : public RideAnimator {
public:
    rides::Part teller;
    std::array<rides::Part, 4> kreuze{};
    std::array<rides::Part, 16> gondeln{};  // cross i (0..3), gondola n (1..4): index 4 i + n - 1
    std::array<GondolaSway, 16> sway{};
    double teller_rotation = 0.0;
    double kreuz_rotation = 0.0;

    void Step(float dt) override;

protected:
    enum class SwayAxis { Y, Z };
    explicit CrossRide(SwayAxis axis) : axis(axis) { poseAtStart = true; }
    void FindParts() override;
    virtual std::string PlatePath() const = 0;
    virtual std::string CrossName(int i) const = 0;    // i: 0..3
    virtual std::string GondolaPath(int n) const = 0;  // n: 1..4, under its cross

private:
    SwayAxis axis;
};
