/*
 * Turns nodes and roads into straight lanes, pavement points and the curves that join lanes at
 * junctions. AddNode and AddRoad only store their input and mark the graph as not built; Build
 * must follow before the lane queries see it. Build works out the node radii first, because lanes
 * and pavements are cut back by them, and fills the per-node lists that NextLanes searches.
 * Everything is known by its index, so a lane id kept from before a rebuild may name another lane.
 */
#include "platform/kits/vehicles/RoadGraph.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {

namespace {
// Callers compare the result with zero, which stands for a vector with no direction on the ground.
Vector3 Flat(const Vector3& v) { return Vec3::Normalize(Vector3(v.x, 0.0f, v.z)); }
constexpr float kTurnRoom = 4.0f;
}  // namespace

// The index returned stays good until Clear, as nodes are only ever appended.
int RoadGraph::AddNode(const Vector3& position) {
    nodes.push_back({position, 0.0f});
    built = false;
    return static_cast<int>(nodes.size()) - 1;
}

int RoadGraph::AddRoad(int from, int to, int lanesForward, int lanesBackward, float laneWidth, float speedLimit,
                       float pavementWidth) {
    const int n = static_cast<int>(nodes.size());
    if (from < 0 || to < 0 || from >= n || to >= n || from == to) {
        Log::Warning("[Roads] a road needs two different nodes (" + std::to_string(from) + ", " + std::to_string(to) +
                     ")");
        return -1;
    }
    // Written as "not greater than zero" so that a NaN width is refused as well.
    if (lanesForward < 0 || lanesBackward < 0 || lanesForward + lanesBackward == 0 || !(laneWidth > 0.0f)) {
        Log::Warning("[Roads] a road needs at least one lane of some width");
        return -1;
    }
    // Nodes this close would give no usable direction to lay lanes along.
    if (Vec3::Distance(nodes[static_cast<std::size_t>(from)].position, nodes[static_cast<std::size_t>(to)].position) <
        0.01f) {
        Log::Warning("[Roads] a road's two nodes stand on the same spot");
        return -1;
    }
    Road r;
    r.from = from, r.to = to;
    r.lanesForward = lanesForward, r.lanesBackward = lanesBackward;
    r.laneWidth = laneWidth;
    // Zero or less asks for the default limit.
    r.speedLimit = speedLimit > 0.0f ? speedLimit : 13.9f;
    r.pavementWidth = std::max(0.0f, pavementWidth);
    roads.push_back(r);
    built = false;
    return static_cast<int>(roads.size()) - 1;
}

void RoadGraph::Clear() {
    nodes.clear();
    roads.clear();
    lanes.clear();
    lanesOut.clear();
    roadsAt.clear();
    pavement.clear();
    built = false;
}

// Reads the list made by Build, so a node added since then has degree 0.
int RoadGraph::Degree(int node) const {
    return node >= 0 && node < static_cast<int>(roadsAt.size()) ? static_cast<int>(roadsAt[static_cast<std::size_t>(node)].size())
                                                                 : 0;
}

// The pointer goes into the lane list, so it must not be kept across Build or Clear.
const RoadGraph::Lane* RoadGraph::GetLane(int lane) const {
    return lane >= 0 && lane < static_cast<int>(lanes.size()) ? &lanes[static_cast<std::size_t>(lane)] : nullptr;
}

const std::vector<int>& RoadGraph::LanesOut(int node) const {
    // Shared and static, so the reference returned for an unknown node outlives the call.
    static const std::vector<int> none;
    return node >= 0 && node < static_cast<int>(lanesOut.size()) ? lanesOut[static_cast<std::size_t>(node)] : none;
}

