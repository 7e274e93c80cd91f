/*
 * Reacts when the player reaches a place, with trigerNumber choosing the reaction. Numbers 1 to 3
 * play a sound and show that route's button until the player leaves; kCoin pays into the Wallet
 * and removes the object. The ButtonGo methods show the matching group of points.
 */
#include "city/vehicles/Point.h"

#include "city/core/Wallet.h"
#include "platform/audio/AudioSource.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {
// The player on foot or the player's car: traffic running over a coin pays nobody and takes
// nothing, and shows no route button.
bool Counts(const Collider* other) {
    if (!other) return false;
    if (other->CompareTag("dambul")) return true;
    if (!other->CompareTag("Vehicle")) return false;
    const auto* vehicle = other->gameObject()->GetComponent<AIVehicle>();
    if (!vehicle) vehicle = other->GetComponentInParent<AIVehicle>();
    // A "Vehicle" with no AIVehicle on itself or its parents counts too; one that has it must have
    // Player status.
    return !vehicle || vehicle->vehicleStatus == VehicleStatus::Player;
}
void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// Gives null for a number outside 1 to 3, which Show ignores.
GameObject* Point::Button() const {
    switch (trigerNumber) {
        case 1: return Buttongo1;
        case 2: return Buttongo2;
        case 3: return Buttongo3;
        default: return nullptr;
    }
}

void Point::OnTriggerEnter(Collider* other) {
    if (!Counts(other)) return;
    if (trigerNumber >= 1 && trigerNumber <= 3) {
        if (sound) sound->Play();
        Show(Button(), true);
    } else if (trigerNumber == kCoin && !taken) {
        // Set before paying, so a second collider entering before the coin is gone is not paid
        // again.
        taken = true;
        Wallet::AddCoint(kCoinValue);
        Destroy(gameObject());
    }
}

void Point::OnTriggerExit(Collider* other) {
    if (Counts(other) && trigerNumber >= 1 && trigerNumber <= 3) Show(Button(), false);
}

void Point::ButtonGo1() { Show(pointGroup1, true); }
void Point::ButtonGo2() { Show(pointGroup2, true); }
void Point::ButtonGo3() { Show(pointGroup3, true); }
