/*
 * Adds the town's one-off places and their lettering to static geometry, one streamed group at a
 * time. AddGroupLandmarks picks the places by group number; each works out its positions from
 * anchors, areas or fixed world coordinates and hands a drawing callback to AtLevels, which runs
 * it for the levels the builder has. The callbacks drop parts as detail falls, often drawing
 * nothing when far. AddGroupSigns places words on boards that the other functions build, so the
 * offsets on both sides must change together. Variety comes from hashes and fixed seeds, so a
 * group is built alike each time.
 */
#include "content/city/CityLandmarks.h"

#include <algorithm>
#include <cmath>

#include "content/city/CityPalette.h"
#include "content/city/CitySignText.h"

namespace content::city {
using namespace engine;
namespace {

using Mb = StaticMeshBuilder;
constexpr unsigned kSidesTop = Mb::Sides | Mb::Top;

// A thing's own frame: x to its right, z out of its front (the way `yaw` faces).
struct Frame {
    // Only yaw turns the frame; height stays along the world's up, so it suits things that stand
    // upright. At yaw 90 the front points to +x, and P(0, 0, 2) lies 2 m along +x from the base.
    Vector3 o, ax, az;
    Frame(const Vector3& base, float yaw)
        : o(base), ax(Quat::Euler(0.0f, yaw, 0.0f) * Vec3::right), az(Quat::Euler(0.0f, yaw, 0.0f) * Vec3::forward) {}
    Vector3 P(float x, float y, float z) const { return o + ax * x + Vec3::up * y + az * z; }
};

// A flat shape on a plane facing `f.az`, `z` out from the frame's origin: corners in (x, y).
void Plate(Mb& b, const Frame& f, float z, std::initializer_list<Vector2> corners, std::uint16_t cell) {
    const Vector2* c = corners.begin();
    // A list of any other length draws nothing. The normal is the frame's front, so a plate on a
    // back face needs a frame turned by 180 degrees, not just a negative z.
    if (corners.size() == 4)
        b.Quad(f.P(c[0].x, c[0].y, z), f.P(c[1].x, c[1].y, z), f.P(c[2].x, c[2].y, z), f.P(c[3].x, c[3].y, z), f.az, cell);
}

// A big "M" on a plane: two stems and the two strokes between them.
void LetterM(Mb& b, const Frame& f, float z, float size, std::uint16_t cell) {
    // Everything scales with the size: at 1.7 the letter is 1.445 wide and its strokes are 0.289
    // thick. It is centred on the frame's x and stands on its y = 0.
    const float h = size, w = size * 0.85f, t = size * 0.17f;
    const float l = -w * 0.5f, r = w * 0.5f;
    Plate(b, f, z, {{l, 0}, {l + t, 0}, {l + t, h}, {l, h}}, cell);
    Plate(b, f, z, {{r - t, 0}, {r, 0}, {r, h}, {r - t, h}}, cell);
    // Both slanting strokes end on the same foot, 35% of the way up. They overlap the stems in one
    // plane, which doesn't show because all four plates share a cell.
    Plate(b, f, z, {{l + t, h}, {l, h}, {-t * 0.5f, h * 0.35f}, {t * 0.5f, h * 0.35f}}, cell);
    Plate(b, f, z, {{r - t, h}, {-t * 0.5f, h * 0.35f}, {t * 0.5f, h * 0.35f}, {r, h}}, cell);
}

void Fountain(StaticGeometryBuilder& g, const Vector3& at, float radius) {
    AtLevels(g, at.x, at.z, [&](Mb& b, Detail d) {
        // Each fountain scales from its basin's radius, apart from the heights and the ball. The
        // middle level keeps only the basin, with 6 sides instead of 10, and the column.
        if (d == Detail::Far) return;
        b.Prism(at, radius, 0.7f, d == Detail::Near ? 10 : 6, kPaving, kWater);
        b.Prism(at, radius * 0.13f, 2.6f, 6, kTrim, kTrim);
        if (d == Detail::Near) {
            b.Prism(at + Vector3(0, 2.1f, 0), radius * 0.35f, 0.4f, 8, kTrim, kWater);
            b.Ball(at + Vector3(0, 3.0f, 0), Vector3(0.5f), kTrim);
            b.CasterPrism(at, radius, 0.7f, 8);
        }
    });
}

void ParkedCar(Mb& b, const Vector3& at, float yaw, std::uint16_t paint) {
    const Frame f(at, yaw);
    b.Box(at, {1.9f, 0.9f, 4.3f}, yaw, paint, kSidesTop);
    // The cabin sits on the 0.9 m body, 0.3 m behind its middle, with dark glass for its sides and
    // paint for its top. The single caster box below is 1.6 m high, which is the 0.9 and 0.7 of
    // the two parts together.
    b.Box(f.P(0, 0.9f, -0.3f), {1.7f, 0.7f, 2.3f}, yaw, Mb::BoxCells{kWindowDark, paint, paint}, kSidesTop);
    b.CasterBox(at, {1.9f, 1.6f, 4.3f}, yaw);
}

void Pine(Mb& b, const Vector3& at, float s, Detail d) {
    if (d == Detail::Far) return;
    b.Prism(at, 0.3f * s, 2.0f * s, 3, kTrunk, kTrunk);
    // A top ratio of 0 brings the crown to a point. It starts at 1.4 s, below the top of the 2 s
    // trunk, so no gap shows between them; at scale 2 the tree is 15.8 m tall.
    b.Prism(at + Vector3(0, 1.4f * s, 0), 2.2f * s, 6.5f * s, d == Detail::Near ? 6 : 4, kLeaves2, kLeaves2, 0, 0);
    if (d == Detail::Near) b.CasterFloating(at, 1.8f * s, 1.5f * s, 7.5f * s, 6);
}

}  // namespace

// The x and z choose the chunk for everything the callback adds, wherever its shapes stand, so
// long rows call this once per item. The callback runs before this returns, which is why callers
// may capture their locals by reference.
void AtLevels(StaticGeometryBuilder& g, float x, float z, const std::function<void(Mb&, Detail)>& add) {
    // A builder of one level is a far stand-in: it takes the far shapes alone.
    if (g.Levels() == 1) {
        add(g.At(x, z, 0), Detail::Far);
        return;
    }
    // The level's index is used as the Detail value and capped at 2, so a fourth level would
    // repeat the shapes of the third.
    for (int k = 0; k < g.Levels(); ++k) add(g.At(x, z, k), static_cast<Detail>(std::min(k, 2)));
}

// Cases are the groups' numbers, which run one ahead of the zero-based index kept in blocks and
// hills; hence the "- 1" for the woods and in the block test below. Group 19 therefore looks for
// hills whose group is 18. A number without a case adds nothing here.
void AddGroupLandmarks(StaticGeometryBuilder& g, const CityLayout& l, const StreamGroup& grp) {
    switch (grp.trgNumber) {
    case 9: AddBeach(g, l); break;
    case 11:
        AddStartSquare(g, l);
        AddGarage(g, l);
        break;
    case 12: AddHospital(g, l); break;
    // The anchor is dereferenced at once, here and for the two stations, so the layout must hold
    // these names.
    case 3: AddOwlTree(g, *l.FindAnchor(CityLayout::kOwlPark)); break;
    case 22: AddStation(g, *l.FindAnchor(CityLayout::kMetro2)); break;
    case 24: AddStation(g, *l.FindAnchor(CityLayout::kMetro1)); break;
    case 7:
    case 8:
    case 13: AddMeadowFarm(g, grp); break;
    case 16:
    case 17:
    case 18:
    case 26:
    case 27: AddAirport(g, l, grp.trgNumber); break;
    case 19:
    case 20: AddHillWoods(g, l, grp.trgNumber - 1); break;
    default: break;
    }
    // The town square is known by a point inside it, not by a group number, so moving that block
    // in the layout means moving the point (1150, 1650) too.
    for (const Block& b : l.blocks)
        if (b.group == grp.trgNumber - 1 && b.use == BlockUse::Square && b.area.Contains(1150, 1650)) AddTownSquare(g, b);
}

void AddHospital(StaticGeometryBuilder& g, const CityLayout& l) {
    const Vector3 door = l.FindAnchor(CityLayout::kHospitalEntrance)->position;
    Building main;
    main.base = {door.x, door.y, 936};
    main.size = {74, 11.8f, 46};
    main.floors = 3;
    main.style = BuildingStyle::Office;
    main.seed = 4242;
    // The copy keeps the office style; base, size, floors and seed are replaced below. The tower
    // rises from the ground inside the main block's footprint, so only the part between 11.8 m and
    // 19.4 m shows.
    Building tower = main;
    tower.base = {door.x, door.y, 926};
    tower.size = {36, 19.4f, 24};
    tower.floors = 5;
    tower.seed = 4343;
    AtLevels(g, door.x, 936, [&](Mb& b, Detail d) {
        AddBuilding(b, main, d, true, kHospitalWhite);
        AddBuilding(b, tower, d, true, kHospitalWhite);
        if (d == Detail::Far) return;
        // A pink band round the top, the red cross over the door and the canopy over the entrance.
        b.Box({door.x, door.y + main.size.y - 0.15f, main.base.z}, {main.size.x + 0.45f, 0.7f, main.size.z + 0.45f}, 0, kHospitalPink,
              Mb::Sides);
        // The extra 0.45 m in width and depth brings the band 0.225 m out from each wall, so it
        // doesn't share a plane with the facade.
        b.Box({door.x, door.y + tower.size.y - 0.15f, tower.base.z}, {tower.size.x + 0.45f, 0.7f, tower.size.z + 0.45f}, 0,
              kHospitalPink, Mb::Sides);
        const float front = main.base.z + main.size.z * 0.5f;
        // A white board for the name over the top row of windows, the red cross under it.
        b.Box({door.x, door.y + 9.85f, front + 0.1f}, {22.0f, 1.9f, 0.3f}, 0, kTrim);
        // The two bars share a middle at 7.6 m: this one spans 7.1 to 8.1 and the upright 5.9 to
        // 9.3. The upright's top stays below the name board, which starts at 9.85.
        b.Box({door.x, door.y + 7.1f, front + 0.2f}, {3.4f, 1.0f, 0.4f}, 0, kCrossRed);
        b.Box({door.x, door.y + 5.9f, front + 0.2f}, {1.0f, 3.4f, 0.4f}, 0, kCrossRed);
        // The canopy is 5.2 m deep and centred 2.6 m out, so its back edge meets the wall. Its
        // underside at 4.1 m is also the height of the near level's two pillars.
        b.Box({door.x, door.y + 4.1f, front + 2.6f}, {15.0f, 0.45f, 5.2f}, 0, kHospitalPink, kSidesTop);
        if (d != Detail::Near) return;
        for (float x : {-6.8f, 6.8f}) b.Prism({door.x + x, door.y, front + 4.8f}, 0.2f, 4.1f, 4, kTrim, kTrim);
        Plate(b, Frame({door.x, door.y, front}, 0), 0.1f, {{-5, 0}, {5, 0}, {5, 3.6f}, {-5, 3.6f}}, kShopGlass);
        // Lawns and trees either side of the forecourt, cars parked on the east side, an ambulance.
        for (float x0 : {1112.0f, 1164.0f}) {
            b.Quad({x0, door.y + 0.03f, 968}, {x0 + 24, door.y + 0.03f, 968}, {x0 + 24, door.y + 0.03f, 978},
                   {x0, door.y + 0.03f, 978}, Vec3::up, kGrass);
            // Three trees to a lawn, at 4, 12 and 20 m from its edge. The seed comes from x, so
            // each tree differs but stays the same from one level to the next.
            for (float x = x0 + 4; x < x0 + 24; x += 8) AddTree(b, {x, door.y, 973}, static_cast<std::uint32_t>(x * 7), d);
        }
        for (int i = 0; i < 6; ++i)
            ParkedCar(b, {1166.0f + 3.6f * static_cast<float>(i), door.y, 985.5f}, 180, AccentCell(i));
        ParkedCar(b, {door.x - 12, door.y, 966}, 90, kHospitalWhite);
        b.Box({door.x - 12, door.y + 1.55f, 966}, {4.35f, 0.3f, 1.95f}, 90, kCrossRed, Mb::Sides);
    });
}

void AddStartSquare(StaticGeometryBuilder& g, const CityLayout& l) {
    const Vector3 spawn = l.FindAnchor(CityLayout::kSpawn)->position;
    const Vector3 centre{1050, spawn.y, 960};
    Fountain(g, centre, 5.5f);
    AtLevels(g, centre.x, centre.z, [&](Mb& b, Detail d) {
        if (d != Detail::Near) return;
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * 60.0f + 30.0f;
            // The ring is 4 m clear of the 5.5 m basin. The first bench, at 30 degrees, stands
            // 4.75 along x and 8.23 along z from the centre; the half turn added to its yaw points
            // it back at the fountain.
            const Vector3 p = centre + Quat::Euler(0, a, 0) * Vector3(0, 0, 9.5f);
            AddBench(b, p, a + 180.0f);
        }
        for (const Vector2 c : {Vector2{1015, 915}, Vector2{1085, 915}, Vector2{1015, 955}, Vector2{1085, 955}})
            b.Box({c.x, spawn.y, c.y}, {6, 0.45f, 2.2f}, 0, Mb::BoxCells{kKerb, kFlowers, kFlowers}, kSidesTop);
    });
}

