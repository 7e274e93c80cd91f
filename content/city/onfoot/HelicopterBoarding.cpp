/*
 * Switches the player between walking and flying. Board and Land check their conditions and then
 * go through Fly, the one place that sets the flying flag and changes over the controls, the
 * sound, the walker, the camera and the orbit. Update asks the same conditions each frame to show
 * or hide the buttons.
 */
#include "content/city/onfoot/HelicopterBoarding.h"

#include <algorithm>

#include "content/kits/KitsLabModels.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/physics/Collider.h"
#include "platform/kits/helicopter/HelicopterRotor.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content::onfoot {

using namespace engine;

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.Get(); g && g->ActiveSelf() != on) g->SetActive(on);
}
}  // namespace

void HelicopterBoarding::Start() {
    // Saved before Fly(false), which writes walkDistance back into the orbit.
    if (OrbitCamera* o = orbit.Get()) walkDistance = o->distance;
    Fly(false);
}

float HelicopterBoarding::Altitude() const {
    const GameObject* h = helicopter.Get();
    if (!h) return 0.0f;
    // The first thing below that is not the helicopter itself, measured from its skids.
    const Vector3 from = h->transform()->Position();
    // The first hit that is not on the helicopter's own body decides, which relies on the hits
    // coming nearest first. With nothing below within 500 the height counts as 500.
    for (const RaycastHit& hit : Physics::RaycastAll(from, Vector3(0, -1, 0), 500.0f)) {
        const Rigidbody* body = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
        if (body && body->gameObject() == h) continue;
        return std::max(0.0f, hit.distance - kitslab::kHelicopterRestHeight);
    }
    return 500.0f;
}

bool HelicopterBoarding::CanBoard() const {
    const GameObject* p = player.Get();
    const GameObject* h = helicopter.Get();
    return !flying && p && h && p->ActiveInHierarchy() &&
           Vec3::Distance(p->transform()->Position(), h->transform()->Position()) <= boardDistance;
}

bool HelicopterBoarding::CanLand() const { return flying && Altitude() <= landAltitude; }

void HelicopterBoarding::Board() {
    if (CanBoard()) Fly(true);
}

void HelicopterBoarding::Land() {
    if (!CanLand()) return;
    GameObject* p = player.Get();
    const GameObject* h = helicopter.Get();
    // Out on the left, on whatever ground is there.
    Vector3 spot = h->transform()->Position() - h->transform()->Right() * 3.0f;
    RaycastHit hit;
    // The ray starts 3 above the spot, so ground a little higher than the spot is found too; with
    // no hit the spot stays level with the helicopter.
    if (Physics::Raycast(spot + Vector3(0, 3, 0), Vector3(0, -1, 0), hit, 20.0f)) spot = hit.point;
    // Moved before Fly(false) turns the walker on, or it would reappear where it boarded.
    p->transform()->SetPosition(spot);
    Fly(false);
}

void HelicopterBoarding::Fly(bool on) {
    flying = on;
    GameObject* h = helicopter.Get();
    if (h) {
        if (auto* control = h->GetComponent<HelicopterControl>()) control->SetEnabled(on);
        if (auto* rotor = h->GetComponent<HelicopterRotor>()) rotor->SetEnabled(on);
        if (auto* sound = h->GetComponent<AudioSource>()) {
            if (on) sound->Play();
            else sound->Stop();
        }
    }
    // The walker waits inside; the view and the probe go with the helicopter.
    Show(player, !on);
    Show(followCamera, on);
    if (OrbitCamera* o = orbit.Get()) {
        // Without a target the orbit keeps its old one, but the distance still changes.
        GameObject* target = on ? h : player.Get();
        if (target) o->SetTarget(target->transform());
        o->distance = on ? 14.0f : walkDistance;
    }
}

void HelicopterBoarding::Update() {
    Show(flyButton, CanBoard());
    Show(landButton, CanLand());
}

}  // namespace content::onfoot
