/*
 * Connects a zone's desk marker to the shared secretary window. Initialise remembers the zone and
 * gives the marker a way back here; when the marker fills, OnSecretaryZoneActivated loads that
 * zone's nurses into the window and shows it.
 */
#include "hospital/actors/secretary/SecretaryBehaviour.h"

#include "hospital/actors/secretary/SecretaryInteractionZone.h"
#include "hospital/actors/secretary/UISecretaryWindow.h"
#include "hospital/core/ui/UIController.h"
#include "hospital/core/zones/Zone.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Tarvel {

void SecretaryBehaviour::Initialise(Tarvel::Zone* owner) {
    zone = owner;
    if (secretaryInteractionZone) {
        secretaryInteractionZone->Initialise(this);
    }
    secretaryWindow = UIController::GetPage<UISecretaryWindow>();
}

Tarvel::Zone* SecretaryBehaviour::Zone() const {
    return dynamic_cast<Tarvel::Zone*>(zone.Get());
}

void SecretaryBehaviour::OnSecretaryZoneActivated() {
    auto* window = dynamic_cast<UISecretaryWindow*>(secretaryWindow.Get());
    if (!window) {
        // Looked up again: the pages may have been set up after the zone started.
        window = UIController::GetPage<UISecretaryWindow>();
        secretaryWindow = window;
    }
    Tarvel::Zone* owner = Zone();
    if (!window || !owner) {
        engine::Log::Warning("[Secretary]: " + gameObject()->Name() +
                             " has no secretary window to open; nothing happens.");
        return;
    }
    // The window serves several desks, so its rows are rebuilt for this zone first; showing it
    // starts from the rows it then holds.
    window->ApplyNurseSettings(owner);
    UIController::ShowPage(window);
}

}  // namespace Tarvel
