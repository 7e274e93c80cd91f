#pragma once
// The road graph of a scene, for its traffic, pedestrians and population. It also keeps the
// junctions' right of way: cars from one road at a time cross a junction where three or more
// roads meet; the others wait at their stop line. A car that has waited too long goes anyway
// (its forward sensor still keeps it off whoever is in the way), so a car stuck inside a junction
// never locks the town.
#include <vector>

#include "platform/core/Handle.h"
#include "platform/kits/vehicles/RoadGraph.h"
#include "platform/scene/Component.h"

namespace engine {

class RoadNetwork : public Component {
public:
    RoadGraph graph;  // editor: filled by the content; built when the network wakes if not yet
    float maxWaitSeconds = 6.0f;

    // The network last enabled in the world; null when none.
    static RoadNetwork* Current();

    // Asks to cross `node` coming from `road`; true when the car may go on. Junctions of fewer than
    // three roads are always free.
    bool RequestJunction(int node, int road, float waitedSeconds);
    void ReleaseJunction(int node);
    // Cars now crossing the node (tests, debugging).
    int JunctionUsers(int node) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit();
    struct Junction {
        int road = -1;
        int users = 0;
    };
    std::vector<Junction> junctions;
};

}  // namespace engine
