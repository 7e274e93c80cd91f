#pragma once
// The road graph of a scene, for its traffic, pedestrians and population. It also keeps the
// junctions' right of way where three or more roads meet: cars may cross together when they come
// from the same road, or from opposite roads with neither turning left across the other; the
// rest wait at their stop line. A car that has waited too long goes anyway (its forward sensor
// still keeps it off whoever is in the way), so a car stuck inside a junction never locks the town.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/kits/vehicles/RoadGraph.h"
#include "platform/scene/Component.h"

namespace engine {

class RoadNetwork : public Component {
public:
    RoadGraph graph;  // editor: filled by the content; built when the network wakes if not yet
    float maxWaitSeconds = 10.0f;

    // The network last enabled in the world; null when none.
    static RoadNetwork* Current();

    // Asks to cross the junction at the end of `laneIn` onto `laneOut`; true when the car may go
    // on (then it releases it with the same lanes once through). Fewer than three roads: always free.
    bool RequestJunction(int laneIn, int laneOut, float waitedSeconds);
    void ReleaseJunction(int laneIn, int laneOut);
    // Cars now crossing the node (tests, debugging).
    int JunctionUsers(int node) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit();
    // A way through a junction that cars are taking now.
    struct Movement {
        int inRoad = -1, outRoad = -1;
        Vector3 inDirection{0.0f};
        bool left = false;  // turns left, across the oncoming lanes
        int users = 0;
    };
    struct Junction {
        std::vector<Movement> movements;
        int users = 0;
    };
    Movement MovementOf(int laneIn, int laneOut) const;
    static bool Compatible(const Movement& a, const Movement& b);
    std::vector<Junction> junctions;
};

}  // namespace engine
