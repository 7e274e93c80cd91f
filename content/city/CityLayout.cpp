#include "content/city/CityLayout.h"

#include "content/city/FairgroundContent.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace content::city {
using namespace engine;
namespace {

constexpr float kGround = 20.0f;  // the town's terrace
constexpr float kUpper = 32.0f;   // the upper town's terrace
constexpr float kBlock = 100.0f;  // grid spacing between road centre lines

// The town's grid on the main terrace and on the upper one.
constexpr float kTownX0 = 700, kTownX1 = 1600, kTownZ0 = 700, kTownZ1 = 3000;
constexpr float kUpperX0 = 800, kUpperX1 = 1500, kUpperZ0 = 3200, kUpperZ1 = 3800;

// Special areas of the main grid.
constexpr Rect kFairgroundCells{700, 1900, 1000, 2100};
constexpr Rect kMeadowCells{1300, 1900, 1600, 3000};
constexpr Rect kParkCells{700, 2700, 1300, 3000};

// A small fixed generator: the city is the same on every run and independent of the game's
// random source.
struct Rng {
    std::uint64_t s;
    explicit Rng(std::uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint32_t Next() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return static_cast<std::uint32_t>((s * 0x2545F4914F6CDD1Dull) >> 32);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }
    int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1)); }
    bool Chance(float p) { return Range(0, 1) < p; }
};

bool Near(float a, float b) { return std::fabs(a - b) < 0.5f; }

// Group areas, by trgNumber (1 to 27), with the resource names the streaming zones create.
struct GroupLayout {
    const char* resource;
    DistrictKind kind;
    Rect area;
    float margin;
};
const GroupLayout kGroups[27] = {
    {"Buildings1", DistrictKind::Town, {900, 1100, 1100, 1500}, 240},
    {"Double-Block-06(Clone)", DistrictKind::Town, {1300, 700, 1600, 1100}, 240},
    {"Buildings2", DistrictKind::Town, {1100, 1100, 1300, 1500}, 240},
    {"Double-Block-05(Clone)", DistrictKind::Town, {1300, 1100, 1600, 1500}, 240},
    {"Buildings3", DistrictKind::Town, {700, 1500, 1000, 1900}, 240},
    {"Buildings4", DistrictKind::Town, {1000, 1500, 1300, 1900}, 240},
    {"VochxarGroup1", DistrictKind::Meadow, {1300, 1900, 1600, 2267}, 200},
    {"VochxarGroup2", DistrictKind::Meadow, {1300, 2267, 1600, 2633}, 200},
    {"Beach", DistrictKind::Beach, {380, 700, 700, 3000}, 260},
    {"Carusel", DistrictKind::Fairground, {700, 1900, 1000, 2300}, 260},
    {"SkzbiGroup", DistrictKind::Start, {900, 700, 1100, 1100}, 240},
    {"HospitalGroup", DistrictKind::Hospital, {1100, 700, 1300, 1100}, 240},
    {"VochxarGroup3", DistrictKind::Meadow, {1300, 2633, 1600, 3000}, 200},
    {"Double-Block-02(Clone)", DistrictKind::Town, {1300, 1500, 1600, 1900}, 240},
    {"Double-Block-04(Clone)", DistrictKind::Town, {1000, 1900, 1300, 2300}, 240},
    {"AirPortGroup", DistrictKind::Airport, {1100, 520, 1450, 600}, 320},
    {"AirPortGroup 1", DistrictKind::Airport, {560, 520, 1100, 695}, 320},
    {"AirPortGroup 2", DistrictKind::Airport, {1450, 520, 1760, 695}, 320},
    {"SarerGroup 1", DistrictKind::Hills, {1640, 900, 2300, 3300}, 650},
    {"SarerGroup 2", DistrictKind::Hills, {640, 3880, 1900, 4500}, 650},
    {"BD-BL", DistrictKind::OldTown, {700, 700, 900, 1100}, 240},
    {"BD-BL2", DistrictKind::OldTown, {700, 1100, 900, 1500}, 240},
    {"BD-TR", DistrictKind::UpperTown, {1100, 3200, 1500, 3800}, 240},
    {"BD-TR1", DistrictKind::UpperTown, {800, 3200, 1100, 3800}, 240},
    {"Double-Block-02", DistrictKind::Town, {700, 2300, 1300, 2700}, 240},
    {"AirRoads", DistrictKind::Airport, {560, 380, 1760, 520}, 320},
    {"AirShenqer", DistrictKind::Airport, {1100, 600, 1450, 695}, 320},
};

class Builder {
public:
    CityLayout& c;
    explicit Builder(CityLayout& layout) : c(layout) {}

    void Run() {
        Terrain();
        Districts();
        Groups();
        Roads();
        Pavements();
        Blocks();
        Lamps();
        Crossings();
        Anchors();
        Hills();
    }

private:
    std::map<std::pair<int, int>, int> nodeAt;

