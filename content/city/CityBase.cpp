#include "content/city/CityBase.h"

#include "content/city/CityGround.h"
#include "content/city/CityLandmarks.h"
#include "content/city/CityShapes.h"
#include "platform/render/StaticGeometryBuilder.h"

namespace content::city {
using namespace engine;
namespace {

std::shared_ptr<const StaticGeometry> Props(const CityLayout& l) {
    StaticGeometryBuilder g(200.0f, {kNearDistance, kMiddleDistance, 1e9f});
    for (const Block& b : l.blocks) {
        // A negative group marks a block that is not streamed; the trees of the others are left
        // out here.
        if (b.group >= 0) continue;
        for (const Vector3& t : b.trees) {
            // The seed comes from the position alone, so it doesn't depend on the order of the
            // blocks: a tree at x 10, z 4 gets 158.
            const auto seed = static_cast<std::uint32_t>(t.x * 13.0f + t.z * 7.0f);
            AtLevels(g, t.x, t.z, [&](StaticMeshBuilder& m, Detail d) { AddTree(m, t, seed, d); });
        }
        // Benches start 20 in from the x0 edge and end more than 10 before x1, so a park 100 wide
        // gets two, at 20 and 60.
        if (b.use == BlockUse::Park)
            for (float x = b.area.x0 + 20; x < b.area.x1 - 10; x += 40)
                AddBench(g.At(x, b.area.z0 + 3, 0), {x, b.ground, b.area.z0 + 3}, 180);
    }
    // Lamps are tested against the group areas by position, and one inside any group is left out.
    for (const Lamp& lamp : l.lamps) {
        bool grouped = false;
        for (const StreamGroup& grp : l.groups) grouped = grouped || grp.area.Contains(lamp.base.x, lamp.base.z);
        if (!grouped) AddLamp(g.At(lamp.base.x, lamp.base.z, 0), lamp, Detail::Near);
    }
    return g.Build();
}

std::shared_ptr<const StaticGeometry> StandIn(const CityLayout& l, int group) {
    // One level: what a district looks like from afar, until it streams in.
    StaticGeometryBuilder g(400.0f, {1e9f});
    for (const Block& b : l.blocks) {
        if (b.group != group) continue;
        for (const Building& bd : b.buildings) AddBuilding(g.At(bd.base.x, bd.base.z, 0), bd, Detail::Far);
    }
    AddGroupLandmarks(g, l, l.groups[static_cast<std::size_t>(group)]);
    return g.Build();
}

}  // namespace

std::size_t CityBaseGeometry::ByteSize() const {
    std::size_t n = streets->ByteSize() + terrain->ByteSize() + props->ByteSize();
    for (const auto& s : standIns) n += s ? s->ByteSize() : 0;
    return n;
}

const CityBaseGeometry& BaseGeometry() {
    static const CityBaseGeometry base = [] {
        const CityLayout& l = CityLayout::Get();
        CityBaseGeometry b;
        b.streets = BuildStreets(l);
        b.terrain = BuildTerrain(l);
        b.props = Props(l);
        // The index is both the group's number in the layout and its slot in standIns, so the
        // layout needs at least 27 groups.
        for (int i = 0; i < 27; ++i) b.standIns[static_cast<std::size_t>(i)] = StandIn(l, i);
        return b;
    }();
    return base;
}

}  // namespace content::city
