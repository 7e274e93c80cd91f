#pragma once
// The city's hub loader ("Depi City"): notes that the city is not entered by day, then asks for
// "City".
#include "city/flow/HubLoader.h"

class LoadStarter1 : public HubLoader {
public:
    void Start() override;
};
