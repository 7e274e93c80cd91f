/*
 * Feeds a car's controls each fixed step from the player, from traffic driving or from fixed
 * inputs, depending on the vehicle's status. In traffic it follows a lane, then a connector curve
 * through the junction, then the next lane, which is picked at random as soon as the current one
 * begins. Each step first measures progress from the car's real position, then steers for a point
 * ahead and takes the lowest of several speed limits. A junction is requested before it is entered
 * and must be released when the car is through, leaves its route or is disabled.
 */
#include "platform/kits/vehicles/AIVehicle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/kits/vehicles/CarController.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/kits/vehicles/Pedestrian.h"
#include "platform/kits/vehicles/RoadNetwork.h"
#include "platform/kits/vehicles/VehicleEntry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RaycastVehicle.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace engine {

namespace {

// Raw pointers, kept valid by OnEnable adding and OnDisable removing. Disabled vehicles are
// therefore not listed.
std::vector<AIVehicle*>& Registry() {
    static std::vector<AIVehicle*> all;
    return all;
}

Vector3 Flat(const Vector3& v) { return Vec3::Normalize(Vector3(v.x, 0.0f, v.z)); }

// How far ahead the car aims and looks, growing with speed.
float LookAhead(float speed) { return Mathf::Clamp(2.5f + 0.35f * std::fabs(speed), 4.0f, 10.0f); }

}  // namespace

const std::vector<AIVehicle*>& AIVehicle::All() { return Registry(); }

CarController* AIVehicle::Car() const { return car.Get(); }
VehicleEntry* AIVehicle::Driver() const { return driver.Get(); }

// One event shared by all vehicles. Handlers receive the vehicle and the status it had before.
Event<AIVehicle*, VehicleStatus>& AIVehicle::OnStatusChanged() {
    static Event<AIVehicle*, VehicleStatus> e;
    return e;
}

void AIVehicle::Awake() {
    car = GetComponent<CarController>();
    if (!car) Log::Warning("[Vehicle] \"" + Name() + "\" has an AIVehicle but no CarController");
    choices.reserve(8);
    // The first traffic car would otherwise grow the list in the middle of a drive.
    if (Registry().capacity() < 64) Registry().reserve(64);
}

void AIVehicle::Start() {
    // The front of the body, for the sensor, and the wheelbase, for steering along a curve.
    if (auto* box = GetComponent<BoxCollider>()) frontExtent = box->center.z + 0.5f * box->size.z;
    if (RaycastVehicle* v = car ? car->Vehicle() : nullptr; v && v->WheelCount() >= 2) {
        float front = -1e9f, rear = 1e9f;
        for (int i = 0; i < v->WheelCount(); ++i) {
            front = std::max(front, v->Wheel(i).connectionPoint.z);
            rear = std::min(rear, v->Wheel(i).connectionPoint.z);
        }
        // Wheels that share one z give no usable length, so the wheelbase keeps its earlier value.
        if (front > rear) wheelbase = front - rear;
    }
    // A lane given through StartOnLane before Start is kept.
    if (vehicleStatus == VehicleStatus::AI && lane < 0) StartOnNearestLane();
    // The starting status counts as applied, so it raises no change event.
    appliedStatus = vehicleStatus;
}

void AIVehicle::OnEnable() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void AIVehicle::OnDisable() {
    std::erase(Registry(), this);
    // Otherwise the junction would stay reserved by a car that no longer drives.
    ReleaseJunction();
    waited = 0.0f;
}

RoadNetwork* AIVehicle::Network() const { return network ? network : RoadNetwork::Current(); }

void AIVehicle::ReleaseJunction() {
    if (heldIn >= 0)
        if (RoadNetwork* net = Network()) net->ReleaseJunction(heldIn, heldOut);
    // Cleared even when there is no network to tell, so a second call does nothing.
    heldIn = heldOut = -1;
}

void AIVehicle::SetStatus(VehicleStatus status) {
    // Both fields are compared because other code may write vehicleStatus directly. FixedUpdate
    // then passes that same value in, and only appliedStatus shows that the change is still to be
    // handled.
    if (status == vehicleStatus && status == appliedStatus) return;
    const VehicleStatus previous = appliedStatus;
    vehicleStatus = status;
    appliedStatus = status;
    if (status == VehicleStatus::AI) {
        if (lane < 0) StartOnNearestLane();
    } else {
        LeaveRoute();
    }
    // Raised last, so handlers see the route already started or dropped.
    OnStatusChanged().Invoke(this, previous);
}

void AIVehicle::LeaveRoute() {
    ReleaseJunction();
    lane = nextLane = -1;
    inConnector = false;
    waited = 0.0f;
    blocked = false;
    targetSpeed = 0.0f;
}