    void Terrain() {
        c.extent = {-1000, -1200, 3500, 5500};
        // The town's terrace (with fields far to the south and east), the beach down to the sea,
        // the slope up to the upper town and its terrace under the northern hills.
        // The pier first: its deck stands over the beach and the water.
        c.pier = {380, 1792, 560, 1808};
        c.ground.push_back({c.pier, kGround + 0.5f, kGround + 0.5f, false, 4});
        c.ground.push_back({{690, -1200, 3500, 3000}, kGround, kGround, false, 0});
        c.ground.push_back({{540, -1200, 690, 3000}, kGround - 2.2f, kGround, true, 1});
        c.ground.push_back({{650, 3000, 3500, 3200}, kGround, kUpper, false, 0});
        c.ground.push_back({{650, 3200, 3500, 5500}, kUpper, kUpper, false, 0});
        // The runway's strip and the airport's aprons are paved.
        c.runway = {700, 425, 1700, 475};
    }

    void Districts() {
        const auto add = [&](const char* name, DistrictKind kind, Rect r, float ground) {
            c.districts.push_back({name, kind, r, ground});
        };
        add("Start Square", DistrictKind::Start, {900, 700, 1100, 1100}, kGround);
        add("Hospital Quarter", DistrictKind::Hospital, {1100, 700, 1300, 1100}, kGround);
        add("Old Town", DistrictKind::OldTown, {700, 700, 900, 1500}, kGround);
        add("Fairground", DistrictKind::Fairground, {700, 1900, 1000, 2300}, kGround);
        add("Meadow", DistrictKind::Meadow, {1300, 1900, 1600, 3000}, kGround);
        add("North Park", DistrictKind::Park, {700, 2700, 1300, 3000}, kGround);
        add("East End", DistrictKind::Town, {1300, 700, 1600, 1900}, kGround);
        add("Centre", DistrictKind::Town, {900, 1100, 1300, 1900}, kGround);
        add("West Side", DistrictKind::Town, {700, 1500, 900, 1900}, kGround);
        add("North Town", DistrictKind::Town, {700, 1900, 1300, 2700}, kGround);
        add("Beach", DistrictKind::Beach, {540, 700, 700, 3000}, kGround);
        add("Airport", DistrictKind::Airport, {560, 300, 1760, 695}, kGround);
        add("Upper Town", DistrictKind::UpperTown, {760, 3160, 1540, 3840}, kUpper);
        add("East Hills", DistrictKind::Hills, {1640, 700, 3500, 3300}, kGround);
        add("North Hills", DistrictKind::Hills, {640, 3840, 3500, 5500}, kUpper);
    }

    void Groups() {
        for (int i = 0; i < 27; ++i) {
            const GroupLayout& g = kGroups[i];
            c.groups.push_back({i + 1, g.resource, g.kind, g.area, g.area.Grown(g.margin)});
        }
    }

