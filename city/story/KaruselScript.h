#pragma once
// A seat on a fairground ride. Standing at its boarding point shows the ride button; the button
// boards (the player sits at the seat and rides with it, the ride's camera comes on and the ride
// starts moving) or, pressed again, puts the player down at the exit and stops the ride.
// FuncKaliso is the wheel, FuncKarusel1 the drop tower, where the player also sits strapped in.
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformRef.h"

class KaruselScript : public engine::Component {
public:
    static constexpr const char* kSitState = "Sitting";
    static constexpr const char* kStandState = "Grounded";

    int trgNumber = 0;
    engine::Ref<engine::GameObject> Mard;
    engine::TransformRef Target, AvartTarget;
    engine::Ref<engine::GameObject> Kaliso, Button, TimeLineMiacum, TimeLineHetMiacum, VirtCam, Trigger;

    bool state = true;  // true: nobody rides

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void FuncKaliso();
    void FuncKarusel1();

    bool Ridden() const { return !state; }
    // The ride this seat belongs to, or null; for the state and the trace.
    const engine::GameObject* Ride() const { return Kaliso.Get(); }

private:
    enum class RideKind { Wheel, Tower };
    void Toggle(RideKind kind);
    void Board(RideKind kind);
    void Leave(RideKind kind);
    void SwitchRide(RideKind kind, bool on);
    bool wasKinematic = false;
};