bool AIVehicle::StartOnLane(int laneId, float distance) {
    RoadNetwork* net = Network();
    if (!net || !net->graph.GetLane(laneId)) {
        Log::Warning("[Vehicle] \"" + Name() + "\" has no lane " + std::to_string(laneId) + " to drive on");
        return false;
    }
    // Dropped only after the lane is known to exist, so a bad id leaves the current route alone.
    LeaveRoute();
    lane = laneId;
    along = Mathf::Clamp(distance, 0.0f, net->graph.GetLane(laneId)->length);
    ChooseNext(net->graph);
    return true;
}

bool AIVehicle::StartOnNearestLane(float maxDistance) {
    RoadNetwork* net = Network();
    if (!net) return false;
    int found = -1;
    float s = 0.0f;
    if (!net->graph.NearestLane(transform()->Position(), transform()->Forward(), maxDistance, found, s)) return false;
    return StartOnLane(found, s);
}

void AIVehicle::ChooseNext(const RoadGraph& graph) {
    graph.NextLanes(lane, choices);
    if (choices.empty()) {
        nextLane = -1;
        return;
    }
    // The upper bound is exclusive, so the result is a valid index. The curve is built right away
    // because its turn angle limits the speed long before the junction.
    nextLane = choices[static_cast<std::size_t>(Random::Range(0, static_cast<int>(choices.size())))];
    connector = graph.Connect(lane, nextLane);
}

// Blends from cruise to turnSpeed as the turn nears 90 degrees. With a cruise of 12 and a
// turnSpeed of 6, 45 degrees gives 9, and a near U-turn of 160 gives 3.6.
float AIVehicle::SpeedFor(float turnDegrees, float cruise) const {
    if (turnDegrees > 150.0f) return std::min(cruise, 0.6f * turnSpeed);
    return Mathf::Lerp(cruise, std::min(cruise, turnSpeed), turnDegrees / 90.0f);
}

void AIVehicle::UpdateProgress(const RoadGraph& graph, const Vector3& position) {
    if (!inConnector) {
        const RoadGraph::Lane& l = *graph.GetLane(lane);
        // Projecting the position onto the lane keeps progress right when the car is pushed or
        // slides.
        along = Vec3::Dot(position - l.start, l.direction);
        if (along < l.length - 0.05f) return;
        if (nextLane < 0) {
            along = std::min(along, l.length);
            return;  // a dead end with nowhere to go: it waits at the end
        }
        inConnector = true;
        connectorT = 0.0f;
    }
    // Through the junction: the nearest point of the curve, searched forward from the last one.
    float best = Vec3::SqrMagnitude(connector.PointAt(connectorT) - position);
    // Stops at the first sample that is farther away, so progress never runs backward and cannot
    // jump to a distant part of the curve. Fifty steps of 0.02 cover the whole curve.
    for (int i = 0; i < 50 && connectorT < 1.0f; ++i) {
        const float t = std::min(1.0f, connectorT + 0.02f);
        const float d = Vec3::SqrMagnitude(connector.PointAt(t) - position);
        if (d > best) break;
        best = d;
        connectorT = t;
    }
    const RoadGraph::Lane& next = *graph.GetLane(nextLane);
    // A car that cuts the corner may never come near the curve's end, so being past the next
    // lane's start also counts, but only late in the curve.
    if (connectorT >= 0.98f || (connectorT > 0.7f && Vec3::Dot(position - next.start, next.direction) > 0.0f)) {
        ReleaseJunction();
        waited = 0.0f;
        inConnector = false;
        lane = nextLane;
        along = std::max(0.0f, Vec3::Dot(position - next.start, next.direction));
        // Reads lane, so it has to follow the switch to the new one.
        ChooseNext(graph);
    }
}

// Walks the distance over the lane, the curve and the next lane in turn. With 3 metres left and an
// 8 metre curve, 5 lands a quarter of the way round the curve, and 13 lands 2 metres into the next
// lane. The curve takes a fraction from 0 to 1, lanes take metres.
Vector3 AIVehicle::RouteAhead(const RoadGraph& graph, float distance) const {
    const RoadGraph::Lane& l = *graph.GetLane(lane);
    if (!inConnector) {
        const float left = l.length - along;
        if (distance <= left) return l.PointAt(along + distance);
        distance -= left;
        // A dead end is extended in a straight line, so the aim point stays ahead and the wheels
        // stay straight.
        if (nextLane < 0) return l.end + l.direction * distance;
        if (distance <= connector.length) return connector.PointAt(distance / std::max(0.01f, connector.length));
        distance -= connector.length;
    } else {
        const float left = (1.0f - connectorT) * connector.length;
        if (distance <= left) return connector.PointAt(connectorT + distance / std::max(0.01f, connector.length));
        distance -= left;
    }
    // nextLane is valid here: a connector is entered only with one chosen, and the dead end has
    // returned above.
    const RoadGraph::Lane& next = *graph.GetLane(nextLane);
    return next.PointAt(std::min(distance, next.length));
}

