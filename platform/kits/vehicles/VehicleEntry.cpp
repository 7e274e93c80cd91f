/*
 * Moves the player between walking and driving. Update() turns the enter/exit request into
 * EnterVehicle() on the nearest suitable car, or ExitVehicle() when already seated. The vehicle
 * handle is the state the rest hangs on: it is set on entry, cleared on exit, and IsDriving()
 * reads it. Rest() switches the walker's components off for the drive and back on after it, and
 * FreeSpot() looks for ground to stand on. An exit asked for at speed stays pending in
 * stoppingToGetOut, and Update() completes it when the car is slow enough.
 */
#include "platform/kits/vehicles/VehicleEntry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/CarController.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {

// The car's body as a box in its own space: its box collider, or a common car's size.
void BodyBox(const AIVehicle& car, Vector3& centre, Vector3& half) {
    if (const auto* box = car.GetComponent<BoxCollider>()) {
        centre = box->center;
        half = box->size * 0.5f;
        return;
    }
    centre = {0.0f, 0.8f, 0.0f};
    half = {0.9f, 0.7f, 2.2f};
}

// Horizontal distance in the car's own space from its box, zero inside it. With the default box, a
// point 3.4 to the side and 2.0 ahead is 3.4 - 0.9 = 2.5 away, as 2.0 lies within the half length
// of 2.2.
float DistanceToBody(const AIVehicle& car, const Vector3& p) {
    Vector3 centre, half;
    BodyBox(car, centre, half);
    const Vector3 local = car.transform()->InverseTransformPoint(p) - centre;
    const Vector3 outside = glm::max(glm::abs(local) - half, Vector3(0.0f));
    // Height does not count: a player on a kerb beside the car is beside it.
    return std::sqrt(outside.x * outside.x + outside.z * outside.z);
}

}  // namespace

Event<VehicleEntry*, AIVehicle*>& VehicleEntry::OnEnteredVehicle() {
    static Event<VehicleEntry*, AIVehicle*> e;
    return e;
}

Event<VehicleEntry*, AIVehicle*>& VehicleEntry::OnExitedVehicle() {
    static Event<VehicleEntry*, AIVehicle*> e;
    return e;
}

AIVehicle* VehicleEntry::Vehicle() const { return vehicle.Get(); }

AIVehicle* VehicleEntry::NearestVehicle() const {
    AIVehicle* best = nullptr;
    // Starts at the reach, so one comparison both rejects cars too far away and keeps the closest
    // so far.
    float bestDistance = enterDistance;
    const Vector3 p = transform()->Position();
    for (AIVehicle* car : AIVehicle::All()) {
        if (car->Driver() || car->vehicleStatus == VehicleStatus::Player) continue;
        if (car->vehicleStatus == VehicleStatus::AI && !takeTraffic) continue;
        if (const CarController* c = car->Car(); c && std::fabs(c->ForwardSpeed()) > maxEnterSpeed) continue;
        const float d = DistanceToBody(*car, p);
        if (d <= bestDistance) {
            bestDistance = d;
            best = car;
        }
    }
    return best;
}

// Resting records what it switches off; waking goes through that record, skipping components
// destroyed during the drive.
void VehicleEntry::Rest(bool resting) {
    if (!resting) {
        for (auto& r : rested)
            if (Component* c = r.Get()) c->SetEnabled(true);
        rested.clear();
        return;
    }
    rested.clear();
    auto rest = [&](Component* c) {
        // What was already off is not recorded, so it stays off after the drive; this also keeps a
        // component found twice from being listed twice. This component itself must stay on, since
        // its Update() handles getting out.
        if (!c || c == this || !c->Enabled()) return;
        c->SetEnabled(false);
        rested.emplace_back(c);
    };
    // Colliders, bodies, agents and renderers of the walker and everything it carries.
    for (Collider* c : GetComponentsInChildren<Collider>(true)) rest(c);
    for (Rigidbody* b : GetComponentsInChildren<Rigidbody>(true)) rest(b);
    for (NavMeshAgent* a : GetComponentsInChildren<NavMeshAgent>(true)) rest(a);
    for (Renderer* r : GetComponentsInChildren<Renderer>(true)) rest(r);
    for (Component* c : disableWhileDriving) rest(c);
}

// Reach, speed and takeTraffic are checked by NearestVehicle(), not here, so a direct call can
// seat the player in any car without a driver.
bool VehicleEntry::EnterVehicle(AIVehicle* car) {
    if (!car || IsDriving() || car->Driver() || car->vehicleStatus == VehicleStatus::Player) return false;
    // Rested before the move, so the walker's colliders are off by the time it sits inside the
    // car's body.
    Rest(true);
    Transform* parent = transform()->Parent();
    hadParent = parent != nullptr;
    previousParent = parent ? parent->gameObject() : nullptr;
    Transform* seat = car->seat ? car->seat : car->transform();
    transform()->SetParent(seat, true);
    transform()->SetLocalPosition(Vec3::zero);
    transform()->SetLocalRotation(Quat::identity);
    vehicle = car;
    stoppingToGetOut = false;
    car->driver = this;
    car->SetStatus(VehicleStatus::Player);
    GameControl::driving = true;
    OnEnteredVehicle().Invoke(this, car);
    return true;
}

