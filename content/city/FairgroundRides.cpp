/*
 * Builds the sixteen rides out of primitive shapes and registers each builder as a template under
 * the ride's name. A builder gets a bare root object and hangs a chain of named pivots on it,
 * nested so that turning or lifting one carries everything below it, then dresses each pivot with
 * shapes in that pivot's own space. Thirteen of the builders and the shared cross-ride builder are
 * independent of one another and share just the small helpers and palette at the top. The wild
 * mouse goes further: it turns one list of track points into both the rails and the animation
 * clips of its cars. The Ferris wheel and the drop tower also get a seat, an exit and a boarding
 * box for the player.
 */
#include "content/city/FairgroundRides.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "city/rides/RideAutoscooter.h"
#include "city/rides/RideBooster.h"
#include "city/rides/RideBreakdancer.h"
#include "city/rides/RideCondor.h"
#include "city/rides/RideDampfkarussell.h"
#include "city/rides/RideFlyaway.h"
#include "city/rides/RideFlyingCircus.h"
#include "city/rides/RideFreefall.h"
#include "city/rides/RideFrisbee.h"
#include "city/rides/RideOctopus.h"
#include "city/rides/RideRiesenrad.h"
#include "city/rides/RideSchiffschaukel.h"
#include "city/rides/RideTakeoff.h"
#include "city/rides/RideTopscan.h"
#include "city/rides/RideTopspin.h"
#include "city/rides/RideWildeMaus.h"
#include "content/city/ShapeKit.h"
#include "platform/anim/Animation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace content::city {
namespace {

using namespace engine;

// The fairground's colours: bright pastels, a warm white and a few darker trims.
constexpr unsigned kRed = 0xFF6B6B, kCoral = 0xFF9472, kOrange = 0xFFA94D, kYellow = 0xFFD43B,
                   kLemon = 0xFFEC99, kMint = 0x7BD88F, kTeal = 0x38C9BE, kSky = 0x74C0FC, kBlue = 0x4C7BE0,
                   kLilac = 0xB197FC, kPink = 0xFF8FB1, kWhite = 0xFFFFFF, kCream = 0xFFF4E0,
                   kSteel = 0xC3CCD8, kDark = 0x4A5568, kWood = 0xC8956A, kGold = 0xF5C542,
                   kRubber = 0x3B3F4A;
// Eight entries, and the rest of the code relies on that: many places wrap with a literal % 8,
// others index straight in with values up to 7. A shorter list would send those reads past the
// end.
constexpr std::array<unsigned, 8> kBright = {kRed, kOrange, kYellow, kMint, kTeal, kSky, kLilac, kPink};

// The angles here are written in degrees, while std::sin and std::cos take radians.
float Rad(float degrees) {
    return degrees * Mathf::Deg2Rad;
}
// A point at `radius` round y, `degrees` from +z towards +x, at height y.
Vector3 Around(float degrees, float radius, float y = 0.0f) {
    // So 0 is +z, 90 is +x and 180 is -z, the side the steps are on. This is the same sense as a
    // yaw about y: a box placed at Around(a, r) and turned by {0, a, 0} has its local +z pointing
    // straight out from the middle.
    return {std::sin(Rad(degrees)) * radius, y, std::cos(Rad(degrees)) * radius};
}
// Makes the names of repeated parts. The format must hold exactly one int conversion, which the
// compiler cannot check through a plain pointer. Output past 47 characters would be cut off, which
// the short part names stay well under.
std::string Numbered(const char* format, int n) {
    char buf[48];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

// A round base: a low drum with a trim, steps at the front (-z), and a rail of posts round it.
void RoundBase(ShapeKit& k, float radius, float height, unsigned top, unsigned trim) {
    // Sizes are full extents, hence radius * 2. The drum stands on y = 0 with its top at `height`,
    // so the builders hang their next pivot at that same height to put it on the floor.
    k.Cylinder({0, height * 0.5f, 0}, {radius * 2, height, radius * 2}, top);
    k.Ring({0, height - 0.05f, 0}, radius - 0.15f, 24, {0.3f, 0.12f}, trim);
    // The step reaches half the drum's height and touches its edge: 0.8 deep, centred 0.4 outside
    // the radius.
    k.Box({0, height * 0.25f, -radius - 0.4f}, {3.0f, height * 0.5f, 0.8f}, kCream);
    for (int i = 0; i < 20; ++i) {
        // Starting at 9 puts the way in at 180 midway between two posts. Those at 171 and 189 are
        // 9 degrees off and are skipped; the next, at 153 and 207, are 27 off and stay, so 18 of
        // the 20 posts are built.
        const float a = 18.0f * static_cast<float>(i) + 9.0f;
        if (std::fabs(Mathf::DeltaAngle(a, 180.0f)) < 12.0f) continue;  // the way in
        k.Rod(Around(a, radius - 0.25f, height), Around(a, radius - 0.25f, height + 1.0f), 0.1f, kWhite);
    }
    k.Ring({0, height + 1.0f, 0}, radius - 0.25f, 24, {0.1f, 0.1f}, kWhite);
}

// What the story's ride seat uses: where the player sits, where they step off, where they board.
void RideSeat(GameObject& root, Transform* seatHolder, const Vector3& seatAt, const Vector3& exitAt,
              const Vector3& boardAt, const Vector3& boardSize) {
    // The seat hangs on the moving part, so it travels with the ride and `seatAt` is in that
    // part's space. The exit and the boarding box hang on the root and stay put, so their
    // positions are in the ride's space.
    Pivot(seatHolder, "Seat", seatAt);
    Pivot(root.transform(), "Exit", exitAt);
    GameObject* board = Pivot(root.transform(), "Boarding", boardAt);
    auto* box = board->AddComponent<BoxCollider>();
    box->size = boardSize;
    // As a trigger the box notices the player standing in it without blocking the way.
    box->isTrigger = true;
}

// ---------------------------------------------------------------- the Ferris wheel
void BuildRiesenrad(GameObject& root) {
    // The chain is plattform, staender, rad_main, then an arm and a gondola each. kHub counts from
    // staender, which is 0.6 up, so the axle is 17.0 above the ground and the lowest gondola's
    // pivot 17 - 13 = 4.0. That car's floor is then at about 1.28, level with the loading deck's
    // top at 1.3; changing kR or kHub alone breaks that match.
    constexpr float kR = 13.0f, kHub = 16.4f;
    GameObject* plattform = Pivot(root.transform(), "plattform", Vec3::zero);
    ShapeKit base(plattform);
    base.Box({0, 0.3f, 0}, {18, 0.6f, 9}, kCream).Box({0, 0.62f, 0}, {17.4f, 0.06f, 8.4f}, kSky);
    // The loading deck under the lowest gondola, with its stairs.
    base.Box({0, 0.95f, -2.6f}, {4.5f, 0.7f, 3.2f}, kWhite).Box({0, 0.6f, -4.8f}, {2.4f, 0.3f, 1.2f}, kCream);
    GameObject* staender = Pivot(plattform->transform(), "staender", {0, 0.6f, 0});
    ShapeKit legs(staender);
    for (float z : {-1.8f, 1.8f}) {
        // The feet stand wider than the top: for z = 1.8 they are at 2.52 and the bearing at 1.53,
        // so the two frames lean in over the wheel. The bearing spans 1.28 to 1.78 and so takes in
        // the end of the hub, which reaches 1.4.
        const float zTop = z * 0.85f;
        legs.Beam({-6.5f, 0, z * 1.4f}, {0, kHub, zTop}, 0.55f, kWhite);
        legs.Beam({6.5f, 0, z * 1.4f}, {0, kHub, zTop}, 0.55f, kWhite);
        legs.Beam({-4.3f, 5.5f, z * 1.25f}, {4.3f, 5.5f, z * 1.25f}, 0.3f, kSteel);
        legs.Cylinder({0, kHub, zTop}, {1.1f, 0.5f, 1.1f}, kSteel, {90, 0, 0});
    }
    GameObject* rad = Pivot(staender->transform(), "rad_main", {0, kHub, 0});
    ShapeKit wheel(rad);
    wheel.Cylinder(Vec3::zero, {1.6f, 2.8f, 1.6f}, kGold, {90, 0, 0});
    for (float z : {-1.1f, 1.1f}) {
        for (int i = 0; i < 24; ++i) {
            const float a = 15.0f * static_cast<float>(i);
            const Vector3 rim(std::cos(Rad(a)) * kR, std::sin(Rad(a)) * kR, z);
            // Each spoke leaves the hub at half the rim's z, 0.55 against 1.1, so the two rims are
            // splayed apart from a narrower middle.
            wheel.Beam({0, 0, z * 0.5f}, rim, 0.16f, kWhite);
            // The rim: one bar per gap between arms, and a bulb at each arm.
            const float m = a + 7.5f;
            // Turning the bar by m about z lays its long y side along the rim's tangent. Two arms
            // 15 degrees apart leave a chord of 2 * 13 * sin(7.5) = 3.39, so a length of 3.45 just
            // overlaps at the joints. A new radius or arm count needs a new length.
            wheel.Box({std::cos(Rad(m)) * kR, std::sin(Rad(m)) * kR, z}, {0.3f, 3.45f, 0.3f}, kPink,
                      {0, 0, m});
            wheel.Ball(rim * 1.015f, Vector3(0.35f), kLemon | kGlow);
        }
        // An inner ring tying the spokes, in the wheel's plane.
        for (int i = 0; i < 24; ++i) {
            // The same fit as the rim, at 0.55 of its radius: 7.15 out the chord is 1.87, and the
            // bars are 1.9 long.
            const float m = 15.0f * static_cast<float>(i) + 7.5f;
            wheel.Box({std::cos(Rad(m)) * kR * 0.55f, std::sin(Rad(m)) * kR * 0.55f, z}, {0.2f, 1.9f, 0.2f},
                      kSky, {0, 0, m});
        }
    }
    for (int k = 0; k < 24; ++k) {
        // An arm points along its own +x and is turned about z, so k = 18 gives 270 degrees and
        // points straight down. Its name counts from one, which makes it rad_arm_19, the one the
        // player's seat is hung on below. Another arm count or numbering would move the seat off
        // the bottom gondola.
        const float a = 15.0f * static_cast<float>(k);
        GameObject* arm = Pivot(rad->transform(), Numbered("rad_arm_%02d", k + 1), Vec3::zero, {0, 0, a});
        ShapeKit(arm).Beam({kR, 0, -1.1f}, {kR, 0, 1.1f}, 0.18f, kSteel);
        // Level in the model: the gondola's own z undoes its arm's.
        GameObject* gondel = Pivot(arm->transform(), "gondel_color1", {kR, 0, 0}, {0, 0, -a});
        // Twenty-four gondolas over eight colours, so the run of colours repeats three times round
        // the wheel.
        const unsigned c = kBright[static_cast<std::size_t>(k) % kBright.size()];
        ShapeKit g(gondel);
        g.Rod({0, 0, 0}, {0, -0.9f, 0}, 0.14f, kSteel);
        g.Box({0, -1.0f, 0}, {1.9f, 0.18f, 1.7f}, kWhite);  // roof
        g.Box({0, -0.88f, 0}, {1.2f, 0.12f, 1.1f}, c);
        for (float x : {-0.8f, 0.8f})
            for (float z : {-0.7f, 0.7f}) g.Box({x, -1.55f, z}, {0.1f, 1.0f, 0.1f}, kWhite);
        g.Box({0, -2.35f, 0}, {1.8f, 0.75f, 1.6f}, c);  // the car, open above the waist
        g.Box({0, -2.0f, 0.0f}, {1.84f, 0.08f, 1.64f}, kWhite);
    }
    // The player boards the gondola at the bottom (its arm at 270 degrees).
    RideSeat(root, rad->transform()->Find("rad_arm_19/gondel_color1"), {0, -2.2f, 0}, {0, 0.6f, -6.5f},
             {0, 2.0f, -2.6f}, {4, 3, 3});
}

// ---------------------------------------------------------------- the drop tower
void BuildFreefall(GameObject& root) {
    // The chain is plattform, mast, gondel. The carriage is a child of the mast, so moving its
    // local y slides all twelve seats, and the player's seat with them, up and down the tower.
    GameObject* plattform = Pivot(root.transform(), "plattform", Vec3::zero);
    ShapeKit base(plattform);
    RoundBase(base, 5.0f, 0.8f, kLilac, kWhite);
    GameObject* mast = Pivot(plattform->transform(), "mast", {0, 0.8f, 0});
    ShapeKit tower(mast);
    tower.Box({0, 17, 0}, {1.5f, 34, 1.5f}, kWhite);
    for (float x : {-0.85f, 0.85f})
        for (float z : {-0.85f, 0.85f}) tower.Box({x, 17, z}, {0.25f, 34, 0.25f}, kSteel);
    // Eleven bands from 1.5 to 31.5 in steps of 3, orange and red by turns. They are wider than
    // the mast's 1.5, so the colour stands out from its faces instead of being hidden inside.
    for (int i = 0; i < 11; ++i)
        tower.Box({0, 1.5f + 3.0f * static_cast<float>(i), 0}, {1.7f, 1.4f, 1.7f}, i % 2 ? kRed : kOrange);
    tower.Box({0, 34.6f, 0}, {3.4f, 1.2f, 3.4f}, kSky).Cylinder({0, 35.8f, 0}, {2.4f, 1.2f, 2.4f}, kWhite);
    tower.Ball({0, 36.9f, 0}, Vector3(1.4f), kYellow | kGlow).Rod({0, 37, 0}, {0, 39.5f, 0}, 0.12f, kSteel);
    tower.Box({0.55f, 39.0f, 0}, {1.0f, 0.6f, 0.05f}, kRed);
    // The carriage round the mast: a ring of twelve seats facing out, shoulder bars down.
    GameObject* gondel = Pivot(mast->transform(), "gondel", {0, 14, 0});
    ShapeKit g(gondel);
    g.Box({0, 0.9f, 0}, {2.3f, 1.8f, 2.3f}, kDark);
    g.Cylinder({0, 0.25f, 0}, {5.6f, 0.3f, 5.6f}, kYellow);
    g.Cylinder({0, 2.0f, 0}, {4.4f, 0.4f, 4.4f}, kYellow);
    for (int i = 0; i < 12; ++i) {
        // Each seat is built at angle a and turned by a, so its parts face out from the mast: the
        // backrest at 1.55, the cushion further out at 1.95. With twelve seats and eight colours
        // the ninth seat starts again at red.
        const float a = 30.0f * static_cast<float>(i);
        const unsigned c = kBright[static_cast<std::size_t>(i) % kBright.size()];
        g.Box(Around(a, 1.55f, 1.1f), {0.75f, 1.3f, 0.2f}, c, {0, a, 0});
        g.Box(Around(a, 1.95f, 0.55f), {0.75f, 0.15f, 0.7f}, c, {0, a, 0});
        g.Box(Around(a, 1.95f, 1.45f), {0.2f, 0.6f, 0.2f}, kDark, {0, a, 0});
    }
    // The seat at z = -1.95 is the place at 180 degrees, the one facing the steps. The boarding
    // box lies between it and the exit, which is outside the base.
    RideSeat(root, gondel->transform(), {0, 0.75f, -1.95f}, {0, 0.8f, -6.5f}, {0, 1.6f, -4.2f}, {3, 2.5f, 2});
    // This has to follow RideSeat, which creates the Seat object. The half turn makes the player
    // look out to -z like the model seat there, instead of into the mast. The path spells out the
    // pivot names used above, so renaming one of them means changing it here too.
    root.transform()->Find("plattform/mast/gondel/Seat")->SetLocalEulerAngles({0, 180, 0});
}

// ---------------------------------------------------------------- Booster and Breakdancer
// A plate with four crosses; `gondola` dresses one gondola pivot.
template <class Dress>
void BuildCrossRide(GameObject& root, const char* platformName, const char* crossFormat, unsigned plate,
                    unsigned stripe, float crossRadius, float armRadius, float armHeight, bool backdrop,
                    Dress gondola) {
    // Shared by Booster and Breakdancer, which differ in names, colours, sizes and gondolas. The
    // names are parameters because the two rides call their platform and crosses differently.
    // `gondola` is called sixteen times, with the cross counted from 0 and the arm from 1.
    GameObject* plattform = Pivot(root.transform(), platformName, Vec3::zero);
    ShapeKit base(plattform);
    RoundBase(base, 11.0f, 0.7f, kCream, stripe);
    if (backdrop) {
        // The painted wall behind the plate, and its banner.
        for (int i = 0; i < 9; ++i) {
            const float a = 130.0f + 12.5f * static_cast<float>(i);
            base.Box(Around(a, 12.2f, 3.7f), {2.9f, 6.0f, 0.4f}, kBright[static_cast<std::size_t>(i) % 8],
                     {0, a, 0});
            base.Ball(Around(a, 11.9f, 6.9f), Vector3(0.5f), kLemon | kGlow);
        }
        base.Box(Around(180.0f, 12.4f, 7.5f), {8, 1.6f, 0.5f}, kBlue);
    }
    // 0.7 is the height given to RoundBase, so this pivot sits on the drum's top. The plate gets a
    // pivot of its own inside it, so the two can be turned apart.
    GameObject* null = Pivot(plattform->transform(), "teller_null", {0, 0.7f, 0});
    ShapeKit(null).Cylinder({0, 0.1f, 0}, {2.2f, 0.2f, 2.2f}, kDark);
    GameObject* teller = Pivot(null->transform(), "teller", {0, 0.2f, 0});
    ShapeKit disc(teller);
    disc.Cylinder({0, 0.15f, 0}, {19, 0.3f, 19}, plate);
    // Eight stripes from just off the middle (0.2) to 9.4, inside the plate's edge at 9.5. They
    // are centred at 0.31 and so end a little above the plate's top at 0.3, which keeps the two
    // surfaces from flickering. The 22.5 offset leaves each cross midway between two stripes.
    for (int i = 0; i < 8; ++i)
        disc.Box(Around(22.5f + 45.0f * static_cast<float>(i), 4.8f, 0.31f), {0.8f, 0.04f, 9.2f}, stripe,
                 {0, 22.5f + 45.0f * static_cast<float>(i), 0});
    disc.Cylinder({0, 1.2f, 0}, {2.4f, 2.0f, 2.4f}, kWhite)
        .Cylinder({0, 2.4f, 0}, {1.4f, 0.5f, 1.4f}, stripe);
    disc.Ball({0, 3.0f, 0}, Vector3(1.0f), kYellow | kGlow);
    for (int i = 0; i < 4; ++i) {
        // Crosses stand at 45, 135, 225 and 315 degrees. Their pivots are children of the plate,
        // so they are carried round by it and can still spin on their own.
        const float a = 45.0f + 90.0f * static_cast<float>(i);
        GameObject* kreuz =
            Pivot(teller->transform(), Numbered(crossFormat, i + 1), Around(a, crossRadius, 0.3f));
        ShapeKit cross(kreuz);
        cross.Cylinder({0, armHeight * 0.5f, 0}, {0.9f, armHeight, 0.9f}, kSteel);
        // Takes every second colour, indices 0, 2, 4 and 6: red, yellow, teal and lilac. More than
        // four crosses would read past the palette.
        cross.Cylinder({0, armHeight + 0.2f, 0}, {1.3f, 0.4f, 1.3f},
                       kBright[static_cast<std::size_t>(i) * 2]);
        for (int n = 0; n < 4; ++n)
            cross.Beam({0, armHeight, 0}, Around(90.0f * static_cast<float>(n), armRadius, armHeight), 0.3f,
                       kWhite);
        for (int n = 1; n <= 4; ++n) gondola(kreuz, i, n);
    }
}

// Under each cross hangs the chain arm, gondel_achse, gondel, which gives the seat an axle to flip
// on apart from the cross's spin. The 2.3 and 2.6 inside the lambda repeat the arm radius and
// height passed to BuildCrossRide; they must change together or the seats leave the ends of the
// beams.
void BuildBooster(GameObject& root) {
    root.AddComponent<RideBooster>();
    BuildCrossRide(
        root, "plattform_typ_01b", "kreuz%d", kSky, kYellow, 6.0f, 2.3f, 2.6f, false,
        [](GameObject* kreuz, int cross, int arm) {
            // `arm` counts from 1, so the first seat is at 0 degrees, on the first beam of the
            // cross. The pivot is turned a further 90, which lays its local z, and with it the
            // axle, across the beam.
            const float a = 90.0f * static_cast<float>(arm - 1);
            GameObject* armNode =
                Pivot(kreuz->transform(), Numbered("arm%d", arm), Around(a, 2.3f, 2.6f), {0, a + 90.0f, 0});
            GameObject* achse = Pivot(armNode->transform(), "gondel_achse", Vec3::zero);
            ShapeKit(achse).Cylinder(Vec3::zero, {0.3f, 1.5f, 0.3f}, kDark, {90, 0, 0});
            // A seat that flips about the axle: hangers either side, the tub between.
            GameObject* gondel = Pivot(achse->transform(), "gondel", Vec3::zero);
            // Each cross starts two colours further on than the last. For cross 3 the indices are
            // 7, 8, 9 and 10, which wrap to 7, 0, 1 and 2.
            const unsigned c = kBright[static_cast<std::size_t>(cross * 2 + arm) % 8];
            ShapeKit g(gondel);
            for (float z : {-0.6f, 0.6f}) g.Box({0, -0.6f, z}, {0.2f, 1.2f, 0.1f}, kSteel);
            g.Box({0, -1.35f, 0}, {1.2f, 0.3f, 1.1f}, c).Box({-0.5f, -0.95f, 0}, {0.2f, 0.9f, 1.1f}, c);
            g.Box({0.35f, -0.85f, 0}, {0.1f, 0.1f, 1.0f}, kYellow);
        });
}

// The cars sit directly on the cross pivots, with no axle between. A cross reaches 2.4 + 0.85 =
// 3.25 to the outside of a tub, while neighbouring crosses stand 5.2 * 1.414 = 7.35 apart, so two
// of them can spin side by side without the tubs meeting.
void BuildBreakdancer(GameObject& root) {
    root.AddComponent<RideBreakdancer>();
    BuildCrossRide(root, "plattform_typ_01a", "kreuz_%02d", kPink, kWhite, 5.2f, 2.4f, 0.7f, true,
                   [](GameObject* kreuz, int cross, int n) {
                       const float a = 45.0f + 90.0f * static_cast<float>(n - 1);
                       // Each car faces out along its arm; that is the turn its sway starts from.
                       GameObject* gondel = Pivot(kreuz->transform(), Numbered("gondel%d", n),
                                                  Around(a, 2.4f, 0.0f), {0, a, 0});
                       // n runs from 1 to 4, so the cars of one cross take every second colour,
                       // and the next cross shifts that by one.
                       const unsigned c = kBright[static_cast<std::size_t>(cross + n * 2) % 8];
                       ShapeKit g(gondel);
                       g.Cylinder({0, 0.35f, 0}, {1.7f, 0.5f, 1.7f}, c);
                       g.Box({0, 0.85f, -0.55f}, {1.5f, 0.6f, 0.25f}, kWhite)
                           .Rod({0, 0.6f, 0}, {0, 2.1f, 0}, 0.08f, kSteel);
                       g.Cylinder({0, 2.15f, 0}, {1.5f, 0.12f, 1.5f}, c);
                   });
}

// ---------------------------------------------------------------- the wild mouse
// The car's run as a closed track of points (x, y, z), each reached at a time, the car heading
// along the track.
struct TrackPoint {
    // Position in the ride's root space, the same space the rails are built in.
    Vector3 at;
    // Seconds from the start of this run, not of the whole lap. Times must rise from point to
    // point, since Linear divides by their differences.
    float time;
};

// Collects the track's points in driving order. Nothing here joins the last point to the first;
// whoever builds the list has to bring it back to its start.
class Track {
public:
    void To(const Vector3& p) { points.push_back(p); }
    // An arc round `centre` from angle a0 to a1 (degrees from +z towards +x), climbing y0 to y1.
    void Arc(const Vector3& centre, float radius, float a0, float a1, float y0, float y1, int steps) {
        // Starts at 1, so the arc's first point is not added: the caller must already have placed
        // it with To or an earlier arc. Adding it twice would make a piece of no length, and
        // Linear would divide by zero. The height comes from y0 and y1 alone; centre.y is ignored.
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const Vector3 p = Around(a0 + (a1 - a0) * t, radius, y0 + (y1 - y0) * t);
            points.push_back({centre.x + p.x, p.y, centre.z + p.z});
        }
    }
    const std::vector<Vector3>& Points() const { return points; }

private:
    std::vector<Vector3> points;
};

// Each arc here begins where the point before it lies. Going from 180 to 0 swings round the +x end
// and from 180 to 360 round the -x end: the first, about (10, -4.5) with radius 1.5, runs from
// (10, -6) through (11.5, -4.5) to (10, -3). The last arc comes back to (-8, 1.2, -6), the first
// point, so a new lap starts where the old one ended. Moving one point means moving the arcs that
// lean on it.
Track WildeMausTrack() {
    Track t;
    t.To({-8, 1.2f, -6});
    t.To({-2, 1.2f, -6});  // the station
    t.To({7, 9.0f, -6});   // the lift
    t.To({10, 9.0f, -6});
    // Switchbacks across the top, each a little lower.
    t.Arc({10, 0, -4.5f}, 1.5f, 180, 0, 9.0f, 8.8f, 8);
    t.To({-10, 8.2f, -3});
    t.Arc({-10, 0, -1.5f}, 1.5f, 180, 360, 8.2f, 8.0f, 8);
    t.To({10, 7.4f, 0});
    t.Arc({10, 0, 1.5f}, 1.5f, 180, 0, 7.4f, 7.2f, 8);
    t.To({-10, 6.6f, 3});
    t.Arc({-10, 0, 4.5f}, 1.5f, 180, 360, 6.6f, 6.4f, 8);
    // The drop and a hump, then round the outside back to the station.
    t.To({-4, 6.2f, 6});
    t.To({2, 1.8f, 6});
    t.To({6, 3.0f, 6});
    t.To({10, 1.5f, 6});
    t.Arc({10, 0, 3}, 3.0f, 0, 90, 1.5f, 1.4f, 6);
    t.To({13, 1.4f, -6});
    t.Arc({10, 0, -6}, 3.0f, 90, 180, 1.4f, 1.3f, 6);
    t.To({-8, 1.2f, -9});
    t.Arc({-8, 0, -7.5f}, 1.5f, 180, 360, 1.2f, 1.2f, 8);
    return t;
}

// Times along the track: slow up the lift, brisk elsewhere.
std::vector<TrackPoint> Timed(const std::vector<Vector3>& points) {
    // Needs at least one point, as it reads the front. The last point's time is the length of the
    // lap, which the clips and the spacing of the cars are worked out from.
    std::vector<TrackPoint> out;
    float time = 0.0f;
    out.push_back({points.front(), 0.0f});
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 d = points[i] - points[i - 1];
        const float length = Vec3::Magnitude(d);
        // A piece counts as a climb when it rises by more than a quarter of its length. The lift
        // goes up 7.8 over a length of 11.9, so it is taken at 2.2 units a second and lasts about
        // 5.4 seconds. The rise to the hump, 1.2 over 4.18, passes the test as well.
        const bool climbing = d.y > 0.25f * length;
        time += length / (climbing ? 2.2f : 5.5f);
        out.push_back({points[i], time});
    }
    return out;
}