float AIVehicle::SenseAhead(const Vector3& direction, float range) {
    // Returned unchanged when nothing is found, which DriveTraffic relies on to tell a clear road
    // from an obstacle.
    float nearest = range;
    Transform* t = transform();
    const Vector3 base = t->Position() + t->Up() * sensorHeight;
    // From inside the body, which the cast does not see, so a car pressed against the bumper counts.
    const float inside = std::max(0.0f, frontExtent - sensorRadius);
    const Vector3 origin = base + t->Forward() * inside;
    const float reach = frontExtent - inside;
    if (RaycastVehicle* v = car ? car->Vehicle() : nullptr) {
        RaycastHit hit;
        if (v->SphereCast(origin, sensorRadius, direction, range + reach, sensorMask, hit) && hit.collider) {
            // Only what moves stands in a lane; kerbs and walls are the road's business.
            const bool mover = hit.collider->attachedRigidbody() != nullptr ||
                               hit.collider->GetKind() == Collider::Kind::Controller;
            if (mover) nearest = std::min(nearest, std::max(0.0f, hit.distance - reach));
        }
    }
    const Vector3 front = t->Position() + t->Forward() * frontExtent;
    for (const Pedestrian* p : Pedestrian::All()) {
        const Vector3 rel = p->transform()->Position() - front;
        const float ahead = Vec3::Dot(Vector3(rel.x, 0.0f, rel.z), direction);
        // Someone up to half a metre behind the bumper line still counts, at distance 0. Anyone
        // beyond the nearest obstacle cannot change the result.
        if (ahead < -0.5f || ahead > nearest) continue;
        const Vector3 side = Vector3(rel.x, 0.0f, rel.z) - direction * ahead;
        if (Vec3::SqrMagnitude(side) <= pedestrianLaneWidth * pedestrianLaneWidth)
            nearest = std::min(nearest, std::max(0.0f, ahead - 0.5f));
    }
    return nearest;
}

