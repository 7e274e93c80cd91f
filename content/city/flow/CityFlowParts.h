#pragma once
// What the flow puts into "City" and "City Night": the device tier (which sets the limits of the
// population controller the city's traffic brings),
// the return placement, the city intro (once), the periodic interstitial, the HUD's wallet and
// money button, the banner's start, the cross-promotion by the hospital, the fade, and the
// building entrances with their triggers.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace content::flow {

struct CityDoor {
    std::string level;  // the hub the entrance leads to
    int city = 0;       // the city variant given to the return point
    engine::Vector3 at; // the door's foot, on the pavement
    float yaw = 0.0f;   // the way the door faces (degrees about y; 0 faces -z)
    std::string sign;   // the name over the door
    unsigned color = 0xFFFFFF;
};

struct CityFlowAnchors {
    engine::Vector3 hospitalDoor;  // the cross-promotion's prompt stands in front of it
    std::vector<CityDoor> doors;
};

// The four entrances of the parfume shop, the pub, the gym and the club, at the given feet.
std::vector<CityDoor> EntranceDoors(const engine::Vector3& parfume, const engine::Vector3& pub,
                                    const engine::Vector3& gym, const engine::Vector3& club, float yaw = 0.0f);
void BuildCityFlowParts(const CityFlowAnchors& anchors);

}  // namespace content::flow