// Straight-line curves through the keys: each key's tangents are the slopes of its two pieces.
AnimationCurve Linear(const std::vector<float>& times, const std::vector<float>& values) {
    // Both lists must be equally long, with times strictly rising.
    AnimationCurve c;
    const std::size_t n = times.size();
    for (std::size_t i = 0; i < n; ++i) {
        // With times 0, 2, 3 and values 0, 4, 4, the middle key comes in with slope 2 and leaves
        // with slope 0. Since both ends of a piece then have that piece's own slope, the curve
        // between them is straight.
        const float in = i > 0 ? (values[i] - values[i - 1]) / (times[i] - times[i - 1]) : 0.0f;
        const float out = i + 1 < n ? (values[i + 1] - values[i]) / (times[i + 1] - times[i]) : 0.0f;
        // The end keys have a piece on one side only and use its slope for both tangents. A single
        // key gets zero for both.
        c.AddKey(Keyframe{times[i], values[i], i > 0 ? in : out, i + 1 < n ? out : in});
    }
    return c;
}

// Turns timed points into a clip with five curves, for position, heading and pitch, all keyed at
// the same times. It needs at least two points: with one there is no piece to take a heading from,
// and i - 1 would wrap round below zero.
std::shared_ptr<AnimationClip> TrackClip(const std::string& name, const std::vector<TrackPoint>& run) {
    std::vector<float> t, x, y, z, yaw, pitch;
    float lastYaw = 0.0f;
    for (std::size_t i = 0; i < run.size(); ++i) {
        // Heading along the piece that leaves the point (the last point keeps the one before).
        const std::size_t a = i + 1 < run.size() ? i : i - 1;
        const Vector3 d = run[a + 1].at - run[a].at;
        // Measured from +z towards +x like a yaw about y, so it can go into the y angle as it is.
        float h = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
        // atan2 jumps from 180 to -180, and a curve between those two would spin the car right
        // round. Adding just the shortest difference avoids it: after 170, a heading of -170
        // becomes 170 + 20 = 190. Over the lap the yaw thus climbs from 90 to about 439 instead of
        // folding back.
        if (!yaw.empty()) h = lastYaw + Mathf::DeltaAngle(lastYaw, h);  // no spin through a wrap
        lastYaw = h;
        t.push_back(run[i].time);
        x.push_back(run[i].at.x);
        y.push_back(run[i].at.y);
        z.push_back(run[i].at.z);
        yaw.push_back(h);
        // Negated so that a rising piece gives a negative x angle, which lifts the nose: the lift,
        // 7.8 up over 9 along, gives about -41 degrees. The angles are keyed at the points, so
        // along a piece the car eases from its slope to that of the next.
        pitch.push_back(-std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * Mathf::Rad2Deg);
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    // The last key's time, so the clip ends just as the car reaches the last point.
    clip->length = run.back().time;
    clip->wrapMode = WrapMode::Once;
    clip->curves = {{"", AnimatedProperty::LocalPositionX, Linear(t, x)},
                    {"", AnimatedProperty::LocalPositionY, Linear(t, y)},
                    {"", AnimatedProperty::LocalPositionZ, Linear(t, z)},
                    {"", AnimatedProperty::LocalEulerY, Linear(t, yaw)},
                    {"", AnimatedProperty::LocalEulerX, Linear(t, pitch)}};
    return clip;
}

// The rest of the lap from `start` seconds in, so that the seven cars set off spread round it.
std::vector<TrackPoint> RunIn(const std::vector<TrackPoint>& lap, float start) {
    // The result starts again from time 0. It is empty if `start` is at or past the end of the
    // lap, and the callers read its front, so `start` has to stay below that.
    std::vector<TrackPoint> out;
    for (std::size_t i = 1; i < lap.size(); ++i) {
        // With <=, a point passed exactly at `start` is skipped here and comes back below as the
        // interpolated first point, so no piece of zero duration arises.
        if (lap[i].time <= start) continue;
        if (out.empty()) {
            // How far along this piece the car already is. For a lap with times 0, 2, 6 and start
            // 3, f is (3 - 2) / (6 - 2) = 0.25: the run begins a quarter along the second piece at
            // time 0 and reaches its end at time 3.
            const float f = (start - lap[i - 1].time) / (lap[i].time - lap[i - 1].time);
            out.push_back({Vec3::LerpUnclamped(lap[i - 1].at, lap[i].at, f), 0.0f});
        }
        out.push_back({lap[i].at, lap[i].time - start});
    }
    return out;
}

// Rails and clips come from the same list of points, so changing the track moves both and the cars
// stay on it. Each of the seven cars carries two clips: its own run-in from its starting place to
// the end of the lap, and the full lap that is the same for all.
void BuildWildeMaus(GameObject& root) {
    root.AddComponent<RideWildeMaus>();
    const Track track = WildeMausTrack();
    const std::vector<Vector3>& pts = track.Points();
    ShapeKit frame(Pivot(root.transform(), "gestell", Vec3::zero));
    frame.Box({0, 0.15f, 0}, {30, 0.3f, 22}, kCream);
    frame.Box({-5, 0.6f, -6}, {8, 0.6f, 3}, kWhite);  // the station's deck
    frame.Box({-5, 3.2f, -6}, {8.4f, 0.25f, 3.6f}, kRed);
    for (float x : {-8.9f, -1.1f}) frame.Box({x, 1.9f, -6}, {0.25f, 2.6f, 0.25f}, kWhite);
    // Track length since the last post. It runs on across pieces, because those in the curves are
    // far too short to earn a post each.
    float sinceSupport = 0.0f;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vector3& a = pts[i];
        const Vector3& b = pts[(i + 1) % pts.size()];
        const Vector3 d = b - a;
        // Up crossed with the direction of travel is level and square to the track, so adding and
        // taking off 0.55 of it gives the two rails, 1.1 apart, on a bed 1.25 wide.
        const Vector3 side = Vec3::Normalize(Vec3::Cross(Vec3::up, d)) * 0.55f;
        frame.Plank(a + Vector3(0, 0.05f, 0), b + Vector3(0, 0.05f, 0), 1.25f, 0.16f, kYellow);
        frame.Beam(a + side + Vector3(0, 0.2f, 0), b + side + Vector3(0, 0.2f, 0), 0.12f, kRed);
        frame.Beam(a - side + Vector3(0, 0.2f, 0), b - side + Vector3(0, 0.2f, 0), 0.12f, kRed);
        sinceSupport += Vec3::Magnitude(d);
        // A post goes at the start of the piece that brings the run past 2.6, reaching from the
        // ground to that point. At most one is set per piece, so even the 20-unit straights get
        // one at their start and none along the way.
        if (sinceSupport > 2.6f && a.y > 1.0f) {
            sinceSupport = 0.0f;
            frame.Box({a.x, a.y * 0.5f, a.z}, {0.22f, a.y, 0.22f}, kWhite);
        }
    }
    const std::vector<TrackPoint> lap = Timed(pts);
    // One lap clip, shared by all the cars; only the run-ins differ.
    const auto loop = TrackClip("fahren_loop", lap);
    for (int k = 1; k <= 7; ++k) {
        // Divides the lap by time, not by distance, so the cars are a seventh of the lap's
        // duration apart. Car 1 starts at 0 and its run-in is the whole lap; car 7 has one seventh
        // left. The largest start is 6/7, which keeps RunIn from coming back empty.
        const float start = lap.back().time * static_cast<float>(k - 1) / 7.0f;
        const auto runIn = TrackClip("fahren_init" + std::to_string(k), RunIn(lap, start));
        GameObject* car = GameObject::Create("wilde_maus_wagen" + std::to_string(k), root.transform());
        auto* anim = car->AddComponent<Animation>();
        // Keeps the car from moving off as soon as it exists.
        anim->playAutomatically = false;
        anim->AddClip(runIn);
        anim->AddClip(loop);
        // Stand at the run-in's first point until the ride starts it.
        car->transform()->SetLocalPosition(RunIn(lap, start).front().at);
        // A mouse of a car: a rounded body, ears and a nose in front, a tail behind.
        const unsigned c = kBright[static_cast<std::size_t>(k) % 8];
        ShapeKit m(car);
        m.Box({0, 0.55f, 0}, {1.1f, 0.55f, 1.6f}, c).Ball({0, 0.55f, 0.85f}, {1.0f, 0.5f, 0.6f}, c);
        m.Box({0, 0.9f, -0.3f}, {1.0f, 0.35f, 0.15f}, kWhite);
        // The cylinders are tipped 90 degrees about x, so the ears are flat discs facing forward.
        for (float x : {-0.35f, 0.35f}) m.Cylinder({x, 1.15f, 0.6f}, {0.5f, 0.08f, 0.5f}, kPink, {90, 0, 0});
        m.Ball({0, 0.6f, 1.2f}, Vector3(0.22f), kDark).Rod({0, 0.6f, -0.8f}, {0, 1.3f, -1.2f}, 0.06f, kPink);
    }
}