void RoadGraph::Build(float pavementSpacing) {
    lanes.clear();
    pavement.clear();
    lanesOut.assign(nodes.size(), {});
    roadsAt.assign(nodes.size(), {});
    // Each road is entered at both its ends, so a list's length is the number of roads that meet
    // at the node.
    for (std::size_t r = 0; r < roads.size(); ++r) {
        roadsAt[static_cast<std::size_t>(roads[r].from)].push_back(static_cast<int>(r));
        roadsAt[static_cast<std::size_t>(roads[r].to)].push_back(static_cast<int>(r));
    }
    // Lanes stop short of a junction by the widest road's half width and room to turn: a car
    // turning right from the kerb lane needs a radius of about six metres. Bends are rounded by as
    // much as they turn; dead ends run to the node.
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const auto& at = roadsAt[n];
        float widest = 0.0f;
        for (int r : at) widest = std::max(widest, roads[static_cast<std::size_t>(r)].HalfWidth());
        float radius = 0.0f;
        if (at.size() >= 3) {
            // A widest half width of 6 m gives a radius of 10 m.
            radius = widest + kTurnRoom;
        } else if (at.size() == 2) {
            auto away = [&](int r) {
                const Road& road = roads[static_cast<std::size_t>(r)];
                const int other = road.from == static_cast<int>(n) ? road.to : road.from;
                return Flat(nodes[static_cast<std::size_t>(other)].position - nodes[n].position);
            };
            // Both directions point away from the node, so a straight road measures 180 degrees
            // and turns by 0, which leaves no gap. A bend of 22.5 degrees gets half the full
            // radius, and 45 or more gets all of it.
            const float turn = 180.0f - Vec3::Angle(away(at[0]), away(at[1]));
            radius = (widest + kTurnRoom) * Mathf::Clamp01(turn / 45.0f);
        }
        nodes[n].radius = radius;
    }
    for (std::size_t r = 0; r < roads.size(); ++r) {
        const Road& road = roads[r];
        const Vector3 a = nodes[static_cast<std::size_t>(road.from)].position;
        const Vector3 b = nodes[static_cast<std::size_t>(road.to)].position;
        const Vector3 dir = Flat(b - a);
        // Measured flat, as the radii taken from it are; lane lengths below include the slope.
        const float span = Vec3::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
        const float trimA = nodes[static_cast<std::size_t>(road.from)].radius;
        const float trimB = nodes[static_cast<std::size_t>(road.to)].radius;
        if (span - trimA - trimB < 1.0f)
            Log::Warning("[Roads] road " + std::to_string(r) + " is shorter than its junctions; its lanes are stubs");
        // Both directions share this code with the ends and their trims swapped, so start, end and
        // side are all meant as the lane's own driver sees them.
        auto addLanes = [&](bool forward, int count) {
            const Vector3 d = forward ? dir : -dir;
            const Vector3 right = RightOf(d);
            const Vector3 from = forward ? a : b, to = forward ? b : a;
            const float trimFrom = forward ? trimA : trimB, trimTo = forward ? trimB : trimA;
            for (int i = 0; i < count; ++i) {
                Lane lane;
                lane.road = static_cast<int>(r);
                lane.forward = forward;
                lane.index = i;
                lane.fromNode = forward ? road.from : road.to;
                lane.toNode = forward ? road.to : road.from;
                // Index 0 runs next to the middle of the road: with 3 m lanes the centre lines lie
                // 1.5 m, 4.5 m and so on to the right.
                const Vector3 offset = right * ((static_cast<float>(i) + 0.5f) * road.laneWidth);
                lane.start = from + d * trimFrom + offset;
                lane.end = to - d * trimTo + offset;
                // Follow the ground between the two nodes' heights.
                lane.direction = Vec3::Normalize(lane.end - lane.start);
                lane.length = Vec3::Distance(lane.start, lane.end);
                // Trims that overlap put the end behind the start: on a 12 m road with two radii
                // of 10 m they fall at 2 m and 10 m. The lane then becomes a 0.1 m stub facing the
                // right way, so it keeps a valid direction and its place in the lists.
                if (lane.length < 0.1f || Vec3::Dot(Flat(lane.end - lane.start), d) <= 0.0f) {
                    lane.end = lane.start + d * 0.1f;
                    lane.direction = d;
                    lane.length = 0.1f;
                }
                lane.speedLimit = road.speedLimit;
                // The current size is the id this lane is about to get, so this must come before
                // the push.
                lanesOut[static_cast<std::size_t>(lane.fromNode)].push_back(static_cast<int>(lanes.size()));
                lanes.push_back(lane);
            }
        };
        addLanes(true, road.lanesForward);
        addLanes(false, road.lanesBackward);

        // Pavements along both sides, kept out of the junctions' corners.
        if (road.pavementWidth > 0.0f && pavementSpacing > 0.0f) {
            const float side = road.HalfWidth() + 0.5f * road.pavementWidth;
            // At a dead end the radius is 0 and the half width takes over. With a 50 m span, radii
            // of 10 m, a half width of 6 m and 10 m spacing, points fall at 11, 21 and 31 m on
            // both sides, six in all.
            const float begin = std::max(trimA, road.HalfWidth()) + 1.0f;
            const float end = span - std::max(trimB, road.HalfWidth()) - 1.0f;
            for (float s = begin; s <= end; s += pavementSpacing)
                for (float sign : {1.0f, -1.0f}) {
                    // A share of the flat span, so the points rise and fall with the line between
                    // the nodes.
                    const float t = span > 0.0f ? s / span : 0.0f;
                    pavement.push_back(Vec3::LerpUnclamped(a, b, t) + RightOf(dir) * (side * sign));
                }
        }
    }
    built = true;
}

