#pragma once
// The intro's keys of the state, in "Startgame": `intro` with the last `step` run, the
// `countdown` (seconds left) and the rowing `gauge` (null until it shows). Registered once.
namespace city {
void RegisterIntroState();
}
