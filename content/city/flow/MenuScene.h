#pragma once
// "Menu": the main menu over the seaside town, by day and by night on alternate visits.
namespace content::flow {
void RegisterMenuScene();
}
