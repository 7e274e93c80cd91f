#pragma once
// Every action of the binding table that the game and its kits read, defined at start-up so that
// the controls page lists them all and their saved changes are read before any scene needs them.
namespace content {

void DefineGameControls();

}  // namespace content