// ---------------------------------------------------------------- the bumper cars
void BuildAutoscooter(GameObject& root) {
    // The hall stands still and all eleven cars hang on wagen_center, each as a pivot of its own,
    // so they can be moved singly or together.
    root.AddComponent<RideAutoscooter>();
    ShapeKit hall(Pivot(root.transform(), "halle", Vec3::zero));
    hall.Box({0, 0.12f, 0}, {21, 0.24f, 15}, kCream).Box({0, 0.26f, 0}, {19.6f, 0.04f, 13.6f}, 0x8FA8C8);
    // The rubber-topped barrier round the floor.
    for (float z : {-6.9f, 6.9f}) hall.Box({0, 0.55f, z}, {19.8f, 0.6f, 0.3f}, kYellow);
    for (float x : {-9.9f, 9.9f}) hall.Box({x, 0.55f, 0}, {0.3f, 0.6f, 13.8f}, kYellow);
    // An open roof on posts: the grid the cars' poles run on, and a painted fascia.
    for (float x : {-10.2f, 0.0f, 10.2f})
        for (float z : {-7.2f, 7.2f}) hall.Box({x, 2.6f, z}, {0.35f, 5.2f, 0.35f}, kWhite);
    for (float z : {-7.2f, 7.2f}) hall.Box({0, 5.3f, z}, {20.8f, 0.9f, 0.3f}, z < 0 ? kRed : kBlue);
    for (float x : {-10.2f, 10.2f}) hall.Box({x, 5.3f, 0}, {0.3f, 0.9f, 14.6f}, kRed);
    // The bars hang at 5.05. A car's spark ball is 4.75 above its floor at 0.28, so at 5.03 it
    // touches them; moving the roof means changing the poles too.
    for (int i = -4; i <= 4; ++i)
        hall.Box({2.2f * static_cast<float>(i), 5.05f, 0}, {0.08f, 0.08f, 14.2f}, kSteel);
    for (int i = 0; i < 10; ++i)
        hall.Ball({-9.0f + 2.0f * static_cast<float>(i), 5.85f, -7.25f}, Vector3(0.35f), kLemon | kGlow);
    // 0.28 is the top of the blue floor, so the cars' own y = 0 rests on it.
    GameObject* center = Pivot(root.transform(), "wagen_center", {0, 0.28f, 0});
    // Five cars stand evenly in an inner ring, 72 degrees apart, and six more loosely outside. The
    // furthest, at 5.6, reaches about 6.5 with its outer corners, still inside the barrier's inner
    // face at 6.75, so the whole set could turn about the middle without touching it.
    const struct {
        float angle, radius;
    } cars[] = {{0, 2.6f},  {72, 2.6f},  {144, 2.6f}, {216, 2.6f}, {288, 2.6f}, {30, 5.2f},
                {80, 5.6f}, {140, 5.0f}, {200, 5.6f}, {260, 5.2f}, {320, 5.4f}};
    int n = 0;
    for (const auto& p : cars) {
        // Heading along the turn, as if driving round.
        GameObject* car = Pivot(center->transform(), Numbered("wagen%d", ++n), Around(p.angle, p.radius),
                                {0, p.angle + 90, 0});
        // n has already been raised, so the first car is wagen1 and takes the second colour. The
        // eighth wraps to red.
        const unsigned c = kBright[static_cast<std::size_t>(n) % 8];
        ShapeKit k(car);
        k.Cylinder({0, 0.15f, 0}, {1.7f, 0.3f, 2.1f}, kRubber);
        k.Box({0, 0.45f, 0.05f}, {1.3f, 0.35f, 1.7f}, c).Box({0, 0.8f, -0.55f}, {1.2f, 0.5f, 0.3f}, c);
        k.Cylinder({0, 0.75f, 0.35f}, {0.35f, 0.05f, 0.35f}, kDark, {-30, 0, 0});
        k.Rod({0, 0.9f, -0.75f}, {0, 4.7f, -0.75f}, 0.06f, kSteel)
            .Ball({0, 4.75f, -0.75f}, Vector3(0.18f), kYellow | kGlow);
    }
}