void AddGarage(StaticGeometryBuilder& g, const CityLayout& l) {
    const Anchor& a = *l.FindAnchor(CityLayout::kGarage);
    Building garage;
    // The shift is along the world's x, not the building's own front, so it fits an anchor of yaw
    // 90. There the front wall, 13 m from the base, ends 0.5 m short of the anchor.
    garage.base = a.position - Vector3(13.5f, 0, 0);
    garage.size = {30, 8.2f, 26};
    garage.yaw = a.yaw;
    garage.floors = 2;
    garage.style = BuildingStyle::Office;
    garage.seed = 777;
    AtLevels(g, a.position.x, a.position.z, [&](Mb& b, Detail d) {
        AddBuilding(b, garage, d, true, kFacade0 + 4);
        if (d == Detail::Far) return;
        const Frame f(garage.base, garage.yaw);
        const float front = garage.size.z * 0.5f + 0.1f;
        Plate(b, f, front, {{-7, 0}, {7, 0}, {7, 5.2f}, {-7, 5.2f}}, kMetal);
        b.Box(f.P(0, 8.3f, front + 0.2f), {16, 1.8f, 0.4f}, garage.yaw, AccentCell(3));
        // Nine ribs, 1.5 m apart, lie 3 cm in front of the door to avoid flicker. The limit of 6.1
        // leaves room for rounding, so the last rib at 6 isn't lost.
        if (d == Detail::Near)
            for (float x = -6; x <= 6.1f; x += 1.5f) Plate(b, f, front + 0.03f, {{x - 0.05f, 0.2f}, {x + 0.05f, 0.2f}, {x + 0.05f, 5}, {x - 0.05f, 5}}, kKerb);
    });
}

