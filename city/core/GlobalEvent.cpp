/*
 * Empties the hub in groups by argument type, because one pointer array cannot mix events that
 * carry different arguments.
 */
#include "city/core/GlobalEvent.h"

void GlobalEvent::ClearAll() {
    for (engine::Event<>* e : {&updateWallet, &updateGraphic, &selectCar, &startNewGame, &startMiniGame,
                               &endMiniGame, &startVideo, &endVideo, &rate, &startGame}) {
        e->Clear();
    }
    updateClothes.Clear();
    for (engine::Event<bool>* e : {&openSetting, &openMap, &openGarage, &openClothes}) {
        e->Clear();
    }
}