    int Node(float x, float z, float y) {
        const auto key = std::make_pair(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(z)));
        if (auto it = nodeAt.find(key); it != nodeAt.end()) return it->second;
        c.nodes.push_back({{x, y, z}, {}});
        const int id = static_cast<int>(c.nodes.size()) - 1;
        nodeAt[key] = id;
        return id;
    }

    void Edge(float x0, float z0, float y0, float x1, float z1, float y1, int lanes, float pavement, std::string name) {
        const int a = Node(x0, z0, y0), b = Node(x1, z1, y1);
        RoadEdge e;
        e.a = a;
        e.b = b;
        e.lanesEachWay = lanes;
        e.pavementWidth = pavement;
        e.name = std::move(name);
        c.roads.push_back(e);
        const int id = static_cast<int>(c.roads.size()) - 1;
        c.nodes[static_cast<std::size_t>(a)].edges.push_back(id);
        c.nodes[static_cast<std::size_t>(b)].edges.push_back(id);
    }

    static bool InRect(const Rect& r, float x, float z) { return x > r.x0 + 1 && x < r.x1 - 1 && z > r.z0 + 1 && z < r.z1 - 1; }

    // Main terrace: which grid segments are streets. A segment runs from (x0, z0) to (x1, z1).
    static bool MainSegment(float x0, float z0, float x1, float z1) {
        const float mx = (x0 + x1) * 0.5f, mz = (z0 + z1) * 0.5f;
        for (const Rect& r : {kFairgroundCells, kMeadowCells}) {
            if (InRect(r, mx, mz)) return false;
        }
        // The park keeps only its middle avenue (its edges lie on its border).
        if (InRect(kParkCells, mx, mz)) return Near(x0, x1) && Near(mx, 1000);
        return true;
    }

    static std::string AvenueName(float x) {
        if (Near(x, 700)) return "Sea Front";
        if (Near(x, 1000)) return "Boulevard";
        if (Near(x, 1300)) return "Meadow Road";
        if (Near(x, 1600)) return "Hill Road";
        return "Avenue " + std::to_string(static_cast<int>((x - 600) / 100));
    }
    static std::string StreetName(float z) {
        if (Near(z, 700)) return "Airport Road";
        if (Near(z, 1100)) return "Main Street";
        if (Near(z, 1900)) return "Fair Street";
        if (Near(z, 3000)) return "Park Road";
        return "Street " + std::to_string(static_cast<int>((z - 600) / 100));
    }

    void Roads() {
        // Avenues run north (along z), streets east (along x).
        for (float x = kTownX0; x <= kTownX1 + 1; x += kBlock)
            for (float z = kTownZ0; z < kTownZ1 - 1; z += kBlock)
                if (MainSegment(x, z, x, z + kBlock))
                    Edge(x, z, kGround, x, z + kBlock, kGround, Near(x, 1000) ? 2 : 1, Near(x, 700) ? 6.0f : 4.0f,
                         AvenueName(x));
        for (float z = kTownZ0; z <= kTownZ1 + 1; z += kBlock)
            for (float x = kTownX0; x < kTownX1 - 1; x += kBlock)
                if (MainSegment(x, z, x + kBlock, z))
                    Edge(x, z, kGround, x + kBlock, z, kGround, Near(z, 1100) ? 2 : 1, 4.0f, StreetName(z));
        // Two ramps climb the slope to the upper town.
        for (float x : {1000.0f, 1300.0f}) Edge(x, 3000, kGround, x, 3200, kUpper, Near(x, 1000) ? 2 : 1, 4.0f, "Hill Climb");
        for (float x = kUpperX0; x <= kUpperX1 + 1; x += kBlock)
            for (float z = kUpperZ0; z < kUpperZ1 - 1; z += kBlock)
                Edge(x, z, kUpper, x, z + kBlock, kUpper, Near(x, 1000) ? 2 : 1, 4.0f,
                     Near(x, 1000) ? "Upper Boulevard" : "Upper Lane " + std::to_string(static_cast<int>((x - 700) / 100)));
        for (float z = kUpperZ0; z <= kUpperZ1 + 1; z += kBlock)
            for (float x = kUpperX0; x < kUpperX1 - 1; x += kBlock)
                Edge(x, z, kUpper, x + kBlock, z, kUpper, 1, 4.0f,
                     Near(z, 3600) ? "Station Street" : "Upper Street " + std::to_string(static_cast<int>((z - 3100) / 100)));
        // The airport's road leaves the town south, to the terminal's forecourt.
        Edge(1300, 700, kGround, 1300, 640, kGround, 2, 4.0f, "Terminal Road");
    }

    // Half the width of the road along a grid line at a point (the widest meeting there).
    float HalfRoad(bool avenue, float at, float other) const {
        // An avenue at x = at; streets at z = at.
        float half = 0;
        for (const RoadEdge& e : c.roads) {
            const Vector3& a = c.nodes[static_cast<std::size_t>(e.a)].position;
            const Vector3& b = c.nodes[static_cast<std::size_t>(e.b)].position;
            const bool alongZ = Near(a.x, b.x);
            if (avenue != alongZ) continue;
            const float line = avenue ? a.x : a.z;
            if (!Near(line, at)) continue;
            const float lo = avenue ? std::min(a.z, b.z) : std::min(a.x, b.x);
            const float hi = avenue ? std::max(a.z, b.z) : std::max(a.x, b.x);
            if (other < lo - 1 || other > hi + 1) continue;
            half = std::max(half, e.Width() * 0.5f + e.pavementWidth);
        }
        return half;
    }

    void Pavements() {
        // Each road edge has a pavement strip on both sides, from junction to junction.
        for (const RoadEdge& e : c.roads) {
            const Vector3 a = c.nodes[static_cast<std::size_t>(e.a)].position, b = c.nodes[static_cast<std::size_t>(e.b)].position;
            if (a.y != b.y) continue;  // the ramps have kerbs of their own
            const float hw = e.Width() * 0.5f, pw = e.pavementWidth;
            if (Near(a.x, b.x)) {
                const float z0 = std::min(a.z, b.z), z1 = std::max(a.z, b.z);
                c.pavements.push_back({{a.x - hw - pw, z0, a.x - hw, z1}, a.y});
                c.pavements.push_back({{a.x + hw, z0, a.x + hw + pw, z1}, a.y});
            } else {
                const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
                c.pavements.push_back({{x0, a.z - hw - pw, x1, a.z - hw}, a.y});
                c.pavements.push_back({{x0, a.z + hw, x1, a.z + hw + pw}, a.y});
            }
        }
    }

    int GroupAt(float x, float z) const {
        for (const StreamGroup& g : c.groups)
            if (g.kind != DistrictKind::Hills && g.area.Contains(x, z)) return g.trgNumber - 1;
        return -1;
    }
    int DistrictIndex(float x, float z) const {
        for (std::size_t i = 0; i < c.districts.size(); ++i)
            if (c.districts[i].area.Contains(x, z)) return static_cast<int>(i);
        return -1;
    }

    // The inside of a grid cell: its rectangle less the roads and pavements round it.
    Rect Inside(float x0, float z0, float x1, float z1) const {
        const float mz = (z0 + z1) * 0.5f, mx = (x0 + x1) * 0.5f;
        return {x0 + HalfRoad(true, x0, mz), z0 + HalfRoad(false, z0, mx), x1 - HalfRoad(true, x1, mz),
                z1 - HalfRoad(false, z1, mx)};
    }

    Block& AddBlock(Rect area, float ground, BlockUse use) {
        Block b;
        b.area = area;
        b.ground = ground;
        b.use = use;
        const Vector2 m = area.Centre();
        b.district = DistrictIndex(m.x, m.y);
        b.group = GroupAt(m.x, m.y);
        c.blocks.push_back(std::move(b));
        return c.blocks.back();
    }

    void Blocks() {
        Rng rng(21);
        // The town's cells, the special areas as blocks of their own.
        for (float x = kTownX0; x < kTownX1 - 1; x += kBlock)
            for (float z = kTownZ0; z < kTownZ1 - 1; z += kBlock) {
                const float mx = x + kBlock * 0.5f, mz = z + kBlock * 0.5f;
                if (InRect(kFairgroundCells, mx, mz) || InRect(kMeadowCells, mx, mz) || InRect(kParkCells, mx, mz)) continue;
                Block& b = AddBlock(Inside(x, z, x + kBlock, z + kBlock), kGround, UseOf(mx, mz));
                Fill(b, rng);
            }
        {
            Block& fair = AddBlock(Inside(kFairgroundCells.x0, kFairgroundCells.z0, kFairgroundCells.x1, kFairgroundCells.z1),
                                   kGround, BlockUse::Fairground);
            c.fairgroundArea = fair.area.Grown(-0.5f);
            const float cx = fair.area.Centre().x, z0 = fair.area.z0 + 1.0f;
            c.fairgroundSite = {cx + kFairgroundMinX, z0, cx + kFairgroundMaxX, z0 + (kFairgroundMaxZ - kFairgroundMinZ)};
            Fill(fair, rng);
        }
        for (const float z0 : {1900.0f, 2267.0f, 2633.0f}) {
            const float z1 = z0 < 2600 ? z0 + 367 : 3000.0f;
            Rect r{kMeadowCells.x0 + HalfRoad(true, kMeadowCells.x0, z0 + 100), z0, kMeadowCells.x1 - 3.5f - 4, z1};
            if (Near(z0, 1900)) r.z0 = 1900 + HalfRoad(false, 1900, 1450);
            if (z1 > 2999) r.z1 = 3000 - HalfRoad(false, 3000, 1450);
            Block& m = AddBlock(r, kGround, BlockUse::Meadow);
            Fill(m, rng);
        }
        for (const float x0 : {700.0f, 1000.0f}) {
            Block& park = AddBlock(Inside(x0, kParkCells.z0, x0 + 300, kParkCells.z1), kGround, BlockUse::Park);
            Fill(park, rng);
        }
        // The beach, from the sea front's pavement down to the water.
        {
            Block& beach = AddBlock({560, 700, 700 - 3.5f - 6.0f, 3000}, kGround, BlockUse::Beach);
            Fill(beach, rng);
        }
        // The upper town.
        for (float x = kUpperX0; x < kUpperX1 - 1; x += kBlock)
            for (float z = kUpperZ0; z < kUpperZ1 - 1; z += kBlock) {
                const float mx = x + kBlock * 0.5f, mz = z + kBlock * 0.5f;
                const bool station = Near(x, 1000) && Near(z, 3600);
                Block& b = AddBlock(Inside(x, z, x + kBlock, z + kBlock), kUpper, station ? BlockUse::Station : BlockUse::Houses);
                if (!station && (Near(mx, 1250) && Near(mz, 3450))) b.use = BlockUse::Park;
                Fill(b, rng);
            }
        // The airport: runway strip, aprons and the terminal's plot.
        for (const StreamGroup& g : c.groups) {
            if (g.kind != DistrictKind::Airport) continue;
            Block& a = AddBlock(g.area, kGround, BlockUse::Airport);
            a.group = g.trgNumber - 1;
        }
        // The entrances' buildings stand back from the street behind a forecourt, so the way
        // back from each lands on the pavement in front of it.
        Entrance(CityLayout::kParfumeShop, 1050, 1114, true, 0x0);
        Entrance(CityLayout::kGym, 950, 1117, true, 0x1);
        Entrance(CityLayout::kClub, 1150, 1117, true, 0x2);
        Entrance(CityLayout::kPub, 1050, 886.5f, false, 0x3);
    }

    // An entrance's building with its front at `front` (z), replacing what stood in its place.
    void Entrance(const char* name, float x, float front, bool facingSouth, std::uint8_t look) {
        for (Block& b : c.blocks) {
            if (!b.area.Contains(x, front) && !b.area.Contains(x, front + (facingSouth ? 1.0f : -1.0f))) continue;
            const float w = 18, d = 13;
            const float z = facingSouth ? front + d * 0.5f : front - d * 0.5f;
            // The building and its forecourt up to the pavement.
            const Rect footprint{x - w * 0.5f - 1, facingSouth ? front - 8 : z - d * 0.5f - 1, x + w * 0.5f + 1,
                                 facingSouth ? z + d * 0.5f + 1 : front + 8};
            std::erase_if(b.buildings, [&](const Building& o) {
                const float r = std::max(o.size.x, o.size.z) * 0.5f;
                return Rect{o.base.x - r, o.base.z - r, o.base.x + r, o.base.z + r}.Overlaps(footprint);
            });
            Building bd;
            bd.base = {x, b.ground, z};
            bd.size = {w, 0, d};
            bd.yaw = facingSouth ? 180.0f : 0.0f;
            bd.floors = 3;
            bd.size.y = 3 * 3.4f + 1.0f;
            bd.style = BuildingStyle::Shop;
            bd.facade = static_cast<std::uint8_t>(2 + look * 3);
            bd.accent = look;
            bd.seed = 1000u + look;
            bd.name = name;
            b.buildings.push_back(bd);
            return;
        }
    }

    static BlockUse UseOf(float mx, float mz) {
        if (Near(mx, 1050) && Near(mz, 950)) return BlockUse::Square;    // the start square
        if (Near(mx, 950) && Near(mz, 950)) return BlockUse::Garage;
        if (Near(mx, 1150) && Near(mz, 950)) return BlockUse::Hospital;
        if (Near(mx, 750) && Near(mz, 1350)) return BlockUse::Station;   // the old town's metro
        if (Near(mx, 1250) && Near(mz, 1350)) return BlockUse::Park;     // the owl's park
        if (Near(mx, 1150) && Near(mz, 1650)) return BlockUse::Square;   // the town hall square
        if (mx < 900) return BlockUse::Houses;                           // the old town and west side
        if (mz >= 1100 && mz <= 1900 && mx >= 900 && mx <= 1300) return BlockUse::Shops;
        if (mx > 1300 && mz < 1500) return BlockUse::Offices;
        return BlockUse::Houses;
    }

    // Buildings along the block's edges, fronts to the streets, a yard in the middle.
    void Perimeter(Block& b, Rng& rng, BuildingStyle style, float wMin, float wMax, float dMin, float dMax, int fMin,
                   int fMax, float gableChance, unsigned sides = 15) {
        const Rect& r = b.area;
        const float depth = std::min(rng.Range(dMin, dMax), std::min(r.Width(), r.Depth()) * 0.42f);
        const auto row = [&](Vector2 from, Vector2 dir, float length, float yaw) {
            float at = 0;
            const std::size_t first = b.buildings.size();
            while (at < length - 4.0f) {
                float w = std::min(rng.Range(wMin, wMax), length - at);
                if (length - at - w < wMin * 0.6f) w = length - at;  // no sliver at the end
                const Vector2 mid = from + dir * (at + w * 0.5f);
                const Vector3 normal = Quat::Euler(0.0f, yaw, 0.0f) * Vector3(0, 0, 1);
                const Vector2 inward(-normal.x, -normal.z);
                const Vector2 p = mid + inward * (depth * 0.5f);
                if (w > 5.0f) {
                    Building bd;
                    bd.base = {p.x, b.ground, p.y};
                    bd.size = {w - rng.Range(0.0f, 0.6f), 0, depth - rng.Range(0.0f, 1.5f)};
                    bd.yaw = yaw;
                    bd.floors = rng.Int(fMin, fMax);
                    bd.style = style;
                    bd.roof = rng.Chance(gableChance) ? RoofStyle::Gable : RoofStyle::Flat;
                    bd.facade = static_cast<std::uint8_t>(rng.Int(0, 11));
                    bd.accent = static_cast<std::uint8_t>(rng.Int(0, 5));
                    bd.seed = rng.Next();
                    const float floorHeight = style == BuildingStyle::House ? 3.0f : 3.4f;
                    bd.size.y = static_cast<float>(bd.floors) * floorHeight + (style == BuildingStyle::Shop ? 1.0f : 0.4f);
                    bd.openSides = 0;
                    b.buildings.push_back(bd);
                }
                at += w;
            }
            // The row's two ends stand free: their outer sides get windows too.
            if (b.buildings.size() > first) {
                const Vector3 ax = Quat::Euler(0.0f, yaw, 0.0f) * Vector3(1, 0, 0);
                const bool plusXLeadsBack = ax.x * dir.x + ax.z * dir.y < 0;
                b.buildings[first].openSides |= plusXLeadsBack ? 1 : 2;
                b.buildings.back().openSides |= plusXLeadsBack ? 2 : 1;
            }
        };
        // South and north rows take the corners; east and west rows fill between them.
        if (sides & 1) row({r.x0, r.z0}, {1, 0}, r.Width(), 180);
        if (sides & 2) row({r.x1, r.z1}, {-1, 0}, r.Width(), 0);
        const float inner = r.Depth() - 2 * depth;
        if (sides & 4 && inner > 8) row({r.x1, r.z0 + depth}, {0, 1}, inner, 90);
        if (sides & 8 && inner > 8) row({r.x0, r.z1 - depth}, {0, -1}, inner, 270);
        // The yard's trees.
        const Rect yard{r.x0 + depth + 3, r.z0 + depth + 3, r.x1 - depth - 3, r.z1 - depth - 3};
        if (yard.Width() > 6 && yard.Depth() > 6) {
            const int n = rng.Int(2, 6);
            for (int i = 0; i < n; ++i) b.trees.push_back({rng.Range(yard.x0, yard.x1), b.ground, rng.Range(yard.z0, yard.z1)});
        }
    }

    void Scatter(Block& b, Rng& rng, int n, float margin) {
        for (int i = 0; i < n; ++i)
            b.trees.push_back({rng.Range(b.area.x0 + margin, b.area.x1 - margin), b.ground,
                               rng.Range(b.area.z0 + margin, b.area.z1 - margin)});
    }

    void Fill(Block& b, Rng& rng) {
        const DistrictKind kind = b.district >= 0 ? c.districts[static_cast<std::size_t>(b.district)].kind : DistrictKind::Town;
        switch (b.use) {
        case BlockUse::Houses:
            if (kind == DistrictKind::UpperTown) Villas(b, rng);
            else if (kind == DistrictKind::OldTown) Perimeter(b, rng, BuildingStyle::House, 8, 12, 10, 12, 2, 4, 0.7f);
            else Perimeter(b, rng, BuildingStyle::House, 10, 16, 11, 14, 3, 5, 0.35f);
            break;
        case BlockUse::Shops: Perimeter(b, rng, BuildingStyle::Shop, 14, 22, 14, 18, 3, 6, 0.0f); break;
        case BlockUse::Offices: Perimeter(b, rng, BuildingStyle::Office, 22, 34, 18, 24, 5, 9, 0.0f); break;
        case BlockUse::Square:
            // Shops on the north side only; the rest is the square, with trees round it.
            Perimeter(b, rng, BuildingStyle::Shop, 14, 22, 14, 16, 3, 5, 0.0f, 2);
            for (float t = 0.1f; t < 0.95f; t += 0.2f) {
                b.trees.push_back({b.area.x0 + 4, b.ground, b.area.z0 + 4 + t * (b.area.Depth() - 30)});
                b.trees.push_back({b.area.x1 - 4, b.ground, b.area.z0 + 4 + t * (b.area.Depth() - 30)});
            }
            break;
        case BlockUse::Park: Scatter(b, rng, static_cast<int>(b.area.Width() * b.area.Depth() / 260.0f), 4); break;
        case BlockUse::Station:
            // The station's square on the south half; houses on the north edge.
            Perimeter(b, rng, BuildingStyle::House, 9, 13, 10, 12, 2, 4, 0.6f, 2);
            break;
        case BlockUse::Garage:
            Perimeter(b, rng, BuildingStyle::Shop, 14, 20, 14, 16, 2, 3, 0.0f, 1 | 8);
            break;
        case BlockUse::Hospital: break;  // the hospital's own building
        case BlockUse::Fairground:
            // Rows of trees either side of the fairground's fence.
            for (float z = b.area.z0 + 6; z < b.area.z1 - 4; z += 12)
                for (float x : {c.fairgroundSite.x0 - 12.0f, c.fairgroundSite.x0 - 30.0f, c.fairgroundSite.x1 + 12.0f,
                                c.fairgroundSite.x1 + 30.0f})
                    b.trees.push_back({x, b.ground, z});
            break;
        case BlockUse::Meadow: Scatter(b, rng, 10, 10); break;
        case BlockUse::Beach:
            // Palms along the top of the beach.
            for (float z = b.area.z0 + 8; z < b.area.z1 - 4; z += rng.Range(14, 26))
                b.trees.push_back({b.area.x1 - rng.Range(3, 9), kGround, z});
            break;
        case BlockUse::Airport:
        case BlockUse::Empty: break;
        }
    }

    void Villas(Block& b, Rng& rng) {
        // Detached houses in gardens, two or three to a side.
        const Rect& r = b.area;
        for (int side = 0; side < 2; ++side) {
            const int n = rng.Int(2, 3);
            const float slot = r.Width() / static_cast<float>(n);
            for (int i = 0; i < n; ++i) {
                Building bd;
                const float w = rng.Range(11, 15), d = rng.Range(10, 13);
                const float x = r.x0 + slot * (static_cast<float>(i) + 0.5f) + rng.Range(-2, 2);
                const float z = side == 0 ? r.z0 + 6 + d * 0.5f : r.z1 - 6 - d * 0.5f;
                bd.base = {x, b.ground, z};
                bd.size = {w, 0, d};
                bd.yaw = side == 0 ? 180.0f : 0.0f;
                bd.floors = rng.Int(2, 3);
                bd.size.y = static_cast<float>(bd.floors) * 3.0f + 0.4f;
                bd.style = BuildingStyle::Villa;
                bd.roof = rng.Chance(0.75f) ? RoofStyle::Gable : RoofStyle::Flat;
                bd.facade = static_cast<std::uint8_t>(rng.Int(0, 11));
                bd.accent = static_cast<std::uint8_t>(rng.Int(0, 5));
                bd.seed = rng.Next();
                b.buildings.push_back(bd);
            }
        }
        Scatter(b, rng, 6, 5);
    }

    void Lamps() {
        // Every 30 m along both pavements of each street, set back from the kerb, the arm over the road.
        for (const RoadEdge& e : c.roads) {
            const Vector3 a = c.nodes[static_cast<std::size_t>(e.a)].position, b = c.nodes[static_cast<std::size_t>(e.b)].position;
            if (a.y != b.y) continue;
            const Vector3 d = b - a;
            const float len = Vec3::Magnitude(d);
            if (len < 30) continue;
            const Vector3 u = d / len, side(u.z, 0, -u.x);  // to the right of a to b
            const float off = e.Width() * 0.5f + 0.7f;
            const float yawRight = std::atan2(side.x, side.z) * Mathf::Rad2Deg;
            for (float t = 15; t < len - 10; t += 30) {
                const Vector3 p = a + u * t;
                // The arm points back over the road: from the right pavement towards the left.
                c.lamps.push_back({p + side * off, yawRight + 180.0f});
                c.lamps.push_back({p - side * off, yawRight});
            }
        }
        // Along the pier.
        for (float x = c.pier.x0 + 10; x < c.pier.x1; x += 20) {
            c.lamps.push_back({{x, kGround + 0.5f, c.pier.z0 + 0.6f}, 0});
            c.lamps.push_back({{x, kGround + 0.5f, c.pier.z1 - 0.6f}, 180});
        }
    }

    void Crossings() {
        // A zebra on every road leaving a town junction of three or more roads, just outside it.
        for (const RoadNode& n : c.nodes) {
            if (n.edges.size() < 3) continue;
            for (int id : n.edges) {
                const RoadEdge& e = c.roads[static_cast<std::size_t>(id)];
                const Vector3 a = c.nodes[static_cast<std::size_t>(e.a)].position, b = c.nodes[static_cast<std::size_t>(e.b)].position;
                if (a.y != b.y) continue;
                const Vector3 dir = Vec3::Normalize(Vec3::Distance(n.position, a) < 1 ? b - a : a - b);
                // How far the crossing road reaches from the junction's middle.
                float reach = 0;
                for (int other : n.edges) {
                    if (other == id) continue;
                    const RoadEdge& o = c.roads[static_cast<std::size_t>(other)];
                    reach = std::max(reach, o.Width() * 0.5f + o.pavementWidth);
                }
                Crossing x;
                x.centre = n.position + dir * (reach + 3.0f);
                x.alongX = std::fabs(dir.z) > 0.5f;  // a road running along z is crossed along x
                x.length = e.Width();
                x.width = 4.0f;
                c.crossings.push_back(x);
            }
        }
    }

    void Anchors() {
        auto& a = c.anchors;
        // A new player starts on the start square, facing its shops and the hospital beyond.
        a[CityLayout::kSpawn] = {{1070, kGround, 945}, 45};
        // The hospital's door faces north onto its forecourt; the way back from it arrives there.
        a[CityLayout::kHospitalEntrance] = {{1150, kGround, 961}, 0};
        a[CityLayout::kHospitalReturn] = {{1116, 21, 985}, 0};
        a[CityLayout::kMetro1] = {{1050, kUpper, 3652}, 180};
        a[CityLayout::kMetro1Return] = {{1078, 33, 3627}, 180};
        a[CityLayout::kMetro2] = {{750, kGround, 1342}, 180};
        a[CityLayout::kMetro2Return] = {{750, 21, 1314}, 180};
        // Entrances: the middle of the entrance's volume, 1.1 m out from its building's front (see
        // Entrance below); yaw is the way the door faces.
        // Coming back, the return-point rules put the player 3 m south of the parfume shop's, 5 m
        // north of the pub's, and 3 m west and 6 m south of the gym's and the club's: each door
        // faces the side the player comes back to, beyond the trigger's 2 m depth.
        a[CityLayout::kParfumeShop] = {{1050, kGround, 1112.9f}, 180};
        a[CityLayout::kPub] = {{1050, kGround, 887.6f}, 0};
        a[CityLayout::kGym] = {{950, kGround, 1115.9f}, 180};
        a[CityLayout::kClub] = {{1150, kGround, 1115.9f}, 180};
        a[CityLayout::kFairground] = {{850, kGround, 2000}, 0};
        a[CityLayout::kBeach] = {{620, kGround - 0.9f, 1600}, 270};
        a[CityLayout::kMeadow] = {{1450, kGround, 2450}, 0};
        a[CityLayout::kAirport] = {{1275, kGround, 560}, 180};
        a[CityLayout::kRunwayStart] = {{c.runway.x1 - 30, kGround, 450}, 270};  // take-off westwards, over the sea
        a[CityLayout::kRunwayEnd] = {{c.runway.x0 + 30, kGround, 450}, 270};
        a[CityLayout::kGarage] = {{987, kGround, 960}, 90};
        a[CityLayout::kCarSpawn] = {{1020, kGround, 978}, 0};  // parked on the start square, by the Boulevard
        a[CityLayout::kPier] = {{470, kGround + 0.5f, 1800}, 270};
        a[CityLayout::kOwlPark] = {{1273.666f, 20.257f, 1304.883f}, 0};
        // The helicopter's pad on the start square, north-east of the fountain, ahead of a new player.
        a[CityLayout::kHelipad] = {{1070, kGround, 976}, 0};
    }

    void Hills() {
        Rng rng(77);
        // East of the meadow and behind the upper town: the backdrop of green hills.
        const auto row = [&](Vector2 from, Vector2 to, int n, float ground, int group) {
            for (int i = 0; i < n; ++i) {
                const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
                Hill h;
                const Vector2 p = from + (to - from) * t;
                h.base = {p.x + rng.Range(-40, 40), ground, p.y + rng.Range(-40, 40)};
                h.radius = rng.Range(140, 230);
                h.height = rng.Range(70, 150);
                h.sides = rng.Int(6, 8);
                h.yaw = rng.Range(0, 60);
                h.group = group;
                c.hills.push_back(h);
            }
        };
        row({1880, 1000}, {1880, 3150}, 9, kGround, 18);
        row({2200, 900}, {2200, 3300}, 8, kGround, 18);
        row({800, 4100}, {1800, 4100}, 6, kUpper, 19);
        row({700, 4380}, {1900, 4380}, 5, kUpper, 19);
    }
};

}  // namespace

