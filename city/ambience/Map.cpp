/*
 * Sets the two panels and the mover first and raises openMap last, so listeners find the panels
 * already switched. A missing reference is skipped and the event still goes out.
 */
#include "city/ambience/Map.h"

#include "city/core/GlobalEvent.h"
#include "platform/scene/GameObject.h"

void Map::Open(bool active) {
    if (engine::GameObject* panel = mapPanel.Get()) panel->SetActive(active);
    if (engine::Component* mover = moveMap.Get()) mover->SetEnabled(active);
    if (engine::GameObject* game = gamePanel.Get()) game->SetActive(!active);
    GlobalEvent::openMap.Invoke(active);
}
