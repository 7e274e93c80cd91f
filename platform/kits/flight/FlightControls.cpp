/*
 * Registers the flying actions under one group and reads them back as two signed axes. The kits
 * call Define on waking or being enabled, ahead of their first axis reads.
 */
#include "platform/kits/flight/FlightControls.h"

#include "platform/input/InputBindings.h"

namespace engine {
namespace {

InputAction Flying(const char* name, const char* label, KeyCode key, const char* padNote) {
    InputAction a;
    a.name = name;
    a.label = label;
    a.group = FlightControls::kGroup;
    // One default key; the second slot stays empty.
    a.keys = {key, KeyCode::None};
    a.gamepadNote = padNote;
    return a;
}

}  // namespace

void FlightControls::Define() {
    InputBindings::Define(
        Flying(kClimb, "Climb / throttle up", KeyCode::Space, "right stick up or right trigger"));
    InputBindings::Define(
        Flying(kDescend, "Descend / throttle down", KeyCode::LeftShift, "right stick down or left trigger"));
    InputBindings::Define(Flying(kSlideLeft, "Slide / rudder left", KeyCode::Q, "right stick left"));
    InputBindings::Define(Flying(kSlideRight, "Slide / rudder right", KeyCode::E, "right stick right"));
}

float FlightControls::Lift() {
    // Climb is the positive side, which the aeroplane adds to its throttle change and the
    // helicopter to its lift.
    return InputBindings::Axis(kClimb, kDescend);
}

float FlightControls::Slide() {
    return InputBindings::Axis(kSlideRight, kSlideLeft);
}

}  // namespace engine
