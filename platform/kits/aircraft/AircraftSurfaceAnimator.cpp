/*
 * Poses aeroplane parts from the controls the AircraftController used at its last physics step.
 * AddSurface fills a list, and Update pairs each entry with its state by index and captures the
 * rest pose. Hinged surfaces then ease towards a target angle, while a propeller keeps turning.
 */
#include "platform/kits/aircraft/AircraftSurfaceAnimator.h"

#include "platform/kits/aircraft/AircraftController.h"
#include "platform/time/Time.h"

namespace engine {

void AircraftSurfaceAnimator::AddSurface(GameObject* part, Kind kind, float maxDegrees) {
    surfaces.push_back({part, kind, maxDegrees});
}

void AircraftSurfaceAnimator::Update() {
    const auto* plane = GetComponent<AircraftController>();
    if (!plane) return;
    state.resize(surfaces.size());
    const float dt = Time::deltaTime;
    // Share of the remaining gap closed this frame, at the same pace for any frame rate: smoothing
    // 8 over 0.05 s gives 1 - e^-0.4, about 0.33.
    const float blend = 1.0f - std::exp(-smoothing * dt);
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        const Surface& s = surfaces[i];
        GameObject* part = s.part.Get();
        if (!part) continue;
        State& st = state[i];
        if (!st.captured) {
            st.rest = part->transform()->LocalRotation();
            st.captured = true;
        }
        Vector3 axis = Vec3::right;
        float wanted = 0.0f;
        switch (s.kind) {
            case Kind::LeftAileron: wanted = plane->RollInput() * s.maxDegrees; break;
            case Kind::RightAileron: wanted = -plane->RollInput() * s.maxDegrees; break;
            case Kind::Elevator: wanted = -plane->PitchInput() * s.maxDegrees; break;  // trailing edge up to climb
            case Kind::Rudder:
                axis = Vec3::up;
                wanted = plane->YawInput() * s.maxDegrees;
                break;
            case Kind::Propeller: {
                // Half throttle with an idle share of 0.15 gives 0.15 + 0.85 * 0.5 = 0.575 of full
                // spin.
                const float share = idlePropellerShare + (1.0f - idlePropellerShare) * plane->Throttle();
                st.angle = Mathf::Repeat(st.angle + share * s.maxDegrees * dt, 360.0f);
                part->transform()->SetLocalRotation(st.rest * Quat::AngleAxis(st.angle, Vec3::forward));
                // Goes on to the next surface: easing towards wanted, still 0 here, would drag the
                // spin back.
                continue;
            }
        }
        st.angle = Mathf::LerpUnclamped(st.angle, wanted, blend);
        part->transform()->SetLocalRotation(st.rest * Quat::AngleAxis(st.angle, axis));
    }
}

}  // namespace engine
