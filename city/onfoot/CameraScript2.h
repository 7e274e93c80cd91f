#pragma once
// The second helicopter's follow camera: CameraScript1 for the helicopter tagged "Player2".
#include "city/onfoot/CameraScript1.h"

class CameraScript2 : public CameraScript1 {
public:
    const char* DroneTag() const override { return "Player2"; }
};
