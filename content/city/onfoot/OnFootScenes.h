#pragma once
// Registers the on-foot scenes ("Startgame") with the scene registry.
namespace content::onfoot {
void RegisterOnFootScenes();
}
