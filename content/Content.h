#pragma once
// Registers every scene builder and template of the game, and the build order.
namespace content {

void RegisterAll();

}  // namespace content
