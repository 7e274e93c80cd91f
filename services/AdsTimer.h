#pragma once
// Asks for an interstitial every `timer` seconds of game time; the clock stands still while an
// ad freezes the game and starts again once the ad has closed.
#include "platform/scene/Component.h"

class AdsTimer : public engine::Component {
public:
    ENGINE_METHODS(AdsTimer, {"AdsTime", &AdsTimer::AdsTime})

    int timer = 50;  // seconds

    void Start() override;
    void AdsTime();
};
