#pragma once
// The city's static event hub: the wallet, garage, clothes, panels, banner, review prompt,
// graphics settings and the shooter notify one another through it. Subscribers add themselves
// when enabled and remove themselves when disabled; raising an event nobody listens to does nothing.
#include "platform/core/Event.h"

class GlobalEvent {
public:
    GlobalEvent() = delete;

    static inline engine::Event<> updateWallet;
    static inline engine::Event<> updateGraphic;
    static inline engine::Event<> selectCar;
    static inline engine::Event<> startNewGame;
    static inline engine::Event<> startMiniGame;
    static inline engine::Event<> endMiniGame;
    static inline engine::Event<> startVideo;
    static inline engine::Event<> endVideo;
    static inline engine::Event<> rate;
    static inline engine::Event<> startGame;
    static inline engine::Event<int> updateClothes;  // the clothes slot that changed
    static inline engine::Event<bool> openSetting;   // the new open state
    static inline engine::Event<bool> openMap;
    static inline engine::Event<bool> openGarage;
    static inline engine::Event<bool> openClothes;

    // Drops every subscription: a fresh run (or test) starts with an empty hub.
    static void ClearAll();
};