void AddStation(StaticGeometryBuilder& g, const Anchor& s) {
    const Frame f(s.position, s.yaw);  // facing the square
    AtLevels(g, s.position.x, s.position.z, [&](Mb& b, Detail d) {
        if (d == Detail::Far) {
            // The station lies behind its anchor, along negative z, which leaves the anchor itself
            // clear on the square's side. From afar one box stands in for the posts, roof and
            // wall.
            b.Box(f.P(0, 0, -4), {14, 3.9f, 9}, s.yaw, Mb::BoxCells{kMetroBlue, kTerminalGlass, kTerminalGlass});
            return;
        }
        // Posts, a glass roof, a blue back wall; the stairs go down in the middle.
        for (float x : {-6.7f, 6.7f})
            for (float z : {-0.3f, -8.3f}) b.Prism(f.P(x, 0, z), 0.25f, 3.6f, 4, kMetal, kMetal, s.yaw + 45.0f);
        b.Box(f.P(0, 3.6f, -4.3f), {15, 0.35f, 10}, s.yaw, Mb::BoxCells{kMetal, kTerminalGlass, kMetal});
        b.Box(f.P(0, 0, -8.8f), {14, 3.6f, 0.6f}, s.yaw, kMetroBlue);
        b.CasterBox(f.P(0, 0, -4.3f), {15, 3.95f, 10}, s.yaw);
        const float y = 0.03f;
        // The stairs are a dark rectangle 3 cm above the ground, not a hole; the lift keeps it
        // from flickering against the paving.
        b.Quad(f.P(-4, y, -1.5f), f.P(4, y, -1.5f), f.P(4, y, -7.5f), f.P(-4, y, -7.5f), Vec3::up, kRoofSlate);
        // The metro's sign on its pole, an "M" on each face.
        const Frame pole(f.P(-9.5f, 0, 1.5f), s.yaw);
        b.Prism(pole.o, 0.15f, 5.6f, 4, kLampPole, kLampPole);
        b.Box(pole.P(0, 5.5f, 0), {2.4f, 2.4f, 0.4f}, s.yaw, kMetroBlue);
        // The letter's face is 2 cm in front of the 0.4 m thick box. It runs from 5.85 to 7.55 m
        // inside a box from 5.5 to 7.9, which leaves 0.35 m above and below. The second frame is
        // turned round so that its letter faces the other way.
        LetterM(b, Frame(pole.P(0, 5.85f, 0), s.yaw), 0.22f, 1.7f, kSignWhite);
        LetterM(b, Frame(pole.P(0, 5.85f, 0), s.yaw + 180.0f), 0.22f, 1.7f, kSignWhite);
        if (d != Detail::Near) return;
        // These rails close the two sides of the stairs, and the next one closes the end towards
        // the square. The end by the back wall stays open.
        for (float x : {-4.2f, 4.2f}) b.Box(f.P(x, 0, -4.5f), {0.12f, 1.0f, 6}, s.yaw, kMetal, Mb::Sides);
        b.Box(f.P(0, 0, -1.5f), {8.4f, 1.0f, 0.12f}, s.yaw, kMetal, Mb::Sides);
    });
}

