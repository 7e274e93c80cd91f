#pragma once
// A button that gives coins for a rewarded ad watched to the end.
#include "platform/scene/Component.h"

class AdsReward : public engine::Component {
public:
    int reward = 300;

    void ShowAds();
};