// ---------------------------------------------------------------- the Condor
void BuildCondor(GameObject& root) {
    // The chain is mast, hubwerk, arm_halter, an arm and its ring. Lifting hubwerk takes
    // everything with it, while the holder, the arms and the rings can each turn on their own.
    root.AddComponent<RideCondor>();
    constexpr float kMastZ = -1.758529f;  // the lift runs on the mast's axis, which is off the base's centre
    GameObject* plattform = Pivot(root.transform(), "plattform_typ_02a", Vec3::zero);
    ShapeKit base(plattform);
    RoundBase(base, 11.5f, 0.8f, kMint, kWhite);
    base.Box({0, 0.9f, kMastZ}, {5, 0.5f, 5}, kDark);
    GameObject* mast = Pivot(plattform->transform(), "mast", {0, 0.8f, 0});
    ShapeKit m(mast);
    m.Box({0, 21.5f, kMastZ}, {1.8f, 43, 1.8f}, kWhite);
    for (int i = 0; i < 14; ++i)
        m.Box({0, 2.0f + 3.0f * static_cast<float>(i), kMastZ}, {1.95f, 0.6f, 1.95f}, kTeal);
    m.Box({0, 43.5f, kMastZ}, {3.0f, 1.2f, 3.0f}, kTeal)
        .Ball({0, 44.6f, kMastZ}, Vector3(1.3f), kRed | kGlow);
    // The starting height comes from the ride class itself, so the model stands at the same low
    // stop that the class defines and the two cannot drift apart.
    GameObject* hubwerk =
        Pivot(mast->transform(), "hubwerk", {0, static_cast<float>(RideCondor::kLow), kMastZ});
    ShapeKit(hubwerk)
        .Box({0, 0.5f, 0}, {3.0f, 2.4f, 3.0f}, kYellow)
        .Box({0, 1.8f, 0}, {2.4f, 0.3f, 2.4f}, kOrange);
    GameObject* halter = Pivot(hubwerk->transform(), "arm_halter", {0, -0.9f, 0});
    ShapeKit(halter).Cylinder(Vec3::zero, {3.6f, 0.8f, 3.6f}, kOrange);
    for (int i = 1; i <= 4; ++i) {
        // The arms are built along their own +x and yawed by quarter turns. The ring's pivot is at
        // x = 8.5, just under the beam's outer end, so it has to move if the beam's length does.
        GameObject* arm = Pivot(halter->transform(), Numbered("arm%d", i), Vec3::zero,
                                {0, 90.0f * static_cast<float>(i - 1), 0});
        ShapeKit(arm)
            .Beam({1.5f, 0, 0}, {8.5f, -0.9f, 0}, 0.7f, kYellow)
            .Beam({1.5f, 0.7f, 0}, {8.5f, -0.4f, 0}, 0.25f, kOrange);
        GameObject* ring = Pivot(arm->transform(), "ring", {8.5f, -1.2f, 0});
        ShapeKit r(ring);
        r.Cylinder(Vec3::zero, {1.2f, 0.6f, 1.2f}, kDark)
            .Ring({0, -0.1f, 0}, 2.3f, 16, {0.2f, 0.25f}, kOrange);
        for (int s = 0; s < 8; ++s) {
            const float a = 45.0f * static_cast<float>(s);
            // Eight seats and eight colours, so each ring shows every colour once; i * 2 makes
            // each arm begin two colours later.
            const unsigned c = kBright[static_cast<std::size_t>(i * 2 + s) % 8];
            r.Beam(Vec3::zero, Around(a, 2.3f), 0.16f, kSteel)
                .Rod(Around(a, 2.3f), Around(a, 2.3f, -1.0f), 0.08f, kSteel);
            // The cushion is at 2.3 and the back at 2.0, nearer the middle, so the riders face
            // outwards.
            r.Box(Around(a, 2.3f, -1.15f), {0.75f, 0.15f, 0.7f}, c, {0, a, 0})
                .Box(Around(a, 2.0f, -0.85f), {0.75f, 0.6f, 0.12f}, c, {0, a, 0});
        }
    }
}

