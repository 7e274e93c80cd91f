#pragma once
// The story's keys of every scene's state: "currentXP"; "mission" (the waypoint mission under
// way: its `id` and its countdown in whole seconds, each null when there is none; null when
// neither); "marker" (the name of what the waypoint points at, null when hidden); "riding" (the
// ride being ridden, or null); "flying" (the aircraft being flown, or null); "swimming".
namespace city {
void RegisterStoryState();
}
