/*
 * Decides which cars may cross a junction together by keeping, per graph node, a list of the
 * movements in progress with a user count for each. RequestJunction() adds a car to that list and
 * ReleaseJunction() takes it off again with the same pair of lanes; a request that was granted but
 * not released keeps blocking others. Both size the table through Fit() first, so node indices
 * from the graph can index it directly.
 */
#include "platform/kits/vehicles/RoadNetwork.h"

namespace engine {

namespace {
// The current network by handle: a destroyed one reads as none.
Ref<RoadNetwork>& CurrentRef() {
    static Ref<RoadNetwork> current;
    return current;
}
}  // namespace

RoadNetwork* RoadNetwork::Current() { return CurrentRef().Get(); }

// A graph without nodes is left unbuilt here; whoever fills it later must call Build() itself.
void RoadNetwork::Awake() {
    if (!graph.Built() && !graph.Nodes().empty()) graph.Build();
    Fit();
}

void RoadNetwork::OnEnable() { CurrentRef() = this; }

// Gives up the place only if this network still holds it, so switching off an older network leaves
// a newer one current.
void RoadNetwork::OnDisable() {
    if (CurrentRef().Get() == this) CurrentRef() = nullptr;
}

void RoadNetwork::Fit() {
    // The graph may be filled after the component woke, as builders and tests do.
    if (junctions.size() == graph.Nodes().size()) return;
    // A changed node count starts the table afresh, with no crossings held.
    junctions.assign(graph.Nodes().size(), {});
    for (Junction& j : junctions) j.movements.reserve(8);
}

RoadNetwork::Movement RoadNetwork::MovementOf(int laneIn, int laneOut) const {
    Movement m;
    const RoadGraph::Lane* in = graph.GetLane(laneIn);
    const RoadGraph::Lane* out = graph.GetLane(laneOut);
    if (!in || !out) return m;
    m.inRoad = in->road;
    m.outRoad = out->road;
    m.inDirection = in->direction;
    // A left turn bends anticlockwise seen from above: the cross product points down.
    const Vector3 turn = Vec3::Cross(in->direction, out->direction);
    // Driving along +z and leaving along -x gives y = -1, a left turn; leaving along +x gives +1.
    // The 0.3 limit is the sine of about 17 degrees, so a slighter bend counts as straight on.
    m.left = turn.y < -0.3f;
    return m;
}

bool RoadNetwork::Compatible(const Movement& a, const Movement& b) {
    if (a.inRoad == b.inRoad) return true;  // one behind the other
    // Below -0.9 means the two approaches are within about 26 degrees of head-on.
    const bool opposite = Vec3::Dot(a.inDirection, b.inDirection) < -0.9f;
    return opposite && !a.left && !b.left && a.outRoad != b.outRoad;
}

bool RoadNetwork::RequestJunction(int laneIn, int laneOut, float waitedSeconds) {
    Fit();
    const RoadGraph::Lane* in = graph.GetLane(laneIn);
    // No count is taken here, and ReleaseJunction() skips junctions of this size too, which keeps
    // the two in balance.
    if (!in || graph.Degree(in->toNode) < 3) return true;
    Junction& j = junctions[static_cast<std::size_t>(in->toNode)];
    const Movement want = MovementOf(laneIn, laneOut);
    bool clear = waitedSeconds >= maxWaitSeconds;
    if (!clear) {
        clear = true;
        for (const Movement& m : j.movements) clear = clear && Compatible(m, want);
    }
    if (!clear) return false;
    ++j.users;
    // Cars with the same entry and exit roads share one entry, whatever lanes they use.
    for (Movement& m : j.movements)
        if (m.inRoad == want.inRoad && m.outRoad == want.outRoad) {
            ++m.users;
            return true;
        }
    j.movements.push_back(want);
    j.movements.back().users = 1;
    return true;
}

void RoadNetwork::ReleaseJunction(int laneIn, int laneOut) {
    Fit();
    const RoadGraph::Lane* in = graph.GetLane(laneIn);
    const RoadGraph::Lane* out = graph.GetLane(laneOut);
    if (!in || !out || graph.Degree(in->toNode) < 3) return;
    Junction& j = junctions[static_cast<std::size_t>(in->toNode)];
    for (std::size_t i = 0; i < j.movements.size(); ++i) {
        Movement& m = j.movements[i];
        if (m.inRoad != in->road || m.outRoad != out->road) continue;
        // With two cars on a movement, the first release leaves one user and the movement goes on
        // blocking; the second removes it. The last entry is moved into the gap, which is fine
        // because order has no meaning here, but m must not be used afterwards.
        if (--m.users <= 0) {
            j.movements[i] = j.movements.back();
            j.movements.pop_back();
        }
        if (j.users > 0) --j.users;
        return;
    }
}

int RoadNetwork::JunctionUsers(int node) const {
    return node >= 0 && node < static_cast<int>(junctions.size()) ? junctions[static_cast<std::size_t>(node)].users : 0;
}

}  // namespace engine