// ---------------------------------------------------------------- the steam roundabout
void BuildDampfkarussell(GameObject& root) {
    // Only the base stands still. The floor, the middle drum, the roof and the horses are all
    // shapes on the one pivot drehteller, so they turn as a whole.
    root.AddComponent<RideDampfkarussell>();
    ShapeKit base(Pivot(root.transform(), "sockel", Vec3::zero));
    base.Cylinder({0, 0.25f, 0}, {14.5f, 0.5f, 14.5f}, kCream)
        .Ring({0, 0.45f, 0}, 7.1f, 24, {0.3f, 0.15f}, kGold);
    GameObject* teller = Pivot(root.transform(), "drehteller", {0, 0.5f, 0});
    ShapeKit t(teller);
    t.Cylinder({0, 0.12f, 0}, {13.4f, 0.24f, 13.4f}, kWood);
    t.Cylinder({0, 3.2f, 0}, {2.6f, 6.0f, 2.6f}, kPink);
    for (int i = 0; i < 5; ++i)
        t.Cylinder({0, 1.0f + 1.2f * static_cast<float>(i), 0}, {2.75f, 0.2f, 2.75f}, kGold);
    // The striped tent roof: sixteen panels round a peak, a gold valance and a crown.
    for (int i = 0; i < 16; ++i) {
        // The 17 degree tilt lowers each panel from about 8.2 at the peak to 6.2 at the rim, where
        // the valance, reaching up to 6.25, hides the ends. The valance pieces are set half a step
        // round, so they cover the joints, and at 2.7 they are slightly longer than the 2.63 chord
        // they span.
        const float a = 22.5f * static_cast<float>(i);
        t.Box(Around(a, 3.4f, 7.2f), {1.5f, 0.12f, 7.0f}, i % 2 ? kRed : kWhite, {17, a, 0});
        t.Box(Around(a + 11.25f, 6.75f, 5.9f), {2.7f, 0.7f, 0.1f}, kGold, {0, a + 11.25f, 0});
        t.Ball(Around(a, 6.8f, 5.45f), Vector3(0.3f), kLemon | kGlow);
    }
    t.Cylinder({0, 8.4f, 0}, {1.2f, 0.6f, 1.2f}, kGold)
        .Ball({0, 9.0f, 0}, Vector3(0.8f), kRed)
        .Rod({0, 9.2f, 0}, {0, 10.4f, 0}, 0.08f, kGold);
    // Horses on their brass poles, in two rings, at different heights.
    for (int i = 0; i < 14; ++i) {
        // Even horses go on the outer ring and odd ones on the inner.
        const bool outer = i % 2 == 0;
        const float a = 360.0f / 14.0f * static_cast<float>(i);
        const float r = outer ? 5.4f : 3.9f;
        // Heights of 1.1, 1.45 and 1.8 in turn. The lowest fits tightly: its legs end at 1.1 -
        // 0.55 - 0.3 = 0.25, just above the floor's top at 0.24.
        const float h = 1.1f + 0.35f * static_cast<float>(i % 3);
        const Vector3 at = Around(a, r);
        t.Rod(at + Vector3(0, 0.2f, 0), at + Vector3(0, 6.3f, 0), 0.08f, kGold);
        const unsigned coat = i % 3 == 0 ? kWhite : i % 3 == 1 ? kSky : kLemon;
        // The horse faces along the turn: its body along the tangent.
        const float heading = a + 90.0f;
        // A unit vector along the horse's heading. The parts are all shapes of the one turning
        // floor, not children of a horse, so each has to be placed along it by hand as well as
        // turned.
        const Vector3 fwd = Around(heading, 1.0f);
        t.Capsule(at + Vector3(0, h, 0), {0.55f, 1.5f, 0.55f}, coat, {90, heading, 0});
        t.Box(at + Vector3(0, h + 0.5f, 0) + fwd * 0.65f, {0.3f, 0.7f, 0.3f}, coat, {-25, heading, 0});
        t.Box(at + Vector3(0, h + 0.8f, 0) + fwd * 0.9f, {0.3f, 0.3f, 0.55f}, coat, {0, heading, 0});
        t.Box(at + Vector3(0, h + 0.3f, 0), {0.5f, 0.12f, 0.5f}, kRed, {0, heading, 0});
        for (float s : {-0.45f, 0.45f})
            t.Box(at + Vector3(0, h - 0.55f, 0) + fwd * s, {0.12f, 0.6f, 0.12f}, coat, {0, heading, 0});
        t.Rod(at + Vector3(0, h, 0) - fwd * 0.75f, at + Vector3(0, h - 0.4f, 0) - fwd * 1.0f, 0.1f, kWood);
    }
}

