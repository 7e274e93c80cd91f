#pragma once
// A hub's loader: "Home" when `active` is false, "Gymn" when true.
#include "city/flow/HubLoader.h"

class LoadStarter : public HubLoader {
public:
    bool active = false;

    void Start() override;
};
