#pragma once
// A secretary's desk in a zone that hires nurses: its floor marker opens the secretary's window for
// this zone, with the zone's nurses to hire and the hospital's upgrades to buy.
#include "hospital/core/zones/IZoneContent.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace Tarvel {

class SecretaryInteractionZone;
class UISecretaryWindow;

class SecretaryBehaviour : public engine::Component, public IZoneContent {
public:
    engine::Ref<SecretaryInteractionZone> secretaryInteractionZone;  // editor

    // Called by the zone when its content starts.
    void Initialise(Zone* zone) override;
    // The marker filled: the window shows this zone's nurses.
    void OnSecretaryZoneActivated();

    Tarvel::Zone* Zone() const;
    SecretaryInteractionZone* InteractionZone() const { return secretaryInteractionZone.Get(); }

private:
    engine::Ref<engine::Component> zone;
    engine::Ref<engine::Component> secretaryWindow;
};

}  // namespace Tarvel