// ---------------------------------------------------------------- the Flyaway
void BuildFlyaway(GameObject& root) {
    // The chain is arm, teller, then eighteen spokes with a chair each. The chairs hang on the
    // spokes and the spokes on the teller, so tilting the teller tips the whole crown.
    root.AddComponent<RideFlyaway>();
    GameObject* plattform = Pivot(root.transform(), "plattform", Vec3::zero);
    ShapeKit base(plattform);
    RoundBase(base, 9.0f, 0.6f, kSky, kWhite);
    base.Cylinder({0, 1.1f, 0}, {3.0f, 1.0f, 3.0f}, kDark);
    GameObject* arm = Pivot(plattform->transform(), "arm", {0, 1.6f, 0});
    ShapeKit column(arm);
    column.Cylinder({0, 2.5f, 0}, {1.5f, 5.0f, 1.5f}, kWhite)
        .Cylinder({0, 1.0f, 0}, {1.8f, 0.4f, 1.8f}, kLilac);
    GameObject* teller = Pivot(arm->transform(), "teller", {0, 5.0f, 0});
    ShapeKit top(teller);
    top.Cylinder({0, 0.3f, 0}, {2.2f, 0.6f, 2.2f}, kLilac);
    // The umbrella over the chairs: striped panels and a bulb at each rib.
    for (int i = 0; i < 18; ++i) {
        const float a = 20.0f * static_cast<float>(i);
        top.Box(Around(a, 2.6f, 1.55f), {0.95f, 0.1f, 5.2f}, i % 2 ? kLilac : kWhite, {-14, a, 0});
        top.Ball(Around(a, 5.1f, 0.95f), Vector3(0.25f), kLemon | kGlow);
    }
    top.Ball({0, 2.5f, 0}, Vector3(0.9f), kYellow);
    for (int k = 1; k <= 18; ++k) {
        const float a = 20.0f * static_cast<float>(k - 1);
        GameObject* spoke = Pivot(teller->transform(), Numbered("teller_arm_%02d", k), Vec3::zero, {0, a, 0});
        ShapeKit(spoke).Beam({0, 0.5f, 0.8f}, {0, 0.85f, 5.0f}, 0.12f, kSteel);
        // Its pivot is the outer end of the spoke's beam, and the ropes and the seat hang below
        // it, so turning the pivot swings the chair from its hanging point.
        GameObject* gondel = Pivot(spoke->transform(), "gondel", {0, 0.85f, 5.0f}, {0, 10, 0});
        const unsigned c = kBright[static_cast<std::size_t>(k) % 8];
        ShapeKit g(gondel);
        for (float x : {-0.3f, 0.3f}) g.Rod({x, 0, 0}, {x, -3.6f, 0}, 0.04f, kSteel);
        g.Box({0, -3.7f, 0.05f}, {0.7f, 0.12f, 0.6f}, c).Box({0, -3.35f, -0.25f}, {0.7f, 0.6f, 0.1f}, c);
    }
}

// ---------------------------------------------------------------- the Flying Circus
void BuildFlyingCircus(GameObject& root) {
    // The chain is staender, arm1, arm2, gondel, each one turning on the end of the last.
    // Stretched in one line they reach 5.5 from the hub to arm2's pivot and about 4.14 on to the
    // car's furthest corner: 9.64 in all, just under the hub height of 10. A longer arm needs a
    // higher hub.
    root.AddComponent<RideFlyingCircus>();
    constexpr float kHub = 10.0f;
    GameObject* plattform = Pivot(root.transform(), "plattform", Vec3::zero);
    ShapeKit(plattform)
        .Box({0, 0.3f, 0}, {14, 0.6f, 10}, kCream)
        .Box({0, 0.62f, 0}, {13.4f, 0.05f, 9.4f}, kLilac);
    GameObject* staender = Pivot(plattform->transform(), "staender", {0, 0.6f, 0});
    ShapeKit legs(staender);
    // Both frames stand on the +z side, which leaves the -z side open. From there the parts step
    // outwards, arm1 at 0, arm2 at -0.7 and the car another -0.9, so that the arms can pass each
    // other and the legs.
    for (float z : {1.2f, 2.6f}) {
        legs.Beam({-3.5f, 0, z}, {0, kHub, z}, 0.5f, kRed).Beam({3.5f, 0, z}, {0, kHub, z}, 0.5f, kRed);
    }
    legs.Cylinder({0, kHub, 1.9f}, {1.4f, 2.2f, 1.4f}, kGold, {90, 0, 0});
    GameObject* arm1 = Pivot(staender->transform(), "arm1", {0, kHub, 0});
    ShapeKit(arm1)
        .Box({1.5f, 0, 0}, {8.2f, 0.7f, 0.6f}, kYellow)
        .Box({-2.4f, 0, 0}, {1.6f, 1.6f, 0.9f}, kDark);
    GameObject* arm2 = Pivot(arm1->transform(), "arm2", {5.5f, 0, -0.7f});
    ShapeKit(arm2)
        .Cylinder(Vec3::zero, {0.8f, 0.9f, 0.8f}, kGold, {90, 0, 0})
        .Box({0.8f, 0, 0}, {4.2f, 0.5f, 0.4f}, kOrange)
        .Box({-1.2f, 0, 0}, {0.9f, 0.9f, 0.6f}, kDark);
    // A round cage car with seats, spinning on the second arm.
    GameObject* gondel = Pivot(arm2->transform(), "gondel", {2.6f, 0, -0.9f});
    ShapeKit g(gondel);
    g.Cylinder(Vec3::zero, {2.4f, 0.5f, 2.4f}, kTeal).Ring({0, 0.7f, 0}, 1.15f, 12, {0.12f, 0.1f}, kWhite);
    for (int i = 0; i < 6; ++i) {
        const float a = 60.0f * static_cast<float>(i);
        g.Rod(Around(a, 1.15f, 0.2f), Around(a, 1.15f, 1.4f), 0.08f, kWhite);
        // Six seats take the first six colours directly; more than eight would read past the
        // palette.
        g.Box(Around(a, 0.7f, 0.45f), {0.6f, 0.45f, 0.5f}, kBright[static_cast<std::size_t>(i)], {0, a, 0});
    }
    g.Cylinder({0, 1.45f, 0}, {2.5f, 0.15f, 2.5f}, kTeal);
}

// ---------------------------------------------------------------- the Frisbee
void BuildFrisbee(GameObject& root) {
    // The seat disc hangs 12.6 below an axle at 14.6, so at rest it is 2 above the foot of the
    // legs.
    root.AddComponent<RideFrisbee>();
    constexpr float kPivot = 14.6f;
    GameObject* plattform = Pivot(root.transform(), "plattform", Vec3::zero);
    ShapeKit base(plattform);
    RoundBase(base, 6.0f, 0.6f, kOrange, kWhite);
    GameObject* staender = Pivot(plattform->transform(), "staender", {0, 0.6f, 0});
    ShapeKit legs(staender);
    for (float z : {-1.0f, 1.0f}) {
        legs.Beam({0, 0, z * 6.5f}, {0, kPivot, z * 1.6f}, 0.9f, kBlue);
        // z is only ever -1 or 1 here and serves as a sign for x too, so each frame gets one brace
        // on either side of its main leg.
        legs.Beam({z * 2.5f, 0, z * 6.5f}, {0, kPivot, z * 1.6f}, 0.4f, kSky);
        legs.Beam({-z * 2.5f, 0, z * 6.5f}, {0, kPivot, z * 1.6f}, 0.4f, kSky);
    }
    legs.Cylinder({0, kPivot, 0}, {1.4f, 4.0f, 1.4f}, kYellow, {90, 0, 0});
    // The pendulum: turned a quarter about y, so it swings across the legs' gap.
    GameObject* arm = Pivot(staender->transform(), "arm", {0, kPivot, 0}, {0, 90, 0});
    ShapeKit a(arm);
    // The bar runs from -0.2 to -12.2 and ends inside the disc's white hub, which starts from the
    // pivot at -12.6. The dark block above the axle is the counterweight.
    a.Box({0, -6.2f, 0}, {0.9f, 12.0f, 0.9f}, kYellow).Box({0, 1.2f, 0}, {1.6f, 2.2f, 1.6f}, kDark);
    GameObject* gondel = Pivot(arm->transform(), "gondel", {0, -12.6f, 0});
    ShapeKit g(gondel);
    g.Cylinder(Vec3::zero, {7.0f, 0.5f, 7.0f}, kPink).Cylinder({0, 0.5f, 0}, {2.4f, 1.0f, 2.4f}, kWhite);
    for (int i = 0; i < 16; ++i) {
        const float ang = 22.5f * static_cast<float>(i);
        const unsigned c = kBright[static_cast<std::size_t>(i) % 8];
        g.Box(Around(ang, 2.6f, 0.75f), {0.8f, 1.0f, 0.2f}, c, {0, ang, 0})
            .Box(Around(ang, 2.95f, 0.35f), {0.8f, 0.15f, 0.6f}, c, {0, ang, 0});
    }
}

