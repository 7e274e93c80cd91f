/*
 * Raises one spin share up to 1 and turns both rotors by it, scaled by frame time; disabling
 * resets the share, so the next start spins up from rest.
 */
#include "platform/kits/helicopter/HelicopterRotor.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace engine {

void HelicopterRotor::Update() {
    spin = Mathf::MoveTowards(spin, 1.0f, spinUpTime > 0.0f ? Time::deltaTime / spinUpTime : 1.0f);
    if (GameObject* rotor = mainRotor.Get())
        rotor->transform()->Rotate(Vector3(0.0f, mainRotorSpeed * spin * Time::deltaTime, 0.0f));
    if (GameObject* rotor = tailRotor.Get())
        rotor->transform()->Rotate(Vector3(tailRotorSpeed * spin * Time::deltaTime, 0.0f, 0.0f));
}

}  // namespace engine
