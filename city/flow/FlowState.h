#pragma once
// The flow's keys of every scene's state: the quality settings (frame rate, full-screen
// resolution, far clip, fog, shadows), the population limits, the return point and the city's
// wallet. Registered once at start-up; the keys are there in every scene.
namespace city {
void RegisterFlowState();
}
