/*
 * Appends the town's buildings, plants and street furniture to a StaticMeshBuilder as boxes,
 * prisms and flat patches, each coloured by a palette cell. Frame turns a building's local
 * coordinates into world ones, and the patch and window helpers work through it, so they need no
 * rotation of their own. The Detail argument decides how much is added, down to a plain box or
 * nothing at Far. Variation comes from hashing the seed, never from a running random state, so the
 * same input gives the same shape whatever the order of calls.
 */
#include "content/city/CityShapes.h"

#include <algorithm>
#include <cmath>

#include "content/city/CityPalette.h"

namespace content::city {
using namespace engine;
namespace {

Vector3 Yawed(float yaw, const Vector3& v) { return Quat::Euler(0.0f, yaw, 0.0f) * v; }

// A building's own frame: x along its front, y up, z out of its front.
struct Frame {
    // The origin and the two turned horizontal axes; up needs no turning because the yaw is about
    // the vertical. At yaw 180, P(1, 0, 2) is the base plus (-1, 0, -2).
    Vector3 o, ax, az;
    Frame(const Vector3& base, float yaw) : o(base), ax(Yawed(yaw, Vec3::right)), az(Yawed(yaw, Vec3::forward)) {}
    Vector3 P(float x, float y, float z) const { return o + ax * x + Vec3::up * y + az * z; }
};

// A rectangle on the front (side +1) or back (-1) face of a building, a little out from the wall.
void FacePatch(StaticMeshBuilder& b, const Frame& f, float halfDepth, int side, float x0, float x1, float y0, float y1,
               std::uint16_t cell, float out = 0.06f) {
    // The side flips both the offset and the normal. With a half depth of 5, the back patch lies
    // at z -5.06; without the gap it would share the wall's plane and flicker.
    const float z = static_cast<float>(side) * (halfDepth + out);
    const Vector3 n = f.az * static_cast<float>(side);
    b.Quad(f.P(x0, y0, z), f.P(x1, y0, z), f.P(x1, y1, z), f.P(x0, y1, z), n, cell);
}

std::uint16_t RoofCell(const Building& bd) {
    static constexpr std::uint16_t roofs[3] = {kRoofTile, kRoofSlate, kRoofTeal};
    return bd.roof == RoofStyle::Gable ? roofs[Hash(bd.seed) % 3] : static_cast<std::uint16_t>(kRoofFlat);
}

// Spaces the window rows only; the walls take their height from bd.size.y. The layout must
// therefore make a building tall enough for its floors times this height, plus 1 m for a shop.
float FloorHeight(const Building& bd) { return bd.style == BuildingStyle::House || bd.style == BuildingStyle::Villa ? 3.0f : 3.4f; }

// A rectangle on the +x (side +1) or -x (-1) end face of a building.
void EndPatch(StaticMeshBuilder& b, const Frame& f, float halfWidth, int side, float z0, float z1, float y0, float y1,
              std::uint16_t cell) {
    const float x = static_cast<float>(side) * (halfWidth + 0.06f);
    const Vector3 n = f.ax * static_cast<float>(side);
    b.Quad(f.P(x, y0, z0), f.P(x, y0, z1), f.P(x, y1, z1), f.P(x, y1, z0), n, cell);
}

// Windows on a free end of a building, floor by floor.
void EndWindows(StaticMeshBuilder& b, const Building& bd, const Frame& f, int side, bool bands) {
    const float d = bd.size.z, hw = bd.size.x * 0.5f, fh = FloorHeight(bd);
    const float lift = bd.style == BuildingStyle::Shop ? 1.0f : 0.0f;
    for (int floor = 0; floor < bd.floors; ++floor) {
        // A shop's upper rows move up by 1 m, its ground row does not. On floor 2 of a shop this
        // gives 1 + 6.8 + 1.088 = 8.888, and the row ends 1.428 higher. Windows uses the same
        // formula, so rows line up round the corners.
        const float y0 = lift * (floor > 0 ? 1.0f : 0.0f) + static_cast<float>(floor) * fh + fh * 0.32f, y1 = y0 + fh * 0.42f;
        if (bands) {
            // Mixing floor and side into the hash lights each band separately, about two in five
            // of them.
            const bool lit = Hash(bd.seed ^ static_cast<std::uint32_t>(floor * 31 + side * 7 + 5)) % 5 < 2;
            EndPatch(b, f, hw, side, -d * 0.5f + 0.8f, d * 0.5f - 0.8f, y0, y1, lit ? kWindowLit : kWindowDark);
            continue;
        }
        // Leaves half a metre at each corner and makes at least one slot. A depth of 10 gives 9 /
        // 3.1, cut to 2 slots of 4.5, with windows 1.5 wide centred at -2.25 and 2.25.
        const int n = std::max(1, static_cast<int>((d - 1.0f) / 3.1f));
        const float slot = (d - 1.0f) / static_cast<float>(n), ww = std::min(1.5f, slot * 0.55f);
        for (int i = 0; i < n; ++i) {
            const float cz = -d * 0.5f + 0.5f + slot * (static_cast<float>(i) + 0.5f);
            const bool lit = Hash(bd.seed + static_cast<std::uint32_t>(floor * 57 + i * 11 + side * 5)) % 10 < 4;
            EndPatch(b, f, hw, side, cz - ww * 0.5f, cz + ww * 0.5f, y0, y1, lit ? kWindowLit : kWindowDark);
        }
    }
}

void Windows(StaticMeshBuilder& b, const Building& bd, const Frame& f, int side, bool bands) {
    const float w = bd.size.x, hd = bd.size.z * 0.5f, fh = FloorHeight(bd);
    const bool shop = bd.style == BuildingStyle::Shop;
    // The front of a shop's ground floor is left to the glass that AddBuilding lays there; its
    // back still gets a ground row.
    const int first = shop && side > 0 ? 1 : 0;
    const float lift = shop ? 1.0f : 0.0f;  // a shop's ground floor is taller
    for (int floor = first; floor < bd.floors; ++floor) {
        const float y0 = lift * (floor > 0 ? 1.0f : 0.0f) + static_cast<float>(floor) * fh + fh * 0.32f;
        const float y1 = y0 + fh * 0.42f;
        // One wide strip stands for a whole row of windows, so a floor costs a single quad at
        // middle distance.
        if (bands) {
            const bool lit = Hash(bd.seed ^ static_cast<std::uint32_t>(floor * 977 + side * 13)) % 5 < 2;
            FacePatch(b, f, hd, side, -w * 0.5f + 0.8f, w * 0.5f - 0.8f, y0, y1, lit ? kWindowLit : kWindowDark);
            continue;
        }
        const bool office = bd.style == BuildingStyle::Office || bd.style == BuildingStyle::Tower;
        const int n = std::max(1, static_cast<int>((w - 1.0f) / (office ? 2.6f : 3.1f)));
        const float slot = (w - 1.0f) / static_cast<float>(n);
        // Offices get nearly unbroken glass, other styles separate windows. At a width of 15 an
        // office has 5 slots of 2.8 with panes 2.45 wide, a house 4 slots of 3.5 with windows 1.5
        // wide.
        const float ww = office ? slot - 0.35f : std::min(1.5f, slot * 0.55f);
        for (int i = 0; i < n; ++i) {
            // A door on the house's ground floor, in the middle of its front.
            if (!shop && floor == 0 && side > 0 && i == n / 2) continue;
            const float cx = -w * 0.5f + 0.5f + slot * (static_cast<float>(i) + 0.5f);
            const bool lit = Hash(bd.seed + static_cast<std::uint32_t>(floor * 131 + i * 7 + side * 3)) % 10 < 4;
            FacePatch(b, f, hd, side, cx - ww * 0.5f, cx + ww * 0.5f, y0, y1, lit ? kWindowLit : kWindowDark);
        }
    }
}

}  // namespace

// Each level returns when it is done, so code further down serves the nearer levels only. A far
// building ignores castShadow, and kOwnFacade as facadeCell means the building's own facade
// colour.
void AddBuilding(StaticMeshBuilder& b, const Building& bd, Detail detail, bool castShadow, std::uint16_t facadeCell) {
    const Frame f(bd.base, bd.yaw);
    const float w = bd.size.x, h = bd.size.y, d = bd.size.z;
    const std::uint16_t facade = facadeCell != kOwnFacade ? facadeCell : FacadeCell(bd.facade);
    const std::uint16_t accent = AccentCell(bd.accent), roof = RoofCell(bd);
    const bool gable = bd.roof == RoofStyle::Gable;
    // A gable rises by 32 percent of the shorter side: 12 by 10 gives 3.2. The far box adds half
    // of that to the wall height, a compromise between eaves and ridge.
    const float roofHeight = gable ? std::min(w, d) * 0.32f : 0.0f;
    if (detail == Detail::Far) {
        // The outline alone: the roof's colour on top.
        b.Box(bd.base, {w, h + roofHeight * 0.5f, d}, bd.yaw, StaticMeshBuilder::BoxCells{facade, roof, roof});
        return;
    }
    // A single box casts the shadow for the whole building, reaching 60 percent up the gable.
    if (castShadow) b.CasterBox(bd.base, {w, h + roofHeight * 0.6f, d}, bd.yaw);
    if (gable) {
        // The gable covers the top, so only the walls are needed.
        b.Box(bd.base, bd.size, bd.yaw, facade, StaticMeshBuilder::Sides);
        // The ridge runs along the longer side.
        const bool alongFront = w >= d;
        // For a deep building the two lengths swap and the roof turns by 90 degrees. At 8 by 12
        // the roof is 12.6 long and 8.8 across, overhanging the walls by 0.3 at the ends and 0.4
        // at the eaves.
        b.Gable(f.P(0, h, 0), alongFront ? Vector3(w + 0.6f, roofHeight, d + 0.8f) : Vector3(d + 0.6f, roofHeight, w + 0.8f),
                alongFront ? bd.yaw : bd.yaw + 90.0f, roof, facade);
    } else {
        b.Box(bd.base, bd.size, bd.yaw, StaticMeshBuilder::BoxCells{facade, kRoofFlat, kRoofFlat});
        // A white cornice round the top.
        b.Box(f.P(0, h - 0.1f, 0), {w + 0.3f, 0.55f, d + 0.3f}, bd.yaw, kTrim, StaticMeshBuilder::Sides);
    }
    const bool shop = bd.style == BuildingStyle::Shop;
    // openSides is a bit set: 1 opens the +x end, 2 the -x end, 3 both. An end whose bit is clear
    // gets no windows.
    const auto ends = [&](bool bands) {
        if (bd.openSides & 1) EndWindows(b, bd, f, 1, bands);
        if (bd.openSides & 2) EndWindows(b, bd, f, -1, bands);
    };
    if (detail == Detail::Middle) {
        Windows(b, bd, f, 1, true);
        Windows(b, bd, f, -1, true);
        ends(true);
        if (shop) {
            FacePatch(b, f, d * 0.5f, 1, -w * 0.5f + 0.8f, w * 0.5f - 0.8f, 0.4f, 3.3f, kShopGlass);
            b.Box(f.P(0, 3.5f, d * 0.5f + 0.8f), {w - 1.2f, 0.25f, 1.6f}, bd.yaw, accent, StaticMeshBuilder::Sides | StaticMeshBuilder::Top);
        }
        return;
    }
    Windows(b, bd, f, 1, false);
    Windows(b, bd, f, -1, false);
    ends(false);
    if (shop) {
        FacePatch(b, f, d * 0.5f, 1, -w * 0.5f + 0.8f, w * 0.5f - 0.8f, 0.4f, 3.3f, kShopGlass);
        // Stands 0.09 out instead of 0.06 because it overlaps the glass; at the same distance the
        // two would flicker.
        FacePatch(b, f, d * 0.5f, 1, -0.8f, 0.8f, 0.0f, 2.5f, kDoor, 0.09f);
        // A striped awning over the shop window.
        b.Box(f.P(0, 3.5f, d * 0.5f + 0.8f), {w - 1.2f, 0.25f, 1.6f}, bd.yaw, accent, StaticMeshBuilder::Sides | StaticMeshBuilder::Top);
        b.Box(f.P(0, 3.75f, d * 0.5f + 0.35f), {w - 1.2f, 0.12f, 0.7f}, bd.yaw, kTrim, StaticMeshBuilder::Sides | StaticMeshBuilder::Top);
    } else {
        FacePatch(b, f, d * 0.5f, 1, -0.65f, 0.65f, 0.0f, 2.2f, kDoor);
        // A little canopy over the door in the accent colour.
        b.Box(f.P(0, 2.35f, d * 0.5f + 0.45f), {1.9f, 0.15f, 0.9f}, bd.yaw, accent);
    }
    if (gable) {
        // A chimney.
        const float cx = (static_cast<float>(Hash(bd.seed) % 100) / 100.0f - 0.5f) * w * 0.5f;
        // Starts at the wall top and is 0.9 taller than the roof, so it clears the ridge wherever
        // it stands. The hash keeps it within a quarter of the width from the middle.
        b.Box(f.P(cx, h, -d * 0.15f), {0.8f, roofHeight + 0.9f, 0.8f}, bd.yaw, kRoofSlate);
    } else if (w > 9 && d > 9) {
        // A stair housing on the flat roof.
        const float cx = (static_cast<float>(Hash(bd.seed + 5) % 100) / 100.0f - 0.5f) * (w - 5);
        // The range of w - 5 keeps the 3 m wide housing at least 1 m inside both ends: at a width
        // of 10 its centre lies between -2.5 and 2.45.
        b.Box(f.P(cx, h, -1.0f), {3.0f, 2.0f, 2.6f}, bd.yaw, StaticMeshBuilder::BoxCells{kKerb, kRoofSlate, kRoofSlate});
    }
}

void AddTree(StaticMeshBuilder& b, const Vector3& at, std::uint32_t seed, Detail detail) {
    if (detail == Detail::Far) return;
    // Size, 0.8 to about 1.3, and leaf colour depend on the seed alone, so a tree keeps both when
    // its detail level changes.
    const float s = 0.8f + static_cast<float>(Hash(seed) % 100) / 200.0f;
    // Relies on three leaf cells standing in a row from kLeaves0 in the palette.
    const std::uint16_t leaves = static_cast<std::uint16_t>(kLeaves0 + Hash(seed + 1) % 3);
    if (detail == Detail::Middle) {
        b.Prism(at, 0.25f * s, 2.6f * s, 3, kTrunk, kTrunk);
        // The crown begins at 2.2, below the trunk's end at 2.6, so no gap shows between them.
        b.Prism(at + Vector3(0, 2.2f * s, 0), 2.3f * s, 3.6f * s, 5, leaves, leaves, static_cast<float>(seed % 72), 0.3f);
        return;
    }
    b.Prism(at, 0.22f * s, 2.6f * s, 5, kTrunk, kTrunk);
    b.Ball(at + Vector3(0, 3.9f * s, 0), Vector3(2.3f, 2.0f, 2.3f) * s, leaves);
    // A simple six-sided shape casts the crown's shadow in place of the ball.
    b.CasterFloating(at, 2.0f * s, 2.4f * s, 5.6f * s, 6);
}

void AddPalm(StaticMeshBuilder& b, const Vector3& at, std::uint32_t seed, Detail detail) {
    if (detail == Detail::Far) return;
    const float s = 0.85f + static_cast<float>(Hash(seed) % 100) / 300.0f;
    const float height = 6.5f * s;
    const Vector3 top = at + Vector3(0, height, 0);
    b.Prism(at, 0.24f * s, height, detail == Detail::Near ? 5 : 3, kTrunk, kTrunk, 0.0f, 0.7f);
    const int leaves = detail == Detail::Near ? 7 : 5;
    for (int i = 0; i < leaves; ++i) {
        // Spreads the leaves evenly round the trunk, 7 near and 5 further off; the seed turns the
        // whole crown by up to 0.09 of a circle so that neighbouring palms differ.
        const float a = (static_cast<float>(i) / static_cast<float>(leaves) + static_cast<float>(seed % 10) * 0.01f) * 2.0f * Mathf::PI;
        const Vector3 out(std::sin(a), 0, std::cos(a)), side(out.z, 0, -out.x);
        // Each leaf is a kite from the crown through two side points to the tip. The middle rises
        // by 0.25 and the tip falls by 1.3, which makes it droop.
        const Vector3 mid = top + out * (1.6f * s) + Vector3(0, 0.25f * s, 0), tip = top + out * (3.4f * s) - Vector3(0, 1.3f * s, 0);
        const Vector3 l = mid + side * (0.55f * s), r = mid - side * (0.55f * s);
        // The sign test turns the normal upwards whatever the corner order gives, and both halves
        // of the leaf share it.
        const Vector3 up = Vec3::Normalize(Vec3::Cross(r - top, l - top)) * (Vec3::Cross(r - top, l - top).y < 0 ? -1.0f : 1.0f);
        b.Triangle(top, l, r, up, kPalmLeaves);
        b.Triangle(l, tip, r, up, kPalmLeaves);
        // Near palms get each leaf again with the corners reversed and the normal down, so that it
        // shows from below as well.
        if (detail == Detail::Near) {
            b.Triangle(top, r, l, -up, kPalmLeaves);
            b.Triangle(l, r, tip, -up, kPalmLeaves);
        }
    }
    if (detail == Detail::Near) b.CasterFloating(at, 2.6f * s, height - 1.2f * s, height + 0.3f * s, 6);
}

void AddLamp(StaticMeshBuilder& b, const Lamp& lamp, Detail detail) {
    if (detail != Detail::Near) return;
    const Frame f(lamp.base, lamp.yaw);
    b.Prism(lamp.base, 0.11f, 5.6f, 4, kLampPole, kLampPole, 45.0f);
    // The arm and head reach towards local +z, over the road, while the light pool below lies
    // mostly behind the pole.
    b.Box(f.P(0, 5.45f, 0.75f), {0.12f, 0.12f, 1.5f}, lamp.yaw, kLampPole);
    b.Box(f.P(0, 5.2f, 1.45f), {0.45f, 0.3f, 0.7f}, lamp.yaw, kLampHead);
    // The pool of light on the pavement between the kerb and the lamp's back, warm at night.
    b.Quad(f.P(-2.4f, 0.17f, 0.7f), f.P(2.4f, 0.17f, 0.7f), f.P(2.4f, 0.17f, -2.6f), f.P(-2.4f, 0.17f, -2.6f), Vec3::up,
           kLightPool);
}

void AddBench(StaticMeshBuilder& b, const Vector3& at, float yaw) {
    const Frame f(at, yaw);
    b.Box(f.P(0, 0.42f, 0), {1.8f, 0.08f, 0.5f}, yaw, kBench);
    // The back rest stands on the seat's top at 0.5 and on its -z edge, so whoever sits here faces
    // local +z.
    b.Box(f.P(0, 0.5f, -0.24f), {1.8f, 0.45f, 0.06f}, yaw, kBench);
    for (float x : {-0.75f, 0.75f}) b.Box(f.P(x, 0, 0), {0.08f, 0.42f, 0.45f}, yaw, kLampPole, StaticMeshBuilder::Sides);
}

void AddUmbrella(StaticMeshBuilder& b, const Vector3& at, std::uint32_t seed) {
    // Needs four cloth cells in a row from kUmbrella0.
    const std::uint16_t cloth = static_cast<std::uint16_t>(kUmbrella0 + Hash(seed) % 4);
    b.Prism(at, 0.05f, 2.3f, 3, kFence, kFence);
    b.Prism(at + Vector3(0, 1.9f, 0), 1.6f, 0.7f, 8, cloth, cloth, 0.0f, 0.0f);
    // A towel beside it.
    b.Box(at + Vector3(1.4f, 0.0f, 0.4f), {0.9f, 0.03f, 1.8f}, static_cast<float>(seed % 40), AccentCell(static_cast<int>(seed % 6)),
          StaticMeshBuilder::Top);
}

void AddFence(StaticMeshBuilder& b, const Vector3& from, const Vector3& to, float height) {
    const Vector3 d = to - from;
    const float len = Vec3::Magnitude(d);
    // Too short a run has no useful direction, so nothing is added.
    if (len < 0.1f) return;
    const float yaw = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
    // Counts the gaps, and the loop adds one post more to close the end: 10 m gives 3 gaps and 4
    // posts, 3.33 apart. The rails turn only about the vertical, so both ends should be at about
    // the same height.
    const int posts = std::max(1, static_cast<int>(len / 3.0f));
    for (int i = 0; i <= posts; ++i)
        b.Box(from + d * (static_cast<float>(i) / static_cast<float>(posts)), {0.12f, height, 0.12f}, yaw, kFence);
    for (float y : {height * 0.45f, height * 0.85f})
        b.Box(from + d * 0.5f + Vector3(0, y, 0), {0.06f, 0.1f, len}, yaw, kFence, StaticMeshBuilder::Sides | StaticMeshBuilder::Top);
}

void AddSignBoard(StaticMeshBuilder& b, const Vector3& base, float yaw, float width, float height, std::uint16_t face,
                  bool posts) {
    const Frame f(base, yaw);
    if (posts) {
        for (float x : {-width * 0.4f, width * 0.4f}) b.Box(f.P(x, 0, 0), {0.15f, 2.2f, 0.15f}, yaw, kLampPole, StaticMeshBuilder::Sides);
        b.Box(f.P(0, 2.2f, 0), {width, height, 0.2f}, yaw, face);
    } else {
        // Without posts the base is the board's lower edge on a wall; shifting by half the
        // thickness puts its back flush with that wall.
        b.Box(f.P(0, 0, 0.15f), {width, height, 0.3f}, yaw, face);
    }
}

}  // namespace content::city