void AIVehicle::DriveTraffic(RoadNetwork& net) {
    CarController* c = car.Get();
    const RoadGraph& graph = net.graph;
    Transform* t = transform();
    const Vector3 position = t->Position();
    // The lane id can also stop matching the graph, so it is looked up again on each step.
    if (lane < 0 || !graph.GetLane(lane)) {
        if (!StartOnNearestLane()) {
            c->SetInput(0.0f, 0.0f, 1.0f, false);
            return;
        }
    }
    // Must come first: the aim point and the speed limits below use the progress it stores.
    UpdateProgress(graph, position);
    // Knocked far off its route (a crash, a shove): find the road again.
    const RoadGraph::Lane* l = graph.GetLane(lane);
    // Skipped on a connector, where the curve leaves the lane by design. The search runs only when
    // the car is over 6 metres off; if it fails, the car brakes and tries again next step.
    if (!inConnector && std::fabs(graph.LateralOffset(lane, position)) > 6.0f && !StartOnNearestLane(12.0f)) {
        c->SetInput(0.0f, 0.0f, 1.0f, false);
        return;
    }
    // Looked up again because the search above may have changed the lane.
    l = graph.GetLane(lane);
    const float dt = Time::fixedDeltaTime;
    const float speed = c->ForwardSpeed();

    // Steer for a point ahead on the route, along the arc that reaches it.
    const float ahead = LookAhead(speed);
    const Vector3 aim = RouteAhead(graph, ahead);
    const Vector3 local = t->InverseTransformPoint(aim);
    // The arc through the aim point has curvature 2x / d². With a wheelbase of 2.6 and the aim 1
    // metre right and 6 ahead, d² is 37 and the angle about 8 degrees, a quarter of a 32 degree
    // lock. The floor of 1 stops a very close point from demanding extreme steering.
    const float reach2 = std::max(1.0f, local.x * local.x + local.z * local.z);
    const float angle = std::atan(wheelbase * 2.0f * local.x / reach2) * Mathf::Rad2Deg;
    const float steer = c->maxSteerAngle > 0.0f ? Mathf::Clamp(angle / c->maxSteerAngle, -1.0f, 1.0f) : 0.0f;

    // The speed it may have now: its cruise, the corner coming, its turn at a junction, the end
    // of a dead end, and whatever is in front.
    const RoadGraph::Lane* onward = nextLane >= 0 ? graph.GetLane(nextLane) : nullptr;
    const float cruise = cruiseFactor * (inConnector && onward ? onward->speedLimit : l->speedLimit);
    float target = cruise;
    if (inConnector) {
        target = SpeedFor(connector.turnDegrees, cruise);
    } else {
        const float toEnd = std::max(0.0f, l->length - along);
        // With no onward lane the corner speed is 0, so the same formula brings the car to a stop
        // at the dead end.
        const float corner = onward ? SpeedFor(connector.turnDegrees, cruise) : 0.0f;
        // The highest speed from which the car can still brake to the corner speed a metre before
        // the lane's end. With deceleration 4, corner 3 and 11 metres left, that is sqrt(9 + 80),
        // about 9.4.
        target = std::min(target, std::sqrt(corner * corner + 2.0f * deceleration * std::max(0.0f, toEnd - 1.0f)));
        // Braking distance plus 6 metres: at speed 10 and deceleration 4 that is 18.5. Asking only
        // this close keeps a distant car from holding the junction, yet leaves room to stop if
        // refused.
        const float approach = speed * speed / (2.0f * deceleration) + 6.0f;
        // Once held, the junction is not requested again from this lane.
        if (onward && heldIn != lane && toEnd < approach) {
            if (net.RequestJunction(lane, nextLane, waited)) {
                heldIn = lane;
                heldOut = nextLane;
                waited = 0.0f;
            } else {
                waited += dt;
                // Refused: plan to stop half a metre short of the end and ask again next step.
                target = std::min(target, std::sqrt(2.0f * deceleration * std::max(0.0f, toEnd - 0.5f)));
            }
        }
    }
    const Vector3 look = Flat(aim - (position + t->Forward() * frontExtent));
    // Looks as far as the car needs to stop, up to 40 metres.
    const float range = std::min(40.0f, speed * speed / (2.0f * deceleration) + stopGap + 6.0f);
    obstacleDistance = SenseAhead(look != Vector3(0.0f) ? look : Flat(t->Forward()), range);
    // Measured to the gap rather than the obstacle, so the permitted speed reaches 0 with stopGap
    // still between them.
    const float free = std::max(0.0f, obstacleDistance - stopGap);
    target = std::min(target, std::sqrt(2.0f * deceleration * free));
    // Needs both an obstacle in range and almost no permitted speed, so waiting for a junction on
    // a clear road is not reported as blocked.
    blocked = obstacleDistance < range && target < 0.5f;
    targetSpeed = target;

    float throttle = Mathf::Clamp((target - speed) * 0.6f, -1.0f, 1.0f);
    float brake = 0.0f;
    // Near zero the throttle formula would hover around a standstill or go negative; full brake
    // holds the car instead.
    if (target < 0.3f) {
        throttle = 0.0f;
        brake = 1.0f;
    }
    c->SetInput(throttle, steer, brake, false);
}

void AIVehicle::FixedUpdate() {
    CarController* c = car.Get();
    if (!c) return;
    if (vehicleStatus != appliedStatus) SetStatus(vehicleStatus);  // set as a field by other code
    switch (vehicleStatus) {
        case VehicleStatus::Player: {
            if (const VehicleEntry* d = driver.Get(); d && d->IsStoppingToGetOut()) {
                c->SetInput(0.0f, 0.0f, 1.0f, false);  // braking so the driver can get out
                break;
            }
            const Vector2 move = GameControl::MoveInput();
            // The vertical axis drives and the horizontal one steers.
            c->SetInput(move.y, move.x, 0.0f, GameControl::HandbrakeHeld());
            break;
        }
        case VehicleStatus::AI:
            if (RoadNetwork* net = Network()) DriveTraffic(*net);
            else c->SetInput(0.0f, 0.0f, 1.0f, false);
            break;
        case VehicleStatus::EmptyOn:
            // No brake at all, so the car is left to roll.
            c->SetInput(0.0f, 0.0f, 0.0f, false);
            break;
        case VehicleStatus::EmptyOff:
            c->SetInput(0.0f, 0.0f, 1.0f, true);
            break;
    }
}

void AIVehicle::DestroyVehicle(float delay) {
    if (delay > 0.0f) {
        // The method is named by string, so renaming it means changing this too. A delay of zero
        // or less acts at once.
        Invoke("DestroyVehicleNow", delay);
        return;
    }
    DestroyVehicleNow();
}

void AIVehicle::DestroyVehicleNow() {
    // The driver gets out first, while the vehicle still exists.
    if (VehicleEntry* d = driver.Get()) d->ExitVehicle(true);
    Destroy(gameObject());
}

}  // namespace engine