void AddTownSquare(StaticGeometryBuilder& g, const Block& block) {
    const Vector2 c = block.area.Centre();
    // The fountain is 8 m to one side of the centre so that the statue, 14 m to the other side,
    // stands clear of its 7 m basin.
    Fountain(g, {c.x, block.ground, c.y - 8}, 7.0f);
    AtLevels(g, c.x, c.y, [&](Mb& b, Detail d) {
        if (d == Detail::Far) return;
        // A statue on a plinth.
        b.Box({c.x, block.ground, c.y + 14}, {3, 2.2f, 3}, 0, kTrim);
        b.Prism({c.x, block.ground + 2.2f, c.y + 14}, 0.5f, 2.4f, 6, kMetal, kMetal);
        // The head's middle is 0.6 m above the body's top at 4.6 m; with a radius of 0.8 it sinks
        // in a little and doesn't float.
        b.Ball({c.x, block.ground + 5.2f, c.y + 14}, Vector3(0.8f), kMetal);
        if (d == Detail::Near)
            for (int i = 0; i < 4; ++i) AddBench(b, {c.x - 18 + 12.0f * static_cast<float>(i), block.ground, c.y - 22}, 0);
    });
}

void AddOwlTree(StaticGeometryBuilder& g, const Anchor& owl) {
    const Vector3 at{owl.position.x - 5, 20, owl.position.z + 10};
    AtLevels(g, at.x, at.z, [&](Mb& b, Detail d) {
        if (d == Detail::Far) return;
        b.Prism(at, 0.9f, 6.5f, d == Detail::Near ? 7 : 4, kTrunk, kTrunk);
        // The crown reaches from 4.7 to 14.3 m, overlapping the top of the 6.5 m trunk. The near
        // caster below spans nearly the same heights.
        b.Ball(at + Vector3(0, 9.5f, 0), Vector3(6.5f, 4.8f, 6.5f), kLeaves2);
        // The branch the owl lands on, reaching towards the path.
        b.Box(at + Vector3(1.6f, 5.0f, -1.6f), {0.35f, 0.35f, 4.2f}, 135.0f, kTrunk);
        if (d == Detail::Near) b.CasterFloating(at, 6.0f, 4.8f, 14.3f, 8);
    });
}

// Clear of the entrance's own door sign, which reaches 3.5 m.
constexpr float kEntranceBoardY = 5.0f;