float GroundPiece::HeightAt(float x, float z) const {
    if (!Slope()) return y0;
    const float t = alongX ? (x - area.x0) / std::max(area.Width(), 1e-3f) : (z - area.z0) / std::max(area.Depth(), 1e-3f);
    return y0 + (y1 - y0) * std::clamp(t, 0.0f, 1.0f);
}

const CityLayout& CityLayout::Get() {
    static const CityLayout layout = [] {
        CityLayout c;
        Builder(c).Run();
        return c;
    }();
    return layout;
}

const Building* CityLayout::FindBuilding(std::string_view name) const {
    for (const Block& b : blocks)
        for (const Building& bd : b.buildings)
            if (bd.name == name) return &bd;
    return nullptr;
}

const Anchor* CityLayout::FindAnchor(std::string_view name) const {
    auto it = anchors.find(name);
    return it == anchors.end() ? nullptr : &it->second;
}

const StreamGroup* CityLayout::FindGroup(std::string_view resource) const {
    for (const StreamGroup& g : groups)
        if (g.resource == resource) return &g;
    return nullptr;
}

const District* CityLayout::DistrictAt(float x, float z) const {
    for (const District& d : districts)
        if (d.area.Contains(x, z)) return &d;
    return nullptr;
}

float CityLayout::GroundHeight(float x, float z) const {
    for (const GroundPiece& g : ground)
        if (g.area.Contains(x, z)) return g.HeightAt(x, z);
    return seaLevel;
}

Vector3 CityLayout::LanePoint(const RoadEdge& e, bool forward, int lane, float t) const {
    Vector3 a = nodes[static_cast<std::size_t>(e.a)].position, b = nodes[static_cast<std::size_t>(e.b)].position;
    if (!forward) std::swap(a, b);
    const Vector3 d = b - a;
    const Vector3 flat(d.x, 0, d.z);
    const float len = Vec3::Magnitude(flat);
    const Vector3 right = len > 1e-4f ? Vector3(flat.z, 0, -flat.x) / len : Vector3(1, 0, 0);
    const float off = (static_cast<float>(std::clamp(lane, 0, e.lanesEachWay - 1)) + 0.5f) * e.laneWidth;
    return a + d * std::clamp(t, 0.0f, 1.0f) + right * off;
}

}  // namespace content::city
