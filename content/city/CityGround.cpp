#include "content/city/CityGround.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/city/CityPalette.h"
#include "content/city/CityShapes.h"
#include "platform/render/StaticGeometryBuilder.h"

namespace content::city {
using namespace engine;
namespace {

constexpr float kUnderLift = -0.3f;   // the terrain under paved areas
constexpr float kMarkingLift = 0.02f;  // markings above the asphalt, near detail only
constexpr float kKerb = 0.15f;
constexpr float kStreetsNear = 220.0f;

// Where a road leaves a node: +x, -x, +z, -z.
struct Arm {
    bool has = false;
    float half = 0, pave = 0;
};
struct NodeArms {
    Arm a[4];
    float AlongZHalf() const { return std::max(a[2].half, a[3].half); }
    float AlongXHalf() const { return std::max(a[0].half, a[1].half); }
};

bool AlongZ(const Vector3& a, const Vector3& b) { return std::fabs(a.x - b.x) < 0.5f; }

// A flat or sloped rectangle facing up: corners at (x0, z0) and (x1, z1), its height `y0` at its
// low end and `y1` at its high end along z (or along x).
// Static geometry is fogged per corner, so a large surface goes in tiles: otherwise the sea's and
// the beach's far corners would fog the water and sand at the viewer's feet as well.
void Surface(StaticMeshBuilder& b, float x0, float z0, float x1, float z1, float y0, float y1, bool slopeAlongX,
             std::uint16_t cell) {
    if (x1 - x0 < 0.01f || z1 - z0 < 0.01f) return;
    constexpr float kTile = 250.0f;
    const int nx = std::max(1, static_cast<int>(std::ceil((x1 - x0) / kTile)));
    const int nz = std::max(1, static_cast<int>(std::ceil((z1 - z0) / kTile)));
    const auto height = [&](float x, float z) {
        const float t = slopeAlongX ? (x - x0) / (x1 - x0) : (z - z0) / (z1 - z0);
        return y0 + (y1 - y0) * t;
    };
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            const float ax = x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(nx);
            const float bx = i + 1 == nx ? x1 : x0 + (x1 - x0) * static_cast<float>(i + 1) / static_cast<float>(nx);
            const float az = z0 + (z1 - z0) * static_cast<float>(j) / static_cast<float>(nz);
            const float bz = j + 1 == nz ? z1 : z0 + (z1 - z0) * static_cast<float>(j + 1) / static_cast<float>(nz);
            Vector3 p0{ax, height(ax, az), az}, p1{bx, height(bx, az), az}, p2{bx, height(bx, bz), bz}, p3{ax, height(ax, bz), bz};
            const Vector3 n = Vec3::Normalize(Vec3::Cross(p3 - p0, p1 - p0));
            b.Quad(p0, p1, p2, p3, n.y < 0 ? -n : n, cell);
        }
}

// A kerbed strip of pavement: its top `kKerb` above its ground, with the faces walkers see.
void PavementStrip(StaticMeshBuilder& b, float x0, float z0, float x1, float z1, float y0, float y1, bool near) {
    if (x1 - x0 < 0.01f || z1 - z0 < 0.01f) return;
    Surface(b, x0, z0, x1, z1, y0 + kKerb, y1 + kKerb, false, kPavement);
    if (!near) return;
    // The four sides, down to the asphalt (a slope's strip follows it along z).
    const Vector3 a0{x0, y0, z0}, a1{x1, y0, z0}, a2{x1, y1, z1}, a3{x0, y1, z1};
    const Vector3 up(0, kKerb, 0);
    b.Quad(a0, a1, a1 + up, a0 + up, Vec3::back, kKerb);
    b.Quad(a2, a3, a3 + up, a2 + up, Vec3::forward, kKerb);
    b.Quad(a1, a2, a2 + up, a1 + up, Vec3::right, kKerb);
    b.Quad(a3, a0, a0 + up, a3 + up, Vec3::left, kKerb);
}

std::uint16_t LotCell(BlockUse use) {
    switch (use) {
    case BlockUse::Houses: return kGrass;
    case BlockUse::Park: return kGrassDark;
    case BlockUse::Meadow: return kGrass;
    case BlockUse::Fairground: return kFairPaving;
    case BlockUse::Hospital: return kPaving;
    default: return kPaving;
    }
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

class StreetsBuilder {
public:
    StreetsBuilder(const CityLayout& l) : c(l), g(200.0f, {kStreetsNear, 1e9f}) {}

    std::shared_ptr<StaticGeometry> Run() {
        Arms();
        for (const RoadEdge& e : c.roads) Road(e);
        Junctions();
        for (const Crossing& x : c.crossings) Zebra(x);
        for (const Block& bl : c.blocks) Lot(bl);
        Airport();
        return g.Build();
    }

private:
    const CityLayout& c;
    StaticGeometryBuilder g;
    std::vector<NodeArms> arms;

    void Both(float x, float z, const std::function<void(StaticMeshBuilder&, bool)>& f) {
        f(g.At(x, z, 0), true);
        f(g.At(x, z, 1), false);
    }

    void Arms() {
        arms.assign(c.nodes.size(), {});
        for (const RoadEdge& e : c.roads) {
            const Vector3 a = c.nodes[static_cast<std::size_t>(e.a)].position, b = c.nodes[static_cast<std::size_t>(e.b)].position;
            const Arm arm{true, e.Width() * 0.5f, e.pavementWidth};
            if (AlongZ(a, b)) {
                arms[static_cast<std::size_t>(e.a)].a[b.z > a.z ? 2 : 3] = arm;
                arms[static_cast<std::size_t>(e.b)].a[b.z > a.z ? 3 : 2] = arm;
            } else {
                arms[static_cast<std::size_t>(e.a)].a[b.x > a.x ? 0 : 1] = arm;
                arms[static_cast<std::size_t>(e.b)].a[b.x > a.x ? 1 : 0] = arm;
            }
        }
    }

    void Road(const RoadEdge& e) {
        int ia = e.a, ib = e.b;
        Vector3 a = c.nodes[static_cast<std::size_t>(ia)].position, b = c.nodes[static_cast<std::size_t>(ib)].position;
        const bool alongZ = AlongZ(a, b);
        if ((alongZ && b.z < a.z) || (!alongZ && b.x < a.x)) std::swap(a, b), std::swap(ia, ib);
        const NodeArms& A = arms[static_cast<std::size_t>(ia)];
        const NodeArms& B = arms[static_cast<std::size_t>(ib)];
        const float hw = e.Width() * 0.5f, pw = e.pavementWidth;
        const float len = alongZ ? b.z - a.z : b.x - a.x;
        const float mx = (a.x + b.x) * 0.5f, mz = (a.z + b.z) * 0.5f;
        const auto y = [&](float t) { return Lerp(a.y, b.y, t / len); };  // height t metres from a
        if (alongZ) {
            const float s0 = A.AlongXHalf(), s1 = len - B.AlongXHalf();
            Both(mx, mz, [&](StaticMeshBuilder& m, bool near) {
                Surface(m, a.x - hw, a.z + s0, a.x + hw, a.z + s1, y(s0), y(s1), false, kAsphalt);
                // East pavement: it stops where a street leaves eastwards; the west one likewise.
                const float e0 = A.a[0].has ? A.a[0].half : 0, e1 = len - (B.a[0].has ? B.a[0].half : 0);
                PavementStrip(m, a.x + hw, a.z + e0, a.x + hw + pw, a.z + e1, y(e0), y(e1), near);
                const float w0 = A.a[1].has ? A.a[1].half : 0, w1 = len - (B.a[1].has ? B.a[1].half : 0);
                PavementStrip(m, a.x - hw - pw, a.z + w0, a.x - hw, a.z + w1, y(w0), y(w1), near);
                if (near) Markings(m, e, {a.x, 0, a.z + s0}, {a.x, 0, a.z + s1}, y(s0), y(s1), true);
            });
        } else {
            const float s0 = A.AlongZHalf(), s1 = len - B.AlongZHalf();
            Both(mx, mz, [&](StaticMeshBuilder& m, bool near) {
                Surface(m, a.x + s0, a.z - hw, a.x + s1, a.z + hw, a.y, a.y, false, kAsphalt);
                // North pavement: it starts beyond an avenue's own pavement where one leaves northwards.
                const float n0 = A.a[2].has ? A.a[2].half + A.a[2].pave : 0, n1 = len - (B.a[2].has ? B.a[2].half + B.a[2].pave : 0);
                PavementStrip(m, a.x + n0, a.z + hw, a.x + n1, a.z + hw + pw, a.y, a.y, near);
                const float q0 = A.a[3].has ? A.a[3].half + A.a[3].pave : 0, q1 = len - (B.a[3].has ? B.a[3].half + B.a[3].pave : 0);
                PavementStrip(m, a.x + q0, a.z - hw - pw, a.x + q1, a.z - hw, a.y, a.y, near);
                if (near) Markings(m, e, {a.x + s0, 0, a.z}, {a.x + s1, 0, a.z}, a.y, a.y, false);
            });
        }
    }

    // The middle line (dashed white on small streets, double yellow with dashed lanes on big ones).
    void Markings(StaticMeshBuilder& m, const RoadEdge& e, Vector3 from, Vector3 to, float y0, float y1, bool alongZ) {
        const float len = alongZ ? to.z - from.z : to.x - from.x;
        if (len < 20) return;
        const auto strip = [&](float across, float t0, float t1, float width, std::uint16_t cell) {
            const float ya = Lerp(y0, y1, t0 / len) + kMarkingLift, yb = Lerp(y0, y1, t1 / len) + kMarkingLift;
            if (alongZ)
                Surface(m, from.x + across - width * 0.5f, from.z + t0, from.x + across + width * 0.5f, from.z + t1, ya, yb, false, cell);
            else
                Surface(m, from.x + t0, from.z + across - width * 0.5f, from.x + t1, from.z + across + width * 0.5f, ya, ya, false, cell);
        };
        const float start = 9, end = len - 9;  // clear of the crossings
        if (e.lanesEachWay >= 2) {
            strip(-0.18f, start, end, 0.14f, kMarkingYellow);
            strip(0.18f, start, end, 0.14f, kMarkingYellow);
            for (float t = start; t + 3 < end; t += 9) {
                strip(-e.laneWidth, t, t + 3, 0.14f, kMarkingWhite);
                strip(e.laneWidth, t, t + 3, 0.14f, kMarkingWhite);
            }
        } else {
            for (float t = start; t + 3 < end; t += 9) strip(0, t, t + 3, 0.15f, kMarkingWhite);
        }
    }

    void Junctions() {
        for (std::size_t i = 0; i < c.nodes.size(); ++i) {
            const float hx = arms[i].AlongZHalf(), hz = arms[i].AlongXHalf();
            if (hx <= 0 || hz <= 0) continue;
            const Vector3 p = c.nodes[i].position;
            Both(p.x, p.z, [&](StaticMeshBuilder& m, bool) {
                Surface(m, p.x - hx, p.z - hz, p.x + hx, p.z + hz, p.y, p.y, false, kAsphaltJunction);
            });
        }
    }

    void Zebra(const Crossing& x) {
        StaticMeshBuilder& m = g.At(x.centre.x, x.centre.z, 0);
        const float y = x.centre.y + kMarkingLift;
        const int stripes = std::max(2, static_cast<int>(x.length / 1.1f));
        for (int i = 0; i < stripes; ++i) {
            const float t = -x.length * 0.5f + 0.3f + (x.length - 0.6f) * (static_cast<float>(i) + 0.5f) / static_cast<float>(stripes);
            if (x.alongX)  // the road runs along z: stripes along z, side by side across x
                Surface(m, x.centre.x + t - 0.25f, x.centre.z - x.width * 0.5f, x.centre.x + t + 0.25f, x.centre.z + x.width * 0.5f, y, y, false, kMarkingWhite);
            else
                Surface(m, x.centre.x - x.width * 0.5f, x.centre.z + t - 0.25f, x.centre.x + x.width * 0.5f, x.centre.z + t + 0.25f, y, y, false, kMarkingWhite);
        }
    }

    void Lot(const Block& bl) {
        if (bl.use == BlockUse::Beach || bl.use == BlockUse::Airport) return;
        if (bl.use == BlockUse::Fairground) {
            // The fairground brings its own green where it stands.
            for (const Rect& piece : Subtract(bl.area, c.fairgroundSite)) LotPiece(bl, piece);
            return;
        }
        LotPiece(bl, bl.area);
    }

    void LotPiece(const Block& bl, const Rect& r) {
        // Large lots are cut to the chunks they lie in, so their far level stays with them.
        for (float x = r.x0; x < r.x1 - 0.01f; x += 200) {
            const float x1 = std::min(r.x1, x + 200);
            for (float z = r.z0; z < r.z1 - 0.01f; z += 200) {
                const float z1 = std::min(r.z1, z + 200);
                Both((x + x1) * 0.5f, (z + z1) * 0.5f, [&](StaticMeshBuilder& m, bool) {
                    Surface(m, x, z, x1, z1, bl.ground, bl.ground, false, LotCell(bl.use));
                });
            }
        }
    }

    void Airport() {
        // Grass round the paved strips, which tile it without overlapping.
        const Rect area{690.5f, 280, 1760, 692.5f};
        const Rect runway = c.runway;
        const std::vector<std::pair<Rect, std::uint16_t>> paved = {
            {runway, kRunway},
            {{700, 500, 1700, 515}, kApron},             // the taxiway
            {{705, 475, 735, 500}, kApron},              // its links to the runway
            {{1185, 475, 1215, 500}, kApron},
            {{1665, 475, 1695, 500}, kApron},
            {{1100, 515, 1450, 600}, kApron},            // the apron
            {{1100, 600, 1450, 692.5f}, kPaving},        // the terminal's plot
        };
        std::vector<Rect> grass{area};
        const auto cut = [](std::vector<Rect>& rects, const Rect& hole) {
            std::vector<Rect> next;
            for (const Rect& r : rects)
                for (const Rect& s : Subtract(r, hole)) next.push_back(s);
            rects = std::move(next);
        };
        for (const auto& [p, cell] : paved) cut(grass, p);
        // The terminal road has its own asphalt and pavements through the terminal's plot.
        const Rect road{1289, 640, 1311, 700};
        cut(grass, road);
        std::vector<std::pair<Rect, std::uint16_t>> pavedPieces;
        for (const auto& [p, cell] : paved) {
            std::vector<Rect> pieces{p};
            cut(pieces, road);
            for (const Rect& r : pieces) pavedPieces.push_back({r, cell});
        }
        const float y = 20.0f;
        const auto tiled = [&](const Rect& r, std::uint16_t cell) {
            for (float x = r.x0; x < r.x1 - 0.01f; x += 200) {
                const float x1 = std::min(r.x1, x + 200);
                Both((x + x1) * 0.5f, (r.z0 + r.z1) * 0.5f, [&](StaticMeshBuilder& m, bool) { Surface(m, x, r.z0, x1, r.z1, y, y, false, cell); });
            }
        };
        for (const Rect& r : grass) tiled(r, kGrass);
        for (const auto& [p, cell] : pavedPieces) tiled(p, cell);
        // The runway's markings: edge lines, the dashed middle line and the thresholds.
        for (float x = runway.x0; x < runway.x1 - 1; x += 50) {
            StaticMeshBuilder& m = g.At(x + 25, 450, 0);
            const float yy = y + kMarkingLift, x1 = std::min(runway.x1, x + 50);
            Surface(m, x, runway.z0 + 1, x1, runway.z0 + 1.9f, yy, yy, false, kRunwayMarking);
            Surface(m, x, runway.z1 - 1.9f, x1, runway.z1 - 1, yy, yy, false, kRunwayMarking);
            if (x > runway.x0 + 60 && x < runway.x1 - 90) Surface(m, x + 5, 449.5f, x + 35, 450.5f, yy, yy, false, kRunwayMarking);
        }
        for (const float end : {runway.x0 + 8, runway.x1 - 38}) {
            StaticMeshBuilder& m = g.At(end + 15, 450, 0);
            for (int i = 0; i < 8; ++i) {
                const float z = runway.z0 + 4 + static_cast<float>(i) * 5.6f;
                Surface(m, end, z, end + 30, z + 2.2f, y + kMarkingLift, y + kMarkingLift, false, kRunwayMarking);
            }
        }
    }
};

}  // namespace

std::vector<Rect> Subtract(const Rect& a, const Rect& b) {
    if (!a.Overlaps(b)) return {a};
    std::vector<Rect> out;
    if (b.z0 > a.z0) out.push_back({a.x0, a.z0, a.x1, b.z0});
    if (b.z1 < a.z1) out.push_back({a.x0, b.z1, a.x1, a.z1});
    const float z0 = std::max(a.z0, b.z0), z1 = std::min(a.z1, b.z1);
    if (b.x0 > a.x0) out.push_back({a.x0, z0, b.x0, z1});
    if (b.x1 < a.x1) out.push_back({b.x1, z0, a.x1, z1});
    return out;
}

std::vector<Rect> PavedAreas(const CityLayout& layout) {
    (void)layout;
    return {
        {690.5f, 692.5f, 1607.5f, 3007.5f},   // the town's streets and lots
        {792.5f, 3192.5f, 1507.5f, 3807.5f},  // the upper town
        {690.5f, 280, 1760, 692.5f},          // the airport
        {989, 3000, 1011, 3200},              // the Boulevard's climb
        {1292.5f, 3000, 1307.5f, 3200},       // the climb by the meadow
        {1289, 632, 1311, 700},               // the terminal road
    };
}

std::shared_ptr<StaticGeometry> BuildStreets(const CityLayout& layout) { return StreetsBuilder(layout).Run(); }

std::shared_ptr<StaticGeometry> BuildTerrain(const CityLayout& layout) {
    // Big pieces: a coarse grid of chunks, always at one level.
    StaticGeometryBuilder g(1500.0f, {1e9f});
    const std::vector<Rect> paved = PavedAreas(layout);
    static constexpr std::uint16_t covers[5] = {kGrass, kSand, kRock, kField, kBoards};
    for (const GroundPiece& piece : layout.ground) {
        const std::uint16_t cell = covers[std::min<std::size_t>(piece.cover, 4)];
        if (piece.cover == 4) {
            // The pier: a deck of boards on posts.
            StaticMeshBuilder& m = g.At(piece.area.Centre().x, piece.area.Centre().y, 0);
            m.Box({piece.area.Centre().x, piece.y0 - 0.4f, piece.area.Centre().y}, {piece.area.Width(), 0.4f, piece.area.Depth()}, 0,
                  kBoards, StaticMeshBuilder::Sides | StaticMeshBuilder::Top);
            for (float x = piece.area.x0 + 4; x < piece.area.x1; x += 12)
                for (float z : {piece.area.z0 + 0.6f, piece.area.z1 - 0.6f})
                    m.Box({x, layout.seaLevel - 2, z}, {0.5f, piece.y0 - layout.seaLevel + 1.6f, 0.5f}, 0, kTrunk, StaticMeshBuilder::Sides);
            continue;
        }
        std::vector<Rect> open{piece.area};
        for (const Rect& p : paved) {
            std::vector<Rect> next;
            for (const Rect& r : open)
                for (const Rect& s : Subtract(r, p)) next.push_back(s);
            open = std::move(next);
        }
        // Off the pier's deck and its shadow on the sand: the pier stands over it.
        for (const Rect& r : open) {
            StaticMeshBuilder& m = g.At(r.Centre().x, r.Centre().y, 0);
            const float a = piece.alongX ? piece.HeightAt(r.x0, 0) : piece.HeightAt(0, r.z0);
            const float b = piece.alongX ? piece.HeightAt(r.x1, 0) : piece.HeightAt(0, r.z1);
            Surface(m, r.x0, r.z0, r.x1, r.z1, a, b, piece.alongX, cell);
        }
        if (!piece.Slope())
            for (const Rect& p : paved) {
                if (!piece.area.Overlaps(p)) continue;
                const Rect r{std::max(p.x0, piece.area.x0), std::max(p.z0, piece.area.z0), std::min(p.x1, piece.area.x1),
                             std::min(p.z1, piece.area.z1)};
                Surface(g.At(r.Centre().x, r.Centre().y, 0), r.x0, r.z0, r.x1, r.z1, piece.y0 + kUnderLift, piece.y0 + kUnderLift,
                        false, cell);
            }
    }
    // Cliffs where the slope and the upper terrace meet the sea, and the beach's northern end.
    {
        StaticMeshBuilder& m = g.At(650, 4000, 0);
        const float low = layout.seaLevel - 1.5f;
        const float x = 650;
        m.Quad({x, low, 3000}, {x, low, 3200}, {x, 32, 3200}, {x, 20, 3000}, Vec3::left, kRock);
        m.Quad({x, low, 3200}, {x, low, 5500}, {x, 32, 5500}, {x, 32, 3200}, Vec3::left, kRock);
        m.Quad({540, low, 3000}, {650, low, 3000}, {650, 17.8f + 2.2f * 110.0f / 150.0f, 3000}, {540, 17.8f, 3000}, Vec3::forward, kRock);
    }
    // The sea, out to the horizon.
    Surface(g.At(-1000, 1000, 0), -4500, -4000, 700, 8500, layout.seaLevel, layout.seaLevel, false, kWater);
    // The hills of the backdrop.
    for (const Hill& h : layout.hills) {
        StaticMeshBuilder& m = g.At(h.base.x, h.base.z, 0);
        m.Prism(h.base - Vector3(0, 0.5f, 0), h.radius, h.height, h.sides, kHill, kHillDark, h.yaw, 0.14f);
    }
    return g.Build();
}

}  // namespace content::city
