#pragma once
// Shows the banner when the city game starts or a mini-game ends, and hides it while a
// mini-game runs.
#include "platform/scene/Component.h"

class AdsBanner : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void ShowBanner();
    void HidenBanner();
};
