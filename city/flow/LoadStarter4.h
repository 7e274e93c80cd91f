#pragma once
// A hub's loader: "Club2" when `active` is false, "Pub" when true.
#include "city/flow/HubLoader.h"

class LoadStarter4 : public HubLoader {
public:
    bool active = false;

    void Start() override;
};