void AddEntranceFront(StaticGeometryBuilder& g, const Building& bd) {
    const Frame f(bd.base, bd.yaw);
    const float front = bd.size.z * 0.5f;
    AtLevels(g, bd.base.x, bd.base.z, [&](Mb& b, Detail d) {
        if (d == Detail::Far) return;
        // A board in the entrance's colour high over the door (the door, its mat and its small
        // sign come with the entrance itself), a symbol beside the door.
        const std::uint16_t board = AccentCell(bd.accent == 0 ? 4 : bd.accent == 1 ? 1 : bd.accent == 2 ? 5 : 3);
        // The board covers 5.0 to 7.2 m and reaches 0.425 m out from the wall. AddGroupSigns
        // centres its word at 6.1 m and 0.46 m out, so a change here must be carried over there.
        b.Box(f.P(0, kEntranceBoardY, front + 0.2f), {10, 2.2f, 0.45f}, bd.yaw, board);
        b.Box(f.P(0, kEntranceBoardY - 0.2f, front + 0.45f), {10.6f, 0.25f, 0.2f}, bd.yaw, kSignWhite);
        if (d != Detail::Near) return;
        const Vector3 s = f.P(-3.6f, 0, front + 0.9f);
        // The accent chooses both the board's colour above and the symbol; a value beyond 2 gets
        // the pub's in both places.
        switch (bd.accent) {
        case 0:  // parfume: a bottle with a cap
            b.Prism(s, 0.45f, 1.3f, 6, kFacade0 + 6, kFacade0 + 6);
            b.Prism(s + Vector3(0, 1.3f, 0), 0.18f, 0.45f, 6, kMetal, kMetal);
            break;
        case 1:  // gym: a dumbbell on a stand
            b.Box(s, {0.3f, 1.0f, 0.3f}, bd.yaw, kMetal);
            b.Box(s + Vector3(0, 1.0f, 0), {1.6f, 0.12f, 0.12f}, bd.yaw, kMetal);
            // The weights go through the frame again instead of adding to s, so they stay at the
            // ends of the bar whatever the building's yaw.
            for (float x : {-0.8f, 0.8f}) b.Box(f.P(-3.6f + x, 0.75f, front + 0.9f), {0.2f, 0.7f, 0.7f}, bd.yaw, kLampPole);
            break;
        case 2:  // club: a glittering ball
            b.Prism(s, 0.12f, 1.4f, 4, kMetal, kMetal);
            b.Ball(s + Vector3(0, 1.9f, 0), Vector3(0.55f), kSignWhite);
            break;
        default:  // pub: a mug on a barrel
            b.Prism(s, 0.6f, 1.0f, 8, kTrunk, kTrunk);
            b.Prism(s + Vector3(0, 1.0f, 0), 0.3f, 0.55f, 6, kMarkingYellow, kTrim);
            break;
        }
    });
}

void AddBeach(StaticGeometryBuilder& g, const CityLayout& l) {
    for (float z = 760; z < 2980; z += 24) {
        for (const float x : {632.0f, 656.0f}) {
            // The hash takes only z, so both umbrellas of a row move by the same 0 to 6 m and stay
            // 24 m apart. The outer one ends at 662 at most, clear of the huts at 676.
            const float xx = x + static_cast<float>(Hash(static_cast<std::uint32_t>(z)) % 7);
            const Vector3 at{xx, l.GroundHeight(xx, z), z};
            AtLevels(g, at.x, at.z, [&](Mb& b, Detail d) {
                if (d == Detail::Near) AddUmbrella(b, at, static_cast<std::uint32_t>(z * 3 + x));
                else if (d == Detail::Middle) b.Prism(at + Vector3(0, 1.9f, 0), 1.6f, 0.7f, 5, kUmbrella0 + static_cast<int>(Hash(static_cast<std::uint32_t>(z * 3 + x)) % 4), kUmbrella0, 0, 0);
            });
        }
    }
    // Beach huts at the top of the sand, a lifeguard's tower, a volleyball net.
    for (float z = 820; z < 2960; z += 70) {
        const float x = 676;
        Building hut;
        hut.base = {x, l.GroundHeight(x, z), z};
        hut.size = {5, 2.8f, 4};
        // Yaw 270 turns the fronts towards -x, to the sea.
        hut.yaw = 270;
        hut.floors = 1;
        hut.roof = RoofStyle::Gable;
        hut.style = BuildingStyle::House;
        hut.facade = static_cast<std::uint8_t>(Hash(static_cast<std::uint32_t>(z)) % 12);
        hut.seed = static_cast<std::uint32_t>(z);
        AtLevels(g, x, z, [&](Mb& b, Detail d) { AddBuilding(b, hut, d); });
    }
    for (const float z : {1300.0f, 2300.0f}) {
        const Vector3 at{618, l.GroundHeight(618, z), z};
        AtLevels(g, at.x, at.z, [&](Mb& b, Detail d) {
            if (d == Detail::Far) return;
            // Four legs of 3.2 m carry a cabin up to 5 m, where the flagpole begins. The flag is
            // centred 0.5 m beyond the pole along z, so its edge meets it.
            for (float dx : {-1.0f, 1.0f})
                for (float dz : {-1.0f, 1.0f}) b.Box(at + Vector3(dx, 0, dz), {0.2f, 3.2f, 0.2f}, 0, kFence, Mb::Sides);
            b.Box(at + Vector3(0, 3.2f, 0), {2.8f, 1.8f, 2.8f}, 270, Mb::BoxCells{kFacade0 + 7, kCrossRed, kCrossRed});
            b.Prism(at + Vector3(1.2f, 5.0f, 1.2f), 0.05f, 2.5f, 3, kFence, kFence);
            b.Box(at + Vector3(1.2f, 6.8f, 1.7f), {0.05f, 0.7f, 1.0f}, 0, kCrossRed);
            if (d == Detail::Near) b.CasterBox(at, {2.8f, 5, 2.8f}, 0);
        });
    }
    AtLevels(g, 650, 2100, [&](Mb& b, Detail d) {
        if (d != Detail::Near) return;
        const float y = l.GroundHeight(650, 2100);
        for (float z : {2095.0f, 2105.0f}) b.Prism({650, y, z}, 0.07f, 2.4f, 3, kFence, kFence);
        b.Box({650, y + 1.5f, 2100}, {0.05f, 0.9f, 10}, 0, kFence, Mb::Sides);
    });
}