// ---------------------------------------------------------------- the Octopus
void BuildOctopus(GameObject& root) {
    // Everything but the base hangs on dreharm. The arms are its children, and each carries a
    // kreuzcenter with four tubs, so the body, the arms and the crosses can turn separately.
    root.AddComponent<RideOctopus>();
    ShapeKit base(Pivot(root.transform(), "sockel", Vec3::zero));
    RoundBase(base, 11.0f, 0.5f, kTeal, kWhite);
    GameObject* dreharm = Pivot(root.transform(), "dreharm", {0, 0.5f, 0});
    ShapeKit body(dreharm);
    body.Cylinder({0, 1.6f, 0}, {2.2f, 3.2f, 2.2f}, kLilac);
    // The octopus itself on top: a head with eyes, looking at the way in.
    body.Ball({0, 4.8f, 0}, {3.4f, 3.0f, 3.4f}, kPink).Ball({0, 6.0f, 0.3f}, {2.6f, 2.0f, 2.6f}, kPink);
    for (float x : {-0.7f, 0.7f})
        body.Ball({x, 5.1f, -1.45f}, Vector3(0.75f), kWhite).Ball({x, 5.1f, -1.75f}, Vector3(0.35f), kDark);
    for (int i = 1; i <= 4; ++i) {
        GameObject* arm = Pivot(dreharm->transform(), Numbered("arm%d", i), {0, 3.0f, 0},
                                {0, 90.0f * static_cast<float>(i - 1), 0});
        // A tentacle of shrinking balls along the arm, on a steel boom.
        ShapeKit t(arm);
        t.Beam({0.8f, 0, 0}, {7.5f, 0, 0}, 0.35f, kSteel);
        for (int s = 0; s < 7; ++s) {
            // The balls shrink from 1.05 to 0.51 across as they go out from 1.2 to 7.2, and the
            // sine gives the row a slight wave.
            const float f = static_cast<float>(s);
            t.Ball({1.2f + f, 0.2f + 0.08f * std::sin(f * 1.7f), 0}, Vector3(1.05f - 0.09f * f), kPink);
        }
        GameObject* cross = Pivot(arm->transform(), "kreuzcenter", {7.6f, -0.3f, 0});
        ShapeKit k(cross);
        k.Cylinder({0, -0.2f, 0}, {0.7f, 0.6f, 0.7f}, kDark);
        for (int n = 0; n < 4; ++n) {
            // With the arms level, a tub reaches 7.6 + 1.8 + 0.7 = 10.1 from the middle and hangs
            // down to 1.35, below the top of the rail at 1.5. It clears the rail only because the
            // posts stand further out, at 10.75.
            const float a = 90.0f * static_cast<float>(n) + 45.0f;
            const unsigned c = kBright[static_cast<std::size_t>(i * 2 + n) % 8];
            k.Beam({0, -0.2f, 0}, Around(a, 1.8f, -0.2f), 0.2f, kSteel)
                .Rod(Around(a, 1.8f, -0.2f), Around(a, 1.8f, -1.2f), 0.08f, kSteel);
            k.Cylinder(Around(a, 1.8f, -1.5f), {1.4f, 0.7f, 1.4f}, c)
                .Box(Around(a, 1.8f, -1.0f), {1.2f, 0.06f, 0.2f}, kYellow, {0, a, 0});
        }
    }
}

// ---------------------------------------------------------------- the swing boat
void BuildSchiffschaukel(GameObject& root) {
    root.AddComponent<RideSchiffschaukel>();
    // The axle's height has to be more than the boat's reach. The hull's lower corners, 4.5 along
    // and 11.4 down, are 12.26 from the axle, so they pass about a quarter of a unit above the
    // foot of the frame as the boat swings.
    constexpr float kPivot = 12.5f;
    GameObject* plattform = Pivot(root.transform(), "plattform", Vec3::zero);
    ShapeKit(plattform)
        .Box({0, 0.3f, 0}, {19, 0.6f, 8.5f}, kCream)
        .Box({0, 0.62f, 0}, {18.4f, 0.05f, 7.9f}, kBlue)
        .Box({0, 0.85f, -3.6f}, {4, 0.5f, 1.2f}, kWhite);
    GameObject* staender = Pivot(plattform->transform(), "staender", {0, 0.6f, 0});
    ShapeKit frame(staender);
    for (float z : {-2.9f, 2.9f}) {
        frame.Beam({-6.5f, 0, z}, {0, kPivot, z}, 0.6f, kWhite)
            .Beam({6.5f, 0, z}, {0, kPivot, z}, 0.6f, kWhite);
        frame.Beam({-3.2f, 6.0f, z}, {3.2f, 6.0f, z}, 0.3f, kSteel);
    }
    frame.Rod({0, kPivot, -3.1f}, {0, kPivot, 3.1f}, 0.6f, kGold);
    GameObject* arm = Pivot(staender->transform(), "gondel_arm", {0, kPivot, 0});
    ShapeKit boat(arm);
    // The hangers start 2.2 either side and draw in to 1.76 at the hull, which keeps them inside
    // the frames at 2.9.
    for (float z : {-2.2f, 2.2f}) {
        boat.Beam({0, 0, z}, {-3.4f, -9.6f, z * 0.8f}, 0.3f, kSteel)
            .Beam({0, 0, z}, {3.4f, -9.6f, z * 0.8f}, 0.3f, kSteel);
    }
    // The ship: a hull with a stripe, bow and stern rising, a dragon's head and shields.
    boat.Box({0, -10.6f, 0}, {9.0f, 1.6f, 3.4f}, kWood).Box({0, -10.0f, 0}, {9.1f, 0.3f, 3.5f}, kRed);
    // s mirrors bow and stern: it flips both the position and the tilt, so both ends rise
    // outwards.
    for (float s : {-1.0f, 1.0f}) {
        boat.Box({s * 5.2f, -9.9f, 0}, {2.4f, 1.3f, 2.8f}, kWood, {0, 0, s * 28.0f});
        boat.Box({s * 6.4f, -8.7f, 0}, {1.0f, 1.6f, 1.6f}, kWood, {0, 0, s * 40.0f});
    }
    boat.Ball({6.9f, -7.6f, 0}, {1.4f, 1.0f, 1.0f}, kMint)
        .Ball({7.5f, -7.5f, 0}, Vector3(0.3f), kYellow | kGlow);
    for (int i = -3; i <= 3; ++i) {
        const float x = 1.1f * static_cast<float>(i);
        boat.Box({x, -9.7f, 0}, {0.5f, 0.2f, 3.0f}, kCream);
        // The shields are flat discs on the hull's two sides. i runs from -3 to 3, so i + 3 gives
        // colours 0 to 6.
        for (float z : {-1.75f, 1.75f})
            boat.Cylinder({x, -10.55f, z}, {0.75f, 0.08f, 0.75f}, kBright[static_cast<std::size_t>(i + 3)],
                          {90, 0, 0});
    }
}

// ---------------------------------------------------------------- the Takeoff
void BuildTakeoff(GameObject& root) {
    // The chain is arm, teller, gondel. The arm starts at the ride class's own low angle, so the
    // model rests in the position the class defines as down.
    root.AddComponent<RideTakeoff>();
    GameObject* plattform = Pivot(root.transform(), "plattform", Vec3::zero);
    ShapeKit base(plattform);
    RoundBase(base, 10.0f, 0.6f, kLemon, kOrange);
    base.Box({0, 1.4f, 5.5f}, {2.6f, 1.8f, 2.6f}, kDark);
    // The arm lies along -z from its pivot at the back; tilting it lifts the plate.
    GameObject* arm =
        Pivot(plattform->transform(), "arm", {0, 2.2f, 5.5f}, {static_cast<float>(RideTakeoff::kLow), 0, 0});
    ShapeKit a(arm);
    // Turned 90 degrees about z, so the pin lies along x, the axis the arm tilts about.
    a.Cylinder(Vec3::zero, {1.4f, 2.6f, 1.4f}, kGold, {0, 0, 90});
    a.Box({0, 0, -5.0f}, {1.1f, 0.9f, 10.0f}, kOrange).Box({0, 0.55f, -5.0f}, {0.5f, 0.2f, 9.6f}, kYellow);
    GameObject* teller = Pivot(arm->transform(), "teller", {0, 0.6f, -10.2f});
    ShapeKit t(teller);
    t.Cylinder(Vec3::zero, {8.0f, 0.4f, 8.0f}, kOrange).Cylinder({0, 0.3f, 0}, {1.4f, 0.6f, 1.4f}, kWhite);
    for (int n = 1; n <= 4; ++n) {
        const float ang = 45.0f + 90.0f * static_cast<float>(n - 1);
        GameObject* g = Pivot(teller->transform(), Numbered("gondel%d", n), Around(ang, 2.6f, 0.2f));
        // n from 1 to 4 gives indices 1, 3, 5 and 7: orange, mint, sky and pink. A fifth car would
        // read past the palette.
        const unsigned c = kBright[static_cast<std::size_t>(n) * 2 - 1];
        ShapeKit car(g);
        car.Cylinder({0, 0.3f, 0}, {2.4f, 0.6f, 2.4f}, c).Cylinder({0, 0.65f, 0}, {1.0f, 0.4f, 1.0f}, kWhite);
        for (int s = 0; s < 4; ++s)
            car.Box(Around(90.0f * static_cast<float>(s), 0.85f, 0.9f), {0.7f, 0.7f, 0.15f}, c,
                    {0, 90.0f * static_cast<float>(s), 0});
    }
}

