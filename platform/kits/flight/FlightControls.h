#pragma once
// The flying kits' four actions in the binding table, shared by the helicopter and the aeroplane:
// climb (or more throttle), descend (less throttle), and sliding (the rudder) to either side. The
// gamepad's right stick and triggers drive the same controls and are not rebound.
namespace engine {

struct FlightControls {
    static constexpr const char* kClimb = "Climb";
    static constexpr const char* kDescend = "Descend";
    static constexpr const char* kSlideLeft = "SlideLeft";
    static constexpr const char* kSlideRight = "SlideRight";
    static constexpr const char* kGroup = "Flying";

    // Adds the four with their defaults (Space, Left Shift, Q, E); once is enough, more is harmless.
    static void Define();
    // -1..1 from the keys of each pair.
    static float Lift();
    static float Slide();
};

}  // namespace engine
