#pragma once
// The on-foot keys of the state, in scenes with the walking player (tag "dambul" with the
// character): `player` (`position`, `rotation`, `grounded`, `crouching`, the animator's `pose`), `controlMode` and the
// main camera's `fieldOfView`. Registered once at start-up.
namespace city {
void RegisterOnFootState();
}