// Tries each place in turn and takes the first with level enough, unobstructed ground; spot is
// written only on success. With the default box, side is 0.9 + 0.8 = 1.7 and end is 2.2 + 1.0 =
// 3.2.
bool VehicleEntry::FreeSpot(const AIVehicle& car, Vector3& spot) const {
    Vector3 centre, half;
    BodyBox(car, centre, half);
    const Transform* t = car.transform();
    const float side = half.x + 0.8f, end = half.z + 1.0f;
    // The driver's side first (traffic keeps right, so the driver sits on the left), then the
    // other side, behind and in front.
    const Vector3 candidates[] = {
        {-side, 0.0f, centre.z + 0.3f}, {-side, 0.0f, centre.z - 0.9f}, {side, 0.0f, centre.z + 0.3f},
        {side, 0.0f, centre.z - 0.9f},  {0.0f, 0.0f, centre.z - end},   {0.0f, 0.0f, centre.z + end},
    };
    const float baseY = t->Position().y;
    for (const Vector3& c : candidates) {
        const Vector3 p = t->TransformPoint(c);
        RaycastHit ground;
        // The ray runs from 2.5 above the car's origin to 3.5 below it; ground more than 1.5
        // higher or lower is then refused, such as a wall top or a drop.
        const Vector3 from(p.x, baseY + 2.5f, p.z);
        if (!Physics::Raycast(from, Vec3::down, ground, 6.0f)) continue;
        // The ray came down on the car itself.
        if (ground.collider && ground.collider->attachedRigidbody() == car.GetComponent<Rigidbody>()) continue;
        if (std::fabs(ground.point.y - baseY) > 1.5f) continue;
        // Room to stand: nothing solid from the knees to above the head.
        if (!Physics::OverlapSphere(ground.point + Vec3::up * 0.75f, 0.4f).empty()) continue;
        if (!Physics::OverlapSphere(ground.point + Vec3::up * 1.45f, 0.4f).empty()) continue;
        spot = ground.point;
        return true;
    }
    return false;
}

bool VehicleEntry::ExitVehicle(bool force) {
    AIVehicle* car = vehicle.Get();
    if (!car) return false;
    if (const CarController* c = car->Car(); !force && c && std::fabs(c->ForwardSpeed()) > maxExitSpeed) {
        stoppingToGetOut = true;
        return false;
    }
    Vector3 spot;
    if (!FreeSpot(*car, spot)) {
        if (!force) {
            // Drops the pending exit, or Update() would search again every frame.
            stoppingToGetOut = false;
            Log::Info("[Vehicle] no free ground beside \"" + car->Name() + "\": staying in");
            return false;
        }
        Vector3 centre, half;
        BodyBox(*car, centre, half);
        // Just above the top of the box: 0.8 + 0.7 + 0.05 = 1.55 over the car's origin with the
        // default size.
        spot = car->transform()->TransformPoint(centre + Vector3(0.0f, half.y + 0.05f, 0.0f));
    }
    GameObject* parent = previousParent.Get();
    // A former parent destroyed during the drive reads as null, and the player then goes to the
    // top level.
    transform()->SetParent(hadParent && parent ? parent->transform() : nullptr, true);
    // Only the car's heading is kept, so the player stands upright even if the car is tilted.
    const float yaw = car->transform()->EulerAngles().y;
    transform()->SetPositionAndRotation(spot, Quat::Euler(0.0f, yaw, 0.0f));
    // Woken after the move, so the colliders come back at the new spot and not inside the car.
    Rest(false);
    if (auto* body = GetComponent<Rigidbody>()) {
        body->SetVelocity(Vec3::zero);
        body->SetAngularVelocity(Vec3::zero);
    }
    car->driver = nullptr;
    vehicle = nullptr;
    stoppingToGetOut = false;
    // A status changed by something else during the drive is left as it is.
    if (car->vehicleStatus == VehicleStatus::Player) car->SetStatus(VehicleStatus::EmptyOn);
    GameControl::driving = false;
    // Sent last, so listeners already find the player out and the car without a driver.
    OnExitedVehicle().Invoke(this, car);
    return true;
}

void VehicleEntry::Update() {
    if (stoppingToGetOut && IsDriving()) {
        // A car without a controller has no speed to wait for, so the exit goes ahead at once.
        if (const CarController* c = Vehicle()->Car(); !c || std::fabs(c->ForwardSpeed()) <= maxExitSpeed) ExitVehicle();
    }
    if (!GameControl::TakeEnterExit()) return;
    if (IsDriving()) {
        if (stoppingToGetOut) stoppingToGetOut = false;  // asked again: changed their mind
        else ExitVehicle();
    } else if (AIVehicle* car = NearestVehicle()) {
        EnterVehicle(car);
    }
}

// Destroyed while seated: the car is freed and the shared driving flag cleared, but no exit event
// is sent.
void VehicleEntry::OnDestroy() {
    if (AIVehicle* car = vehicle.Get()) {
        car->driver = nullptr;
        GameControl::driving = false;
    }
}

}  // namespace engine
