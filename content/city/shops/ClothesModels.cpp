/*
 * Builds the wearable clothes out of simple shapes fixed to the joints of a rig.
 * RegisterClothesModels walks the Models table and registers one template per row; the template
 * adds a skinned renderer to its root, wraps it in a ShapeKit and runs the row's build function.
 * The kit remembers the joint last chosen with Bone, and shapes go to that joint until another is
 * chosen, so the order of calls inside a build function matters. Paired parts go through Sides,
 * which adds each shape to the left joint and its mirror image to the right. ClothesItems hands
 * out the names and slots of the same table.
 */
#include "content/city/shops/ClothesModels.h"

#include <cmath>

#include "content/city/ShapeKit.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace content::city {
namespace {

using namespace engine;
using J = ProceduralRig::Joint;
using V = Vector3;

// The joint's enum value is used directly as the bone index, so the skeleton that wears these
// models must number its bones in the order of ProceduralRig::Joint.
int B(J joint) { return static_cast<int>(joint); }

// Shapes on a joint and the same shapes, mirrored, on its partner of the other side (the rig's
// left and right parts share their axes, so mirroring is a flip of x).
struct Sides {
    // Held by reference: a Sides is made for one chain of calls and must not outlive the kit.
    ShapeKit& kit;
    J left, right;
    using Shape = ShapeKit& (ShapeKit::*)(const V&, const V&, unsigned, const V&);
    // A reflection in x keeps a turn about x but reverses those about y and z, hence the two minus
    // signs. A slipper's ear at x = -0.03 tilted by 12 on the left foot lands at 0.03 tilted by
    // -12 on the right. Afterwards the kit stands on the right joint, so a caller that goes on
    // with a central part must choose its bone again.
    Sides& Mirror(Shape shape, V at, V size, unsigned rgb, V e) {
        (kit.Bone(B(left)).*shape)(at, size, rgb, e);
        (kit.Bone(B(right)).*shape)({-at.x, at.y, at.z}, size, rgb, {e.x, -e.y, -e.z});
        return *this;
    }
    // These wrappers let a pair be chained like the kit itself. They always pass e on, because
    // default arguments do not apply in a call through a member pointer.
    Sides& Box(V at, V size, unsigned rgb, V e = {}) { return Mirror(&ShapeKit::Box, at, size, rgb, e); }
    Sides& Capsule(V at, V size, unsigned rgb, V e = {}) { return Mirror(&ShapeKit::Capsule, at, size, rgb, e); }
    Sides& Cylinder(V at, V size, unsigned rgb, V e = {}) { return Mirror(&ShapeKit::Cylinder, at, size, rgb, e); }
    Sides& Ball(V at, V size, unsigned rgb, V e = {}) { return Mirror(&ShapeKit::Ball, at, size, rgb, e); }
};
// lower picks the forearms, otherwise the upper arms. Only the left side is ever described by the
// caller; Mirror derives the right.
Sides Arms(ShapeKit& k, bool lower) {
    return lower ? Sides{k, J::LeftLowerArm, J::RightLowerArm} : Sides{k, J::LeftUpperArm, J::RightUpperArm};
}
Sides Legs(ShapeKit& k, bool lower) {
    return lower ? Sides{k, J::LeftLowerLeg, J::RightLowerLeg} : Sides{k, J::LeftUpperLeg, J::RightUpperLeg};
}
Sides Feet(ShapeKit& k) { return Sides{k, J::LeftFoot, J::RightFoot}; }

// ---- hats (on the head: the face is a ball 0.25 wide centred 0.13 up, hair to 0.28) ----------

void BaseballCap(ShapeKit& k) {
    k.Bone(B(J::Head))
        .Ball({0, 0.205f, -0.005f}, {0.29f, 0.2f, 0.29f}, 0xE63946)
        .Cylinder({0, 0.19f, -0.005f}, {0.292f, 0.05f, 0.292f}, 0xE63946)
        .Box({0, 0.185f, 0.17f}, {0.23f, 0.025f, 0.17f}, 0xB71C2B, {-8, 0, 0})  // the peak
        .Ball({0, 0.305f, -0.005f}, {0.04f, 0.03f, 0.04f}, 0xFFFFFF)
        .Box({0, 0.26f, 0.125f}, {0.08f, 0.06f, 0.02f}, 0xFFFFFF, {-30, 0, 0});  // the badge
}

// The ribbon (0.256) and the lid (0.255) are a hair wider than the crown (0.25), so their sides
// lie outside it instead of in the same surface.
void TopHat(ShapeKit& k) {
    k.Bone(B(J::Head))
        .Cylinder({0, 0.235f, 0}, {0.4f, 0.025f, 0.4f}, 0x22222A)
        .Cylinder({0, 0.37f, 0}, {0.25f, 0.26f, 0.25f}, 0x22222A)
        .Cylinder({0, 0.27f, 0}, {0.256f, 0.05f, 0.256f}, 0xD62839)
        .Cylinder({0, 0.5f, 0}, {0.255f, 0.01f, 0.255f}, 0x3A3A44);
}

void BobbleBeanie(ShapeKit& k) {
    k.Bone(B(J::Head))
        .Ball({0, 0.215f, -0.01f}, {0.285f, 0.23f, 0.285f}, 0x2A9D8F)
        .Cylinder({0, 0.19f, -0.01f}, {0.3f, 0.07f, 0.3f}, 0x1F7A6F);
    for (int i = 0; i < 6; ++i) {  // knitted ribs round the cuff
        const float a = static_cast<float>(i) * 60.0f * Mathf::Deg2Rad;
        // The ribs sit on a circle of radius 0.15, half the cuff's width, and each turns by its
        // own angle to face outwards. For i = 1, at 60 degrees, the rib lands at x = 0.13, z =
        // 0.065.
        k.Box({0.15f * std::sin(a), 0.19f, -0.01f + 0.15f * std::cos(a)}, {0.025f, 0.075f, 0.025f}, 0x17594F, {0, static_cast<float>(i) * 60.0f, 0});
    }
    k.Ball({0, 0.35f, -0.01f}, {0.12f, 0.12f, 0.12f}, 0xFFF4E0);
}

// The head is a single joint, so Sides is no help here and the two brim flaps are mirrored by
// hand: x and the z tilt change sign together.
void CowboyHat(ShapeKit& k) {
    k.Bone(B(J::Head))
        .Cylinder({0, 0.225f, 0}, {0.52f, 0.02f, 0.46f}, 0x9C6B3C)
        .Box({0.24f, 0.255f, 0}, {0.09f, 0.02f, 0.4f}, 0x9C6B3C, {0, 0, 35})  // brim rolled up at the sides
        .Box({-0.24f, 0.255f, 0}, {0.09f, 0.02f, 0.4f}, 0x9C6B3C, {0, 0, -35})
        .Ball({0, 0.31f, 0}, {0.25f, 0.2f, 0.29f}, 0x9C6B3C)
        .Cylinder({0, 0.27f, 0}, {0.252f, 0.1f, 0.29f}, 0x9C6B3C)
        .Cylinder({0, 0.255f, 0}, {0.258f, 0.035f, 0.296f}, 0x3B2414)
        .Box({0, 0.4f, 0}, {0.03f, 0.04f, 0.2f}, 0x7A5230);  // the crease on top
}

void GoldCrown(ShapeKit& k) {
    k.Bone(B(J::Head)).Cylinder({0, 0.26f, 0}, {0.27f, 0.08f, 0.27f}, 0xF4C430);
    for (int i = 0; i < 5; ++i) {
        // Five points at 72 degree steps, the first at angle 0 on the +z side, where the other
        // hats have their peak or badge.
        const float yaw = static_cast<float>(i) * 72.0f;
        const float a = yaw * Mathf::Deg2Rad;
        const V at{0.125f * std::sin(a), 0.33f, 0.125f * std::cos(a)};
        // Each point is an upright box, a box turned by 45 degrees that makes its tip, and a ball
        // on top, all built up from the same spot.
        k.Box(at, {0.055f, 0.07f, 0.02f}, 0xF4C430, {0, yaw, 0})
            .Box(at + V(0, 0.035f, 0), {0.04f, 0.04f, 0.02f}, 0xF4C430, {0, yaw, 45})
            .Ball(at + V(0, 0.07f, 0), {0.035f, 0.035f, 0.035f}, 0xFFE680);
        // The jewels use radius 0.137 because the band's own is 0.135. Odd ones are blue and even
        // ones red, so with five of them the last and the first are both red.
        k.Ball({0.137f * std::sin(a), 0.26f, 0.137f * std::cos(a)}, {0.035f, 0.035f, 0.02f}, i % 2 ? 0x2E86DE : 0xE63946,
               {0, yaw, 0});
    }
}

// ---- tops (chest box 0.4 x 0.3 x 0.23 centred 0.12 up; the spine's 0.31 x 0.24 x 0.19) -------

// The body of a top: chest and belly a little larger than the body's own.
void Torso(ShapeKit& k, unsigned rgb) {
    // The chest's front face ends up at z = 0.13 and the belly's at 0.1125; the details of the
    // tops below are placed just in front of these, so a change of depth here would bury them or
    // leave them floating.
    k.Bone(B(J::Chest)).Box({0, 0.12f, 0}, {0.43f, 0.32f, 0.26f}, rgb);
    k.Bone(B(J::Spine)).Box({0, 0.1f, 0}, {0.345f, 0.27f, 0.225f}, rgb);
    // The neckline returns to the chest after the belly, which also leaves the chest as the
    // current bone.
    k.Bone(B(J::Chest)).Cylinder({0, 0.27f, 0}, {0.15f, 0.03f, 0.15f}, rgb);  // the neckline
}
void Sleeves(ShapeKit& k, unsigned rgb, bool longSleeves) {
    if (!longSleeves) {
        // A short sleeve covers the upper arm only, so nothing has to bend at the elbow.
        Arms(k, false).Capsule({0, -0.06f, 0}, {0.135f, 0.19f, 0.135f}, rgb);
        return;
    }
    // A long sleeve is two capsules, one per arm joint, which lets it bend with the elbow.
    Arms(k, false).Capsule({0, -0.13f, 0}, {0.125f, 0.33f, 0.125f}, rgb);
    Arms(k, true).Capsule({0, -0.1f, 0}, {0.11f, 0.24f, 0.11f}, rgb);
}

void TShirt(ShapeKit& k) {
    Torso(k, 0xFFD23F);
    // Sleeves leaves the kit on an arm, so the chest is chosen again before the star.
    Sleeves(k, 0xFFD23F, false);
    // A big star on the front, readable from afar.
    k.Bone(B(J::Chest)).Box({0, 0.13f, 0.131f}, {0.12f, 0.12f, 0.01f}, 0xE76F51, {0, 0, 45});
    // The star is two equal squares, one turned by 45 degrees. This one sits 0.002 further forward
    // so that their front faces do not coincide.
    k.Box({0, 0.13f, 0.133f}, {0.12f, 0.12f, 0.01f}, 0xE76F51);
}

void Hoodie(ShapeKit& k) {
    Torso(k, 0x7B5CD6);
    Sleeves(k, 0x7B5CD6, true);
    Arms(k, true).Cylinder({0, -0.21f, 0}, {0.115f, 0.04f, 0.115f}, 0x5A3FB0);  // cuffs
    k.Bone(B(J::Chest))
        .Ball({0, 0.27f, -0.11f}, {0.3f, 0.16f, 0.17f}, 0x5A3FB0)  // the hood, lying on the back
        .Box({-0.04f, 0.2f, 0.132f}, {0.012f, 0.12f, 0.01f}, 0xFFFFFF)
        .Box({0.04f, 0.2f, 0.132f}, {0.012f, 0.12f, 0.01f}, 0xFFFFFF);
    // The pouch belongs to the spine, not the chest, so it moves with the belly when the body
    // bends.
    k.Bone(B(J::Spine)).Box({0, 0.05f, 0.115f}, {0.24f, 0.1f, 0.012f}, 0x5A3FB0);  // the pouch
}

void SuitJacket(ShapeKit& k) {
    Torso(k, 0x1D3557);
    Sleeves(k, 0x1D3557, true);
    // Depth decides what covers what here: shirt front at 0.131, lapels at 0.135, tie at 0.137 and
    // its knot at 0.138.
    k.Bone(B(J::Chest))
        .Box({0, 0.17f, 0.131f}, {0.12f, 0.2f, 0.01f}, 0xF8F9FA)  // the shirt front
        .Box({0, 0.13f, 0.137f}, {0.045f, 0.2f, 0.01f}, 0xD62839)  // the tie
        .Box({0, 0.245f, 0.138f}, {0.06f, 0.04f, 0.012f}, 0xA4161A)
        .Box({-0.075f, 0.17f, 0.135f}, {0.05f, 0.2f, 0.012f}, 0x14213D, {0, 0, 15})  // lapels
        .Box({0.075f, 0.17f, 0.135f}, {0.05f, 0.2f, 0.012f}, 0x14213D, {0, 0, -15});
    // Chosen once before the loop; without it the buttons would be added to the chest.
    k.Bone(B(J::Spine));
    for (float y : {0.06f, 0.14f}) k.Ball({0, y, 0.115f}, {0.025f, 0.025f, 0.012f}, 0xF4C430);
    Arms(k, true).Cylinder({0, -0.2f, 0}, {0.1f, 0.03f, 0.1f}, 0xF8F9FA);  // shirt cuffs
}

void StripedSweater(ShapeKit& k) {
    Torso(k, 0xF8F9FA);
    Sleeves(k, 0xF8F9FA, true);
    // Red bands round the body and the sleeves: a pattern, not just a colour.
    for (float y : {0.02f, 0.12f, 0.22f}) k.Bone(B(J::Chest)).Box({0, y, 0}, {0.438f, 0.045f, 0.268f}, 0xE63946);
    // The bands are 0.008 wider and deeper than the belly from Torso, just enough to show on every
    // side.
    for (float y : {0.04f, 0.15f}) k.Bone(B(J::Spine)).Box({0, y, 0}, {0.353f, 0.045f, 0.233f}, 0xE63946);
    // The same idea on the sleeves: 0.132 over a capsule of 0.125 here, and 0.117 over 0.11 on the
    // forearms.
    for (float y : {-0.06f, -0.16f}) Arms(k, false).Cylinder({0, y, 0}, {0.132f, 0.04f, 0.132f}, 0xE63946);
    for (float y : {-0.05f, -0.15f}) Arms(k, true).Cylinder({0, y, 0}, {0.117f, 0.04f, 0.117f}, 0xE63946);
}

void SportsJersey(ShapeKit& k) {
    Torso(k, 0x2DC653);
    Sleeves(k, 0x2DC653, false);
    Arms(k, false).Cylinder({0, -0.14f, 0}, {0.14f, 0.03f, 0.14f}, 0xFFFFFF);  // sleeve trims
    // A big white "7" on the front.
    k.Bone(B(J::Chest))
        .Box({0, 0.21f, 0.132f}, {0.13f, 0.035f, 0.01f}, 0xFFFFFF)
        .Box({-0.02f, 0.11f, 0.132f}, {0.035f, 0.17f, 0.01f}, 0xFFFFFF, {0, 0, 20})  // the wearer's left is the viewer's right
        .Box({0, 0.27f, 0.1f}, {0.16f, 0.02f, 0.06f}, 0xFFFFFF);  // the collar
}

// ---- trousers (hips box 0.34 x 0.18 x 0.21; thighs 0.14 across, shins 0.12) --------------------

void Waist(ShapeKit& k, unsigned rgb, unsigned belt) {
    k.Bone(B(J::Hips)).Box({0, 0.01f, 0}, {0.365f, 0.205f, 0.235f}, rgb);
    // A belt of 0 means none, so pure black cannot be used as a belt colour. The hips stay the
    // current bone afterwards, which Jeans relies on.
    if (belt) k.Box({0, 0.09f, 0}, {0.372f, 0.04f, 0.242f}, belt);
}
void LongLegs(ShapeKit& k, unsigned rgb) {
    // Thigh and shin are separate capsules on their own joints, so the trousers bend at the knee.
    Legs(k, false).Capsule({0, -0.21f, 0}, {0.165f, 0.49f, 0.165f}, rgb);
    Legs(k, true).Capsule({0, -0.19f, 0}, {0.145f, 0.43f, 0.145f}, rgb);
}

void Jeans(ShapeKit& k) {
    Waist(k, 0x3A6EA5, 0x6B4226);
    // This must come before LongLegs, while the hips chosen by Waist are still current.
    k.Box({0, 0.09f, 0.122f}, {0.05f, 0.035f, 0.01f}, 0xD4D4D4);  // the buckle
    LongLegs(k, 0x3A6EA5);
    Legs(k, true).Cylinder({0, -0.36f, 0}, {0.155f, 0.05f, 0.155f}, 0x7FA7D1);  // rolled-up hems
    // The seam is given for the left leg, where -x is the outer side; Mirror puts the other one at
    // +x.
    Legs(k, false).Box({-0.085f, -0.18f, 0}, {0.01f, 0.4f, 0.02f}, 0xF4A261);    // outer seams
}

void Shorts(ShapeKit& k) {
    Waist(k, 0xF4A261, 0);
    Legs(k, false).Capsule({0, -0.12f, 0}, {0.185f, 0.27f, 0.185f}, 0xF4A261);
    Legs(k, false).Cylinder({0, -0.22f, 0}, {0.19f, 0.03f, 0.19f}, 0xFFFFFF);  // hem stripes
    // The legs were the last bones used, so the hips have to be chosen again.
    k.Bone(B(J::Hips)).Box({0, 0.09f, 0.121f}, {0.015f, 0.06f, 0.01f}, 0xFFFFFF);  // drawstring
}

void PlaidSkirt(ShapeKit& k) {
    // A flared skirt: a short cone of boxes round the hips, in two colours.
    k.Bone(B(J::Hips)).Cylinder({0, 0.06f, 0}, {0.37f, 0.1f, 0.26f}, 0x8E2E4A);
    for (int i = 0; i < 12; ++i) {
        const float yaw = static_cast<float>(i) * 30.0f;
        const float a = yaw * Mathf::Deg2Rad;
        // Twelve panels, 30 degrees apart, stand on an ellipse of 0.17 by 0.13. The 12 degree tilt
        // is shared between x and z by the angle: all about x for i = 0, all about z for i = 3.
        // The even count keeps the two colours alternating the whole way round. All of them hang
        // on the hips, so they do not follow the legs.
        k.Box({0.17f * std::sin(a), -0.09f, 0.13f * std::cos(a)}, {0.11f, 0.28f, 0.03f}, i % 2 ? 0x8E2E4A : 0xF2C14E,
              {-12 * std::cos(a), yaw, 12 * std::sin(a)});
    }
}

void CargoPants(ShapeKit& k) {
    Waist(k, 0x6B705C, 0x3D405B);
    LongLegs(k, 0x6B705C);
    Legs(k, false).Box({-0.085f, -0.24f, 0.01f}, {0.04f, 0.12f, 0.1f}, 0x4A4E3F);  // big side pockets
    Legs(k, false).Box({-0.108f, -0.19f, 0.01f}, {0.01f, 0.03f, 0.1f}, 0x3D405B);
    Legs(k, true).Cylinder({0, -0.36f, 0}, {0.152f, 0.04f, 0.152f}, 0x4A4E3F);
}

void TrackPants(ShapeKit& k) {
    Waist(k, 0x22223B, 0xFFFFFF);
    LongLegs(k, 0x22223B);
    // Two white stripes down each side.
    Legs(k, false).Box({-0.084f, -0.2f, 0.015f}, {0.01f, 0.44f, 0.015f}, 0xFFFFFF);
    Legs(k, false).Box({-0.084f, -0.2f, -0.015f}, {0.01f, 0.44f, 0.015f}, 0xFFFFFF);
    // The shin stripes lie at 0.074 instead of 0.084 because the lower trouser leg is narrower,
    // 0.145 against 0.165.
    Legs(k, true).Box({-0.074f, -0.19f, 0.015f}, {0.01f, 0.4f, 0.015f}, 0xFFFFFF);
    Legs(k, true).Box({-0.074f, -0.19f, -0.015f}, {0.01f, 0.4f, 0.015f}, 0xFFFFFF);
}

// ---- shoes (the foot box 0.11 x 0.07 x 0.24, 0.035 down and 0.05 forward) ----------------------

void Sneakers(ShapeKit& k) {
    Feet(k)
        .Box({0, -0.03f, 0.05f}, {0.13f, 0.085f, 0.27f}, 0xFFFFFF)
        .Box({0, -0.068f, 0.055f}, {0.136f, 0.026f, 0.285f}, 0xE63946)  // sole
        .Ball({0, -0.03f, 0.18f}, {0.13f, 0.08f, 0.07f}, 0xFFFFFF)      // round toe
        .Box({0, 0.013f, 0.08f}, {0.07f, 0.01f, 0.1f}, 0x457B9D)         // laces
        .Box({-0.066f, -0.03f, 0.03f}, {0.01f, 0.04f, 0.12f}, 0x457B9D, {0, 0, 0});  // side swoosh
}

void Boots(ShapeKit& k) {
    Feet(k)
        .Box({0, -0.025f, 0.05f}, {0.145f, 0.1f, 0.29f}, 0x7F4F24)
        .Box({0, -0.072f, 0.05f}, {0.15f, 0.03f, 0.3f}, 0x3B2414);
    // The shaft is fixed to the shin and only the shoe to the foot, so the boot gives at the
    // ankle.
    Legs(k, true).Cylinder({0, -0.32f, 0}, {0.16f, 0.24f, 0.16f}, 0x7F4F24);
    Legs(k, true).Cylinder({0, -0.2f, 0}, {0.168f, 0.03f, 0.168f}, 0xB08968);  // the turned-down top
}

void Sandals(ShapeKit& k) {
    Feet(k)
        .Box({0, -0.07f, 0.05f}, {0.13f, 0.025f, 0.28f}, 0xC68B59)     // the sole
        .Box({0, -0.035f, 0.12f}, {0.125f, 0.02f, 0.035f}, 0x2A9D8F)   // toe strap
        .Box({0, -0.03f, 0.0f}, {0.125f, 0.02f, 0.035f}, 0x2A9D8F)     // ankle strap
        .Box({0, -0.035f, 0.06f}, {0.02f, 0.02f, 0.11f}, 0x2A9D8F);
}

void Flippers(ShapeKit& k) {
    Feet(k)
        .Box({0, -0.03f, 0.05f}, {0.135f, 0.09f, 0.27f}, 0x3A86FF)
        .Box({0, -0.045f, 0.33f}, {0.22f, 0.02f, 0.36f}, 0x3A86FF)  // the long fin, clear of the floor
        .Box({-0.1f, -0.038f, 0.33f}, {0.025f, 0.035f, 0.36f}, 0x1B4B9C)
        .Box({0.1f, -0.038f, 0.33f}, {0.025f, 0.035f, 0.36f}, 0x1B4B9C);
}

void BunnySlippers(ShapeKit& k) {
    Feet(k)
        .Ball({0, -0.03f, 0.06f}, {0.16f, 0.11f, 0.3f}, 0xFFB5C2)
        .Box({-0.03f, 0.03f, 0.15f}, {0.03f, 0.1f, 0.015f}, 0xFFB5C2, {0, 0, 12})  // ears
        .Box({0.03f, 0.03f, 0.15f}, {0.03f, 0.1f, 0.015f}, 0xFFB5C2, {0, 0, -12})
        .Ball({-0.03f, -0.01f, 0.2f}, {0.02f, 0.02f, 0.02f}, 0x22222A)  // eyes
        .Ball({0.03f, -0.01f, 0.2f}, {0.02f, 0.02f, 0.02f}, 0x22222A)
        .Ball({0, -0.025f, 0.212f}, {0.025f, 0.02f, 0.02f}, 0xE63946);  // nose
}

// One row of the wardrobe: what the buttons need to know about an item and the function that
// builds it.
struct Model {
    ClothesItem item;
    void (*build)(ShapeKit&);
};
// The single list behind both the templates and the buttons. Row order is button order, so a new
// item goes among those of its slot; it also needs a design under the same name in
// ClothesIcons.cpp to have a picture.
const std::vector<Model>& Models() {
    static const std::vector<Model> models = {
        {{"Baseball Cap", 0}, BaseballCap},   {{"Top Hat", 0}, TopHat},     {{"Bobble Beanie", 0}, BobbleBeanie},
        {{"Cowboy Hat", 0}, CowboyHat},       {{"Gold Crown", 0}, GoldCrown}, {{"T-Shirt", 1}, TShirt},
        {{"Hoodie", 1}, Hoodie},              {{"Suit Jacket", 1}, SuitJacket}, {{"Striped Sweater", 1}, StripedSweater},
        {{"Sports Jersey", 1}, SportsJersey}, {{"Jeans", 2}, Jeans},        {{"Shorts", 2}, Shorts},
        {{"Plaid Skirt", 2}, PlaidSkirt},     {{"Cargo Pants", 2}, CargoPants}, {{"Track Pants", 2}, TrackPants},
        {{"Sneakers", 3}, Sneakers},          {{"Boots", 3}, Boots},        {{"Sandals", 3}, Sandals},
        {{"Flippers", 3}, Flippers},          {{"Bunny Slippers", 3}, BunnySlippers},
    };
    return models;
}

}  // namespace

const std::vector<ClothesItem>& ClothesItems() {
    // Copied from the table once, on the first call; later calls return the same vector.
    static const std::vector<ClothesItem> items = [] {
        std::vector<ClothesItem> v;
        for (const Model& m : Models()) v.push_back(m.item);
        return v;
    }();
    return items;
}

void RegisterClothesModels() {
    for (const Model& m : Models()) {
        // The function pointer is copied, so the template's function does not depend on the table
        // row or the loop variable.
        const auto build = m.build;
        Templates::Register(m.item.name, [build](GameObject& root) {
            auto* skin = root.AddComponent<SkinnedMeshRenderer>();
            ShapeKit kit(skin);
            build(kit);
        });
    }
}

}  // namespace content::city
