#pragma once
// The opening animation of a zone, found on the zone's own object: told when its zone starts at
// level start (to show it closed or opened) and when the zone is bought (to play the opening).
#include "hospital/core/zones/IZoneContent.h"
#include "platform/scene/Component.h"

namespace Tarvel {

class Zone;

class ZoneOpenAnimation : public engine::Component, public IZoneOpenAnimation {
public:
    Zone* zone = nullptr;

    void OnZoneInitialised(Zone* zone) override = 0;
    void OnZoneOpened() override = 0;
};

}  // namespace Tarvel