// ---------------------------------------------------------------- the Topscan
void BuildTopscan(GameObject& root) {
    // The chain is arm1, arm2_null, arm2, drehkreuz_null, drehkreuz, then six seats. Each null is
    // a fixed mounting whose shapes stay still with respect to its parent, while the pivot inside
    // it is free to spin.
    root.AddComponent<RideTopscan>();
    ShapeKit base(Pivot(root.transform(), "sockel", Vec3::zero));
    RoundBase(base, 10.0f, 0.6f, kBlue, kYellow);
    GameObject* arm1 = Pivot(root.transform(), "arm1", {0, 0.6f, 0});
    ShapeKit column(arm1);
    column.Box({0, 4.2f, 0}, {2.0f, 8.4f, 2.0f}, kWhite).Box({0, 1.0f, 0}, {3.2f, 2.0f, 3.2f}, kBlue);
    for (int i = 0; i < 3; ++i)
        column.Box({0, 3.2f + 2.0f * static_cast<float>(i), 0}, {2.15f, 0.5f, 2.15f}, kYellow);
    GameObject* null = Pivot(arm1->transform(), "arm2_null", {0, 8.6f, 0});
    ShapeKit(null).Cylinder(Vec3::zero, {2.4f, 0.8f, 2.4f}, kDark);
    // The turning arm: a long boom with the star at one end and its weight at the other.
    GameObject* arm2 = Pivot(null->transform(), "arm2", Vec3::zero);
    ShapeKit boom(arm2);
    // The boom is centred at 1.8 and 12 long, so it runs from -4.2, where the weight sits, to 7.8,
    // just past the star's pivot at 7.6. The star with its seats reaches about 4.1, so its nearest
    // edge stays some 3.5 from the column's axis as it spins.
    boom.Box({1.8f, 0.8f, 0}, {12.0f, 1.0f, 1.0f}, kYellow)
        .Box({1.8f, 1.4f, 0}, {11.0f, 0.2f, 0.5f}, kOrange);
    boom.Box({-4.2f, 0.8f, 0}, {2.2f, 2.2f, 2.2f}, kDark)
        .Ball({7.6f, 0.8f, 0}, Vector3(1.3f), kYellow | kGlow);
    GameObject* crossNull = Pivot(arm2->transform(), "drehkreuz_null", {7.6f, 0.3f, 0});
    ShapeKit(crossNull).Box({0, -0.8f, 0}, {0.6f, 1.6f, 0.6f}, kSteel);
    GameObject* cross = Pivot(crossNull->transform(), "drehkreuz", {0, -1.8f, 0});
    ShapeKit star(cross);
    star.Cylinder(Vec3::zero, {1.6f, 0.6f, 1.6f}, kYellow).Ring(Vec3::zero, 3.4f, 12, {0.2f, 0.3f}, kWhite);
    for (int k = 0; k < 6; ++k) {
        const float a = 60.0f * static_cast<float>(k);
        star.Beam(Vec3::zero, Around(a, 3.4f), 0.35f, kWhite);
        // Turning the pivot by a points its local +z outwards, so the seats below are modelled
        // once, facing +z, and come out facing away from the star's middle.
        GameObject* g = Pivot(cross->transform(), Numbered("gondel%d", k + 1), Around(a, 3.4f), {0, a, 0});
        const unsigned c = kBright[static_cast<std::size_t>(k) + 1];
        // A pair of seats facing out, hung from the star's rim.
        ShapeKit seat(g);
        seat.Rod(Vec3::zero, {0, -0.9f, 0}, 0.16f, kSteel);
        seat.Box({0, -1.25f, 0.1f}, {1.8f, 0.3f, 1.0f}, c).Box({0, -0.75f, -0.35f}, {1.8f, 0.9f, 0.2f}, c);
        seat.Box({0, -0.55f, 0.45f}, {1.7f, 0.12f, 0.12f}, kYellow);
    }
}

// ---------------------------------------------------------------- the Topspin
void BuildTopspin(GameObject& root) {
    // The chain is just rotationsarm_achse and gondel. The gondola's pivot is 7 below the axle and
    // its furthest corner about 1.45 from that, so even turned over it reaches 8.45 of the axle's
    // 10.6 and stays well clear of the floor.
    root.AddComponent<RideTopspin>();
    constexpr float kAxle = 10.6f;
    ShapeKit base(Pivot(root.transform(), "sockel", Vec3::zero));
    base.Box({0, 0.3f, 0}, {17, 0.6f, 9}, kCream).Box({0, 0.62f, 0}, {16.4f, 0.05f, 8.4f}, kRed);
    for (float x : {-7.4f, 7.4f}) {
        base.Box({x, kAxle * 0.5f, 0}, {1.3f, kAxle, 1.8f}, kWhite)
            .Box({x, kAxle - 0.4f, 0}, {1.6f, 0.8f, 2.2f}, kRed);
        base.Beam({x, 0, -3.5f}, {x, kAxle - 1.0f, -0.6f}, 0.4f, kSteel)
            .Beam({x, 0, 3.5f}, {x, kAxle - 1.0f, 0.6f}, 0.4f, kSteel);
    }
    GameObject* arms = Pivot(root.transform(), "rotationsarm_achse", {0, kAxle, 0});
    ShapeKit a(arms);
    // The axle passes into both towers. The arms at 6.4 run from 1.5 above it to 7.1 below, so
    // their lower ends hold the gondola's rod at -7, and the dark weights sit on their upper ends.
    a.Rod({-7.0f, 0, 0}, {7.0f, 0, 0}, 0.7f, kGold);
    for (float x : {-6.4f, 6.4f})
        a.Box({x, -2.8f, 0}, {0.6f, 8.6f, 0.9f}, kYellow).Box({x, 2.2f, 0}, {0.9f, 1.6f, 1.4f}, kDark);
    // The long gondola: a row of seats under a roof bar, hung between the arms' ends.
    GameObject* gondel = Pivot(arms->transform(), "gondel", {0, -7.0f, 0});
    ShapeKit g(gondel);
    g.Rod({-6.4f, 0, 0}, {6.4f, 0, 0}, 0.35f, kSteel).Box({0, -0.9f, 0}, {12.0f, 0.3f, 2.0f}, kRed);
    for (int i = 0; i < 10; ++i) {
        // Ten seats at a pitch of 1.2, from -5.4 to 5.4, which centres the row on the 12-wide
        // gondola.
        const float x = -5.4f + 1.2f * static_cast<float>(i);
        const unsigned c = kBright[static_cast<std::size_t>(i) % 8];
        g.Box({x, -0.6f, 0.1f}, {1.0f, 0.2f, 0.8f}, c).Box({x, -0.15f, 0.5f}, {1.0f, 0.9f, 0.15f}, c);
    }
    g.Box({0, 0.55f, 0.1f}, {12.0f, 0.15f, 1.6f}, kYellow);
}

}  // namespace

// The names given here are the keys the rides are built by, spaces included, so they must match
// what the callers ask for. Registering only stores the builders; nothing is built in this
// function itself.
void RegisterFairgroundRides() {
    Templates::Register("Riesenrad", [](GameObject& root) {
        // The model is built before the component is added, so the component joins a root that
        // already has its parts. The builder leaves the component out, unlike the fourteen others,
        // because it has to be switched off here.
        BuildRiesenrad(root);
        // Ridden only: the ride seat switches it on while the player is aboard.
        root.AddComponent<RideRiesenrad>()->SetEnabled(false);
    });
    Templates::Register("Freefall", [](GameObject& root) {
        BuildFreefall(root);
        // Off from the start like the Ferris wheel's; these are the two rides whose builders call
        // RideSeat.
        root.AddComponent<RideFreefall>()->SetEnabled(false);
    });
    // From here on the builder adds the ride's component itself and leaves it enabled, so it can
    // be registered directly.
    Templates::Register("Booster", BuildBooster);
    Templates::Register("Wilde Maus", BuildWildeMaus);
    Templates::Register("Autoscooter", BuildAutoscooter);
    Templates::Register("Breakdancer", BuildBreakdancer);
    Templates::Register("Condor", BuildCondor);
    Templates::Register("Dampfkarussell", BuildDampfkarussell);
    Templates::Register("Flyaway", BuildFlyaway);
    Templates::Register("Flying Circus", BuildFlyingCircus);
    Templates::Register("Frisbee", BuildFrisbee);
    Templates::Register("Octopus", BuildOctopus);
    Templates::Register("Schiffschaukel", BuildSchiffschaukel);
    Templates::Register("Takeoff", BuildTakeoff);
    Templates::Register("Topscan", BuildTopscan);
    Templates::Register("Topspin", BuildTopspin);
}

}  // namespace content::city
