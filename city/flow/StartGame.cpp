/*
 * Raises the city's start event as soon as its object awakes.
 */
#include "city/flow/StartGame.h"

#include "city/core/GlobalEvent.h"

void StartGame::Awake() {
    GlobalEvent::startGame.Invoke();
}
