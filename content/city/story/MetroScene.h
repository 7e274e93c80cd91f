#pragma once
// "Metro": the station under the town. A platform along the track, the train that pulls in from
// the tunnel when the player walks up to the edge and leaves through it with the player aboard
// (the tunnel's lights rushing past on both sides for the ride), the station's name board that
// reads the other line's station on arrival, and the way back up to the street.
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace content::story {

void RegisterMetroScene();

// The train's own motion, by its animator's state: in from the tunnel on "MetroGalGnal", rocking
// on "Gnal" (the ride), standing in the tunnel before it is first called. Its roof is taken off
// while someone rides inside, so the camera sees them.
class TrainMotion : public engine::Component {
public:
    float tunnelX = -70.0f;  // where it waits, out of sight
    float platformX = 0.0f;
    engine::Ref<engine::GameObject> doorGuard;  // the platform edge's rail at the door
    void LateUpdate() override;

private:
    bool wasArriving = false;
    bool wasLeaving = false;
    float arriveFrom = -70.0f;
};

// The tunnel round the train while it runs: walls with lights that stream past, over the
// platform too, shown only while the tunnel's animator plays "TunnelTextureAnim".
class TunnelSleeve : public engine::Component {
public:
    float speed = 24.0f;   // metres a second the lights pass at
    float spacing = 4.0f;  // between lights
    void LateUpdate() override;
};

// The name on the station's board: where the player is, and after a ride where they arrived.
class StationBoard : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::GameObject> train;
    // The station a rider of the return point's city variant arrives at ("UPPER TOWN" for 1,
    // "OLD TOWN" for 2), and the one they set off from.
    static const char* ArrivalFor(int city);
    static const char* DepartureFor(int city);
    void Start() override;
    void LateUpdate() override;

private:
    bool arrived = false;
    bool rode = false;
};

}  // namespace content::story
