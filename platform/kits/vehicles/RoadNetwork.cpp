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

void RoadNetwork::Awake() {
    if (!graph.Built() && !graph.Nodes().empty()) graph.Build();
    Fit();
}

void RoadNetwork::OnEnable() { CurrentRef() = this; }

void RoadNetwork::OnDisable() {
    if (CurrentRef().Get() == this) CurrentRef() = nullptr;
}

void RoadNetwork::Fit() {
    // The graph may be filled after the component woke, as builders and tests do.
    if (junctions.size() != graph.Nodes().size()) junctions.assign(graph.Nodes().size(), {});
}

bool RoadNetwork::RequestJunction(int node, int road, float waitedSeconds) {
    Fit();
    if (node < 0 || node >= static_cast<int>(junctions.size()) || graph.Degree(node) < 3) return true;
    Junction& j = junctions[static_cast<std::size_t>(node)];
    if (j.users == 0 || j.road == road || waitedSeconds >= maxWaitSeconds) {
        if (j.users == 0) j.road = road;
        ++j.users;
        return true;
    }
    return false;
}

void RoadNetwork::ReleaseJunction(int node) {
    Fit();
    if (node < 0 || node >= static_cast<int>(junctions.size())) return;
    Junction& j = junctions[static_cast<std::size_t>(node)];
    if (j.users > 0 && --j.users == 0) j.road = -1;
}

int RoadNetwork::JunctionUsers(int node) const {
    return node >= 0 && node < static_cast<int>(junctions.size()) ? junctions[static_cast<std::size_t>(node)].users : 0;
}

}  // namespace engine
