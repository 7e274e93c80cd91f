#pragma once
// The roads traffic drives on and the pavements people walk on, as data: nodes (junctions, bends
// and ends) joined by straight roads, each with its lanes, lane width, speed limit and pavement
// width. Traffic keeps to the right: a road's forward lanes run from its first node to its second
// on the right of its centre line. Build() turns the roads into lanes trimmed at the junctions,
// the lanes' connections through each junction, and points along the pavements. Plain C++, no
// scene objects: a city fills it from its own layout; tests and demos from a small grid.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class RoadGraph {
public:
    struct Node {
        Vector3 position{0.0f};
        float radius = 0.0f;  // after Build: where the lanes stop short of the node
    };
    struct Road {
        int from = -1, to = -1;
        int lanesForward = 1;   // from -> to
        int lanesBackward = 1;  // to -> from
        float laneWidth = 3.5f;
        float speedLimit = 13.9f;    // m/s (50 km/h)
        float pavementWidth = 3.0f;  // on each side; 0 for none
        float HalfWidth() const { return 0.5f * laneWidth * static_cast<float>(lanesForward + lanesBackward); }
    };
    // One lane of one road in one direction, trimmed at both junctions.
    struct Lane {
        int road = -1;
        bool forward = true;  // along the road's from -> to
        int index = 0;        // 0 next to the centre line
        int fromNode = -1, toNode = -1;
        Vector3 start{0.0f}, end{0.0f};
        Vector3 direction{0.0f, 0.0f, 1.0f};
        float length = 0.0f;
        float speedLimit = 0.0f;
        Vector3 PointAt(float along) const { return start + direction * along; }
    };

    int AddNode(const Vector3& position);
    // -1 (logged) for nodes that do not exist, a road from a node to itself or a road without lanes.
    int AddRoad(int from, int to, int lanesForward = 1, int lanesBackward = 1, float laneWidth = 3.5f,
                float speedLimit = 13.9f, float pavementWidth = 3.0f);
    void Clear();

    // Lanes, junction sizes, connections and pavement points from the nodes and roads; call it
    // after the last change (it is safe to call again).
    void Build(float pavementSpacing = 8.0f);
    bool Built() const { return built; }

    const std::vector<Node>& Nodes() const { return nodes; }
    const std::vector<Road>& Roads() const { return roads; }
    const std::vector<Lane>& Lanes() const { return lanes; }
    const Lane* GetLane(int lane) const;
    // Lanes that start at the node (leave it).
    const std::vector<int>& LanesOut(int node) const;
    // Roads meeting at the node.
    int Degree(int node) const;

    // Where a car may go on from the end of a lane: the lanes out of its end node other than back
    // along its own road (which is allowed only at a dead end), keeping the lane index where it can.
    void NextLanes(int lane, std::vector<int>& out) const;

    // The path through a junction from the end of one lane to the start of the next: a cubic
    // curve leaving and arriving along the lanes.
    struct Connector {
        Vector3 p0{0.0f}, p1{0.0f}, p2{0.0f}, p3{0.0f};
        float length = 0.0f;
        float turnDegrees = 0.0f;  // 0 straight on, 90 a corner, 180 turning back
        Vector3 PointAt(float t) const;
        Vector3 TangentAt(float t) const;
    };
    Connector Connect(int laneIn, int laneOut) const;

    // The lane nearest to p that runs roughly along `heading` (any lane when heading is zero),
    // within maxDistance of its centre line; false when there is none.
    bool NearestLane(const Vector3& p, const Vector3& heading, float maxDistance, int& lane, float& along) const;
    // Signed distance of p from the lane's centre line, positive to its right.
    float LateralOffset(int lane, const Vector3& p) const;

    // Points along the middle of every pavement, clear of the junctions.
    const std::vector<Vector3>& PavementPoints() const { return pavement; }

    // The right of a horizontal direction in the game's axes (y up, z forward, x right).
    static Vector3 RightOf(const Vector3& direction) { return {direction.z, 0.0f, -direction.x}; }

private:
    std::vector<Node> nodes;
    std::vector<Road> roads;
    std::vector<Lane> lanes;
    std::vector<std::vector<int>> lanesOut;
    std::vector<std::vector<int>> roadsAt;
    std::vector<Vector3> pavement;
    bool built = false;
};

}  // namespace engine
