#pragma once
// "Kits Lab": a field with a runway, a helipad and a far beacon, where each engine kit can be
// tried by hand: the orbit camera round a walking figure, the helicopter, the aeroplane, the
// waypoint marker and the typewriter messages.
namespace content {

inline constexpr const char* kKitsLabScene = "Kits Lab";

void RegisterKitsLab();

}  // namespace content