void AddMeadowFarm(StaticGeometryBuilder& g, const StreamGroup& grp) {
    const Rect r = grp.area;
    const float y = 20.0f;
    AtLevels(g, r.Centre().x, r.Centre().y, [&](Mb& b, Detail d) {
        if (d != Detail::Near) return;
        // Its fences along the roads.
        AddFence(b, {r.x0 + 9, y, r.z0 + 9}, {r.x0 + 9, y, r.z1 - 9}, 1.1f);
        // Both fences run along z, 9 m inside the group's edges, and share the chunk at its
        // centre, since one call draws them.
        AddFence(b, {r.x1 - 9, y, r.z0 + 9}, {r.x1 - 9, y, r.z1 - 9}, 1.1f);
    });
    if (grp.trgNumber == 8) {
        // The barn, red with a white trim, and its hay.
        Building barn;
        // The barn faces -x, with its front 7 m from this base. The hay stands 16 m out on the
        // same side, which leaves 9 m before the wall.
        barn.base = {r.x1 - 45, y, r.Centre().y};
        barn.size = {24, 7.5f, 14};
        barn.yaw = 270;
        barn.floors = 1;
        barn.roof = RoofStyle::Gable;
        barn.style = BuildingStyle::House;
        barn.seed = 99;
        AtLevels(g, barn.base.x, barn.base.z, [&](Mb& b, Detail d) {
            AddBuilding(b, barn, d, true, kAccent0);
            if (d != Detail::Near) return;
            for (int i = 0; i < 5; ++i)
                b.Prism({barn.base.x - 16, y, barn.base.z - 8 + 3.5f * static_cast<float>(i)}, 0.9f, 1.3f, 8, kField, kField);
        });
    }
    if (grp.trgNumber == 7) {
        // The windmill's tower; its sails turn on their own object.
        const Vector3 at{r.x1 - 40, y, r.z0 + 80};
        AtLevels(g, at.x, at.z, [&](Mb& b, Detail d) {
            // The tower narrows to 0.6 of its 4 m radius, that is 2.4 m at the top, so the 2.5 m
            // cap just covers it.
            b.Prism(at, 4.0f, 15.0f, d == Detail::Far ? 6 : 8, kFacade0 + 7, kRoofTile, 0, 0.6f);
            if (d != Detail::Far) b.Prism(at + Vector3(0, 15, 0), 2.5f, 3.2f, 8, kRoofTile, kRoofTile, 0, 0.1f);
            if (d == Detail::Near) b.CasterPrism(at, 3.2f, 18.0f, 8);
        });
    }
}

