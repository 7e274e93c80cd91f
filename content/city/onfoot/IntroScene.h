#pragma once
// "Startgame": the story intro on the bay by the town (GameStart1 with its volumes and the rowing
// gauge), and the small movers that make its steps visible.
namespace content::onfoot {
void RegisterIntroScene();
}