void RoadGraph::NextLanes(int laneId, std::vector<int>& out) const {
    // Cleared before the check, so an unknown lane leaves an empty list and not the caller's old
    // one.
    out.clear();
    const Lane* in = GetLane(laneId);
    if (!in) return;
    const auto& leaving = LanesOut(in->toNode);
    // One lane per road: the one with the same index, or the outermost where the road has fewer.
    auto collect = [&](bool back) {
        for (int candidate : leaving) {
            const Lane& l = lanes[static_cast<std::size_t>(candidate)];
            // The first pass leaves out the road the car came by; the second takes nothing else.
            if ((l.road == in->road) != back) continue;
            int widest = 0;
            for (int other : leaving)
                if (lanes[static_cast<std::size_t>(other)].road == l.road &&
                    lanes[static_cast<std::size_t>(other)].forward == l.forward)
                    widest = std::max(widest, lanes[static_cast<std::size_t>(other)].index);
            // From index 2 onto a road with lanes 0 and 1 this picks min(2, 1) = 1; from index 0
            // it picks 0.
            if (l.index == std::min(in->index, widest)) out.push_back(candidate);
        }
    };
    collect(false);
    // At the end of a one-way road even this finds nothing, so callers must expect an empty list.
    if (out.empty()) collect(true);  // a dead end: turn back
}

// A cubic Bezier curve: it starts at p0, ends at p3 and is pulled towards p1 and p2. Halfway the
// weights are 1/8, 3/8, 3/8 and 1/8.
Vector3 RoadGraph::Connector::PointAt(float t) const {
    t = Mathf::Clamp01(t);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

// The curve's derivative, made unit length. Equal steps of t are not equal distances along the
// curve.
Vector3 RoadGraph::Connector::TangentAt(float t) const {
    t = Mathf::Clamp01(t);
    const float u = 1.0f - t;
    return Vec3::Normalize((p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t));
}

RoadGraph::Connector RoadGraph::Connect(int laneIn, int laneOut) const {
    Connector c;
    const Lane* in = GetLane(laneIn);
    const Lane* out = GetLane(laneOut);
    // An unknown lane gives a default connector, with no error to tell it apart.
    if (!in || !out) return c;
    c.p0 = in->end;
    c.p3 = out->start;
    // The angle has no sign, so left and right turns read the same.
    c.turnDegrees = Vec3::Angle(Flat(in->direction), Flat(out->direction));
    const float chord = Vec3::Distance(c.p0, c.p3);
    // Handles as long as a circular arc's would be; a turn back swings out wide enough to make it.
    float handle = c.turnDegrees < 20.0f ? chord / 3.0f : chord * 0.39f;
    // A chord of 3 m gets 5 m handles here, where 0.39 of it would give under 1.2 m and a hairpin
    // too tight to drive.
    if (c.turnDegrees > 150.0f) handle = std::max(chord, 5.0f);
    c.p1 = c.p0 + in->direction * handle;
    c.p2 = c.p3 - out->direction * handle;
    Vector3 prev = c.p0;
    // Adds up eight straight pieces, so the length comes out slightly short on a bend.
    for (int i = 1; i <= 8; ++i) {
        const Vector3 p = c.PointAt(static_cast<float>(i) / 8.0f);
        c.length += Vec3::Distance(prev, p);
        prev = p;
    }
    return c;
}

// `lane` and `along` are written only when a lane is found; on false they keep the caller's
// values.
bool RoadGraph::NearestLane(const Vector3& p, const Vector3& heading, float maxDistance, int& lane,
                            float& along) const {
    const Vector3 h = Flat(heading);
    // Starting from the limit makes it the first distance to beat. A lane exactly that far still
    // counts, and of two equally near the later wins.
    float best = maxDistance;
    bool found = false;
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        const Lane& l = lanes[i];
        // A dot of 0.5 is 60 degrees, so oncoming and crossing lanes are passed over. A heading of
        // zero lets every lane in.
        if (h != Vector3(0.0f) && Vec3::Dot(Flat(l.direction), h) < 0.5f) continue;
        const float s = Mathf::Clamp(Vec3::Dot(p - l.start, l.direction), 0.0f, l.length);
        const float d = Vec3::Distance(p, l.PointAt(s));
        if (d <= best) {
            best = d;
            lane = static_cast<int>(i);
            along = s;
            found = true;
        }
    }
    return found;
}

float RoadGraph::LateralOffset(int laneId, const Vector3& p) const {
    const Lane* l = GetLane(laneId);
    if (!l) return 0.0f;
    // Positive to the right of the lane's centre line, negative to the left. The distance along is
    // not clamped, so it also works past the ends, but an unknown lane reads 0 just like a car on
    // the line.
    return Vec3::Dot(p - l->start, RightOf(Flat(l->direction)));
}

}  // namespace engine