void AddAirport(StaticGeometryBuilder& g, const CityLayout& l, int trg) {
    const float y = 20.0f;
    const Rect runway = l.runway;
    switch (trg) {
    case 26:  // lights along the runway, a windsock
        // Each lamp has its own call because the runway crosses many chunks; in a single call the
        // whole row would change detail with one chunk.
        for (float x = runway.x0; x <= runway.x1; x += 50) {
            for (const float z : {runway.z0 - 1.5f, runway.z1 + 1.5f}) {
                AtLevels(g, x, z, [&](Mb& b, Detail d) {
                    if (d == Detail::Far) return;
                    b.Box({x, y, z}, {0.5f, 0.5f, 0.5f}, 0, kRunwayLight, kSidesTop);
                });
            }
        }
        for (float z = runway.z0 + 4; z < runway.z1 - 3; z += 6)
            AtLevels(g, runway.x0 - 20, z, [&](Mb& b, Detail d) {
                if (d != Detail::Far) b.Box({runway.x0 - 20, y, z}, {0.6f, 0.8f, 0.6f}, 0, kRunwayLight, kSidesTop);
            });
        AtLevels(g, 1150, 505, [&](Mb& b, Detail d) {
            if (d != Detail::Near) return;
            b.Prism({1150, y, 535}, 0.1f, 6, 4, kTrim, kTrim);
            b.Prism({1150, y + 5.2f, 535}, 0.6f, 1.8f, 6, AccentCell(3), AccentCell(3), 0, 0.3f);
        });
        break;
    case 27: {  // the terminal and the control tower
        Building terminal;
        terminal.base = {1275, y, 652};
        terminal.size = {150, 12.5f, 40};
        // Yaw 180 and a depth of 40 put the front wall at z = 632. The canopy, the glass and the
        // airport's name use that number directly, so they must move with the base.
        terminal.yaw = 180;
        terminal.floors = 3;
        terminal.style = BuildingStyle::Office;
        terminal.seed = 2727;
        AtLevels(g, terminal.base.x, terminal.base.z, [&](Mb& b, Detail d) {
            AddBuilding(b, terminal, d, true, kHangar);
            if (d == Detail::Far) return;
            // A long glass front and a canopy over the departures.
            b.Box({1275, y + 3.8f, 630}, {120, 0.5f, 4}, 0, AccentCell(1), kSidesTop);
            Plate(b, Frame({1275, y, 632}, 180), 0.12f, {{-55, 0.3f}, {55, 0.3f}, {55, 3.4f}, {-55, 3.4f}}, kTerminalGlass);
        });
        const Vector3 tower{1425, y, 640};
        AtLevels(g, tower.x, tower.z, [&](Mb& b, Detail d) {
            b.Prism(tower, 3.2f, 30, d == Detail::Far ? 6 : 8, kHangar, kHangar);
            // The parts stack without gaps: a 30 m shaft, 4.2 m of glass and a 0.8 m roof, 35 m in
            // all, where the near mast begins.
            b.Prism(tower + Vector3(0, 30, 0), 5.2f, 4.2f, 8, kTerminalGlass, kTerminalGlass);
            b.Prism(tower + Vector3(0, 34.2f, 0), 5.8f, 0.8f, 8, kRoofSlate, kRoofSlate);
            if (d == Detail::Near) {
                b.Prism(tower + Vector3(0, 35, 0), 0.1f, 4, 3, kMetal, kMetal);
                b.CasterPrism(tower, 4.0f, 35, 8);
            }
        });
        AtLevels(g, 1275, 685, [&](Mb& b, Detail d) {
            if (d != Detail::Near) return;
            for (int i = 0; i < 10; ++i) ParkedCar(b, {1215.0f + 6.0f * static_cast<float>(i), y, 683}, 0, AccentCell(i + 1));
        });
        break;
    }
    case 16: {  // a parked airliner on the apron
        const Vector3 at{1275, y, 560};
        AtLevels(g, at.x, at.z, [&](Mb& b, Detail d) {
            const float yaw = 90;  // its nose to the east
            const Frame f(at, yaw);
            b.Box(f.P(0, 2.2f, 0), {4.2f, 4.2f, 38}, yaw, Mb::BoxCells{kTrim, kTrim, kTrim});
            b.Box(f.P(0, 1.4f, 2), {34, 0.6f, 6}, yaw, kMetal);
            if (d == Detail::Far) return;
            // The nose is centred on the fuselage's end at 4.3 m, halfway up its 2.2 to 6.4 m, and
            // its 2.1 m radius matches half the body's width.
            b.Ball(f.P(0, 4.3f, 19), Vector3(2.1f, 2.1f, 2.6f), kTrim);
            b.Box(f.P(0, 6.4f, -17), {0.5f, 7.5f, 5}, yaw, AccentCell(1));
            b.Box(f.P(0, 6.0f, -17), {12, 0.4f, 3.2f}, yaw, kMetal);
            b.Box(f.P(0, 5.3f, 0), {4.25f, 0.5f, 36}, yaw, AccentCell(1), Mb::Sides);
            for (float x : {-8.0f, 8.0f}) b.Prism(f.P(x, 0.6f, 3), 1.1f, 0.3f, 8, kMetal, kMetal);
            if (d == Detail::Near) {
                // Fourteen windows a side. Each lies against the fuselage, from 2.10 to 2.16 m
                // out, and draws only its outer face because the others can hardly be seen.
                for (float z = -14; z < 16; z += 2.2f) {
                    b.Box(f.P(2.13f, 3.6f, z), {0.06f, 0.5f, 0.8f}, yaw, kWindowDark, Mb::PosX);
                    b.Box(f.P(-2.13f, 3.6f, z), {0.06f, 0.5f, 0.8f}, yaw, kWindowDark, Mb::NegX);
                }
                b.CasterBox(f.P(0, 0.5f, 0), {34, 6.4f, 38}, yaw);
            }
        });
        break;
    }
    case 17:  // fuel tanks, the radar's base, cargo sheds
        for (int i = 0; i < 3; ++i) {
            // The tanks' centres are 22 m apart with a radius of 7, which leaves 8 m between them.
            const Vector3 at{800.0f + 22.0f * static_cast<float>(i), y, 630};
            AtLevels(g, at.x, at.z, [&](Mb& b, Detail d) {
                b.Prism(at, 7, 9, d == Detail::Near ? 12 : 6, kTrim, kRoofFlat);
                if (d == Detail::Near) b.CasterPrism(at, 7, 9, 8);
            });
        }
        AtLevels(g, 1000, 640, [&](Mb& b, Detail d) { b.Prism({1000, y, 640}, 2.2f, 9, d == Detail::Far ? 4 : 6, kHangar, kHangar); });
        for (int i = 0; i < 2; ++i) {
            Building shed;
            shed.base = {900.0f + 60.0f * static_cast<float>(i), y, 575};
            shed.size = {40, 8, 22};
            shed.yaw = 180;
            shed.floors = 2;
            shed.style = BuildingStyle::Office;
            shed.seed = static_cast<std::uint32_t>(1700 + i);
            AtLevels(g, shed.base.x, shed.base.z, [&](Mb& b, Detail d) { AddBuilding(b, shed, d, true, kHangar); });
        }
        break;
    case 18:  // hangars with their doors to the apron
        for (int i = 0; i < 3; ++i) {
            const Vector3 at{1510.0f + 80.0f * static_cast<float>(i), y, 610};
            AtLevels(g, at.x, at.z, [&](Mb& b, Detail d) {
                b.Box(at, {60, 12, 40}, 0, Mb::BoxCells{kHangar, kRoofTeal, kRoofTeal}, kSidesTop);
                if (d == Detail::Far) return;
                b.Gable(at + Vector3(0, 12, 0), {62, 5, 42}, 90, kRoofTeal, kHangar);
                // Half the hangar's depth is 20 m, so the doors lie 0.1 m in front of the wall
                // that faces -z.
                Plate(b, Frame(at, 180), 20.1f, {{-24, 0}, {24, 0}, {24, 10}, {-24, 10}}, kMetal);
                if (d == Detail::Near) b.CasterBox(at, {60, 15, 40}, 0);
            });
        }
        break;
    default: break;
    }
}

