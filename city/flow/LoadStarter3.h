#pragma once
// The metro's hub loader ("DepiMetro"): "Metro", and with `active` also "Init" after it (the
// loading screen takes the second request once the first is in).
#include "city/flow/HubLoader.h"

class LoadStarter3 : public HubLoader {
public:
    bool active = false;

    void Start() override;
};
