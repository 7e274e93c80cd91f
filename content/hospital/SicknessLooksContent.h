#pragma once
// The sickness looks that sicknesses.json names: dirt and infection (a coat and particles), their
// hat variants, the ice block that freezes a feverish cat, and the cure effect of each sickness.
// The pieces fit themselves to the size of whichever cat wears them.

namespace content {

void RegisterSicknessLooks();

}  // namespace content