void AddHillWoods(StaticGeometryBuilder& g, const CityLayout& l, int groupIndex) {
    // One chain of hashes runs through all of the group's hills. Adding a tree or changing the
    // order of the hills therefore moves the rocks and everything planted after it.
    std::uint32_t seed = 5000u + static_cast<std::uint32_t>(groupIndex) * 97u;
    for (const Hill& h : l.hills) {
        if (h.group != groupIndex) continue;
        for (int i = 0; i < 34; ++i) {
            seed = Hash(seed + 1);
            const float a = static_cast<float>(seed % 3600) * 0.1f * Mathf::Deg2Rad;
            // Trees keep between 35% and about 90% of the radius: off the flat top, and inside the
            // ring of rocks at 95%.
            const float rr = h.radius * (0.35f + 0.55f * static_cast<float>(Hash(seed) % 1000) / 1000.0f);
            const Vector3 p = h.base + Vector3(std::sin(a) * rr, 0, std::cos(a) * rr);
            // The hill's surface there: linear from its top's edge down to its foot.
            const float top = h.radius * 0.14f;
            // The 0.14 must match the top ratio that BuildTerrain gives the hills' prisms. For a
            // radius of 100 and a tree at 50, (100 - 50) / (100 - 14) is 0.58, and 0.92 of that
            // gives 0.53 of the height. The flat sides lie inside the round cone, so this factor
            // and the 0.8 m taken off below keep trunks from floating.
            const float up = Mathf::Clamp01((h.radius - rr) / (h.radius - top)) * h.height * 0.92f;
            const float s = 1.4f + static_cast<float>(Hash(seed + 3) % 100) / 60.0f;
            AtLevels(g, p.x, p.z, [&](Mb& b, Detail d) { Pine(b, p + Vector3(0, up - 0.8f, 0), s, d); });
        }
        for (int i = 0; i < 6; ++i) {
            seed = Hash(seed + 7);
            const float a = static_cast<float>(seed % 360) * Mathf::Deg2Rad;
            const Vector3 p = h.base + Vector3(std::sin(a), 0, std::cos(a)) * (h.radius * 0.95f);
            AtLevels(g, p.x, p.z, [&](Mb& b, Detail d) {
                if (d != Detail::Far) b.Ball(p, Vector3(4.5f, 2.6f, 3.8f), kRock);
            });
        }
    }
}

void AddGroupSigns(StaticGeometryBuilder& g, const CityLayout& l, const StreamGroup& grp) {
    // A builder of one level holds only far shapes, and words are never drawn far away.
    if (g.Levels() < 2) return;
    const auto word = [&](const Vector3& at, float yaw, const char* text, float height, std::uint16_t cell) {
        // Each group goes through all the words and keeps those inside its own area, so a word is
        // added with the ground it stands on, whichever place it belongs to.
        if (!grp.area.Contains(at.x, at.z)) return;
        StaticMeshBuilder& near = g.At(at.x, at.z, 0);
        AddSignText(near, at, yaw, text, height, cell);
        // Small lettering would stay at the near level alone; the words below are all at least 1.1
        // high, so they reach both.
        if (height >= 1.0f) AddSignText(g.At(at.x, at.z, 1), at, yaw, text, height, cell);
    };
    const Vector3 hospital = l.FindAnchor(CityLayout::kHospitalEntrance)->position;
    // The name board's face is at z = 959.25 and its middle 10.8 m above the door's ground, so the
    // word sits centred, 5 cm in front.
    word({hospital.x, hospital.y + 10.8f, 959.3f}, 0, "CAT HOSPITAL", 1.3f, kHospitalPink);
    for (const Block& b : l.blocks)
        for (const Building& bd : b.buildings) {
            if (bd.name.empty()) continue;
            // The last choice takes in every other named building, so a new named entrance needs
            // its own line here or it will read "CLUB".
            const char* text = bd.name == CityLayout::kParfumeShop ? "PARFUME"
                               : bd.name == CityLayout::kPub       ? "PUB"
                               : bd.name == CityLayout::kGym       ? "GYM"
                                                                   : "CLUB";
            const Vector3 front = bd.base + Quat::Euler(0, bd.yaw, 0) * Vector3(0, kEntranceBoardY + 1.1f, bd.size.z * 0.5f + 0.46f);
            word(front, bd.yaw, text, 1.3f, kSignWhite);
        }
    const Anchor* garage = l.FindAnchor(CityLayout::kGarage);
    word({garage->position.x + 1.0f, garage->position.y + 9.2f, garage->position.z}, 90, "GARAGE", 1.2f, kSignWhite);
    for (const char* s : {CityLayout::kMetro1, CityLayout::kMetro2}) {
        const Anchor* a = l.FindAnchor(s);
        // The station's back wall has its inner face at -8.5, so the word stands 5 cm in front of
        // it, under the roof.
        const Vector3 wall = a->position + Quat::Euler(0, a->yaw, 0) * Vector3(0, 2.6f, -8.45f);
        word(wall, a->yaw, "METRO", 1.1f, kSignWhite);
    }
    word({1275, 32.6f, 631.9f}, 180, "SORVIK AIRPORT", 2.2f, kMetroBlue);
}


}  // namespace content::city
