#pragma once
// Stands in for the traffic and pedestrian population controller until the driving kit's own
// takes its place: the object tagged "AIContoller" with the two limits the device tier sets.
#include "platform/scene/Component.h"

class PopulationLimits : public engine::Component {
public:
    static constexpr const char* kTag = "AIContoller";

    int maxVehicles = 4;
    int maxPedestrians = 5;
};
