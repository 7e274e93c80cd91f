#pragma once
// Registers every scene builder and template of the game, the actions of its controls, and the
// build order.
namespace content {

void RegisterAll();
// Gives the engine the names of the game's save objects (SaveNames); RegisterAll does it too.
void RegisterSaveNames();

}  // namespace content
