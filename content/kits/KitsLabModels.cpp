/*
 * Builds the lab's figure, helicopter, aeroplane and beacon in code, the last three out of
 * primitive shapes. Each builder makes a root at the given position, hangs its visible body from
 * it, and puts the collider and the behaviour components on the root itself. Parts that move hang
 * from pivots, which are handed to the rotor, landing gear and surface components. The vehicles
 * point along +z, with x to the sides. The player's controls are added disabled, and
 * KitsLabController::SetMode turns them on for the kit in use.
 */
#include "content/kits/KitsLabModels.h"

#include <memory>

#include "content/kits/LabWalker.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/kits/aircraft/AircraftAudio.h"
#include "platform/kits/aircraft/AircraftController.h"
#include "platform/kits/aircraft/AircraftLandingGear.h"
#include "platform/kits/aircraft/AircraftSurfaceAnimator.h"
#include "platform/kits/aircraft/AircraftUserControl.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/kits/helicopter/HelicopterRotor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"

namespace content::kitslab {

using namespace engine;

// Glass parts pass an alpha of 0.8; the other calls leave it to the default.
MaterialPtr Paint(const char* name, unsigned rgb, float alpha) {
    return Material::Create(name, Hex(rgb, alpha));
}

namespace {

using P = PrimitiveType;

// Position, scale and angles are relative to the parent. The layouts below count on a cylinder
// being twice its y scale in length, and on cubes and spheres being as large as their scale.
GameObject* Part(Transform* parent, P type, Vector3 at, Vector3 scale, const MaterialPtr& m, Vector3 euler = {}) {
    return Primitives::AddPart(parent, type, at, scale, m, euler);
}

// An empty child that a part turns about: hinges, rotors, gear legs.
Transform* Pivot(Transform* parent, const char* name, Vector3 at) {
    // Pivots hang from the unscaled root and not from a shape, so a stretched fuselage can't
    // distort the parts that turn on them.
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

// Takes a yaw and no pitch or roll, so every model starts level.
GameObject* Root(const char* name, Vector3 position, float yaw) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPositionAndRotation(position, Quat::Euler(0.0f, yaw, 0.0f));
    return root;
}

std::shared_ptr<const AnimatorController> WalkerController() {
    // Built on the first call and then shared by every figure, so a change to it would reach them
    // all; callers get it as const.
    static std::shared_ptr<AnimatorController> controller = [] {
        using C = AnimatorController;
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("Run", AnimatorControllerParameterType::Bool);
        // Scales the speed of the Walk state set below. The default of 1 plays the walk at its
        // normal pace until something sets another value; 1.5 would play it half as fast again.
        c->AddParameter("Movement Multiplier", AnimatorControllerParameterType::Float, 1.0f);
        c->AddParameter("Walking", AnimatorControllerParameterType::Bool);
        c->AddLayer("Base Layer");
        c->AddState(0, "Idle", 2.0f, true, RigMotion::Idle);
        const int walk = c->AddState(0, "Walk", 0.9f, true, RigMotion::Locomotion);
        c->SetStateSpeed(0, walk, 1.0f, "Movement Multiplier");
        // The two transitions test the same flag in opposite senses, so the state follows
        // "Walking" both ways.
        c->AddTransition(0, "Idle", "Walk", {C::If("Walking")}, 0.12f);
        c->AddTransition(0, "Walk", "Idle", {C::IfNot("Walking")}, 0.18f);
        return c;
    }();
    return controller;
}

}  // namespace

GameObject* BuildFigure(const char* name, Vector3 position, float yaw) {
    GameObject* root = Root(name, position, yaw);
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(WalkerController());
    auto* rig = root->AddComponent<ProceduralRig>();
    // The colours are set before Build, the call that makes the body.
    rig->shirtColor = Hex(0xFF8A5B);
    rig->pantsColor = Hex(0x3B4A7A);
    rig->hairColor = Hex(0x4A3020);
    rig->Build(RigKind::Person);
    auto* capsule = root->AddComponent<CharacterController>();
    capsule->radius = 0.35f;
    capsule->height = 1.8f;
    // Half of the 1.8 height, which puts the capsule's foot at the root's origin. Position is
    // therefore a point on the ground; change the height and the centre together.
    capsule->center = {0, 0.9f, 0};
    root->AddComponent<LabWalker>()->SetEnabled(false);
    return root;
}

// The origin is in the middle of the cabin and not on the ground, so the position given should be
// kHelicopterRestHeight above the surface it stands on.
GameObject* BuildHelicopter(const char* name, Vector3 position, float yaw) {
    GameObject* root = Root(name, position, yaw);
    Transform* t = root->transform();
    const auto body = Paint("Helicopter Body", 0xE8524A);
    const auto trim = Paint("Helicopter Trim", 0xFFFFFF);
    const auto glass = Paint("Helicopter Glass", 0x9FD6F5, 0.8f);
    const auto metal = Paint("Helicopter Metal", 0x3A3F47);

    // A round cabin with a glass nose, a slim tail boom with a fin, skids underneath.
    Part(t, P::Sphere, {0, 0.1f, 0.2f}, {2.0f, 1.75f, 3.1f}, body);
    Part(t, P::Sphere, {0, 0.32f, 1.15f}, {1.6f, 1.25f, 1.55f}, glass);
    Part(t, P::Cube, {0, -0.05f, 0.2f}, {2.02f, 0.18f, 1.6f}, trim);  // a white band round the cabin
    // Turned by 90 degrees to lie along z. It is 4.2 long round z -2.8, so it runs from -0.7,
    // inside the cabin, to -4.9, where the tail rotor sits.
    Part(t, P::Cylinder, {0, 0.38f, -2.8f}, {0.38f, 2.1f, 0.38f}, body, {90, 0, 0});
    Part(t, P::Cube, {0, 0.95f, -4.75f}, {0.12f, 1.3f, 0.8f}, body, {-20, 0, 0});
    Part(t, P::Cube, {0, 0.38f, -4.6f}, {1.4f, 0.08f, 0.45f}, trim);
    for (float x : {-0.85f, 0.85f}) {
        Part(t, P::Cylinder, {x, -0.98f, 0.2f}, {0.14f, 1.9f, 0.14f}, metal, {90, 0, 0});
        // The sign of x mirrors both the place and the tilt: for 0.85 the strut stands at 0.7225
        // and leans 15.3 degrees, its foot outwards towards the skid.
        for (float z : {-0.55f, 0.95f}) Part(t, P::Cube, {x * 0.85f, -0.72f, z}, {0.1f, 0.55f, 0.1f}, metal, {0, 0, x * 18.0f});
    }
    Part(t, P::Cylinder, {0, 1.05f, 0.2f}, {0.2f, 0.22f, 0.2f}, metal);

    // Two crossed bars, each centred on the pivot, make four blades that turn about the upright
    // axis.
    Transform* mainRotor = Pivot(t, "Main Rotor", {0, 1.32f, 0.2f});
    Part(mainRotor, P::Cylinder, {}, {0.5f, 0.07f, 0.5f}, metal);
    Part(mainRotor, P::Cube, {}, {9.0f, 0.06f, 0.34f}, metal);
    Part(mainRotor, P::Cube, {}, {0.34f, 0.06f, 9.0f}, metal);
    // These blades are thin along x and lie in the upright plane along the boom, so they turn
    // about the sideways axis.
    Transform* tailRotor = Pivot(t, "Tail Rotor", {0.2f, 0.95f, -4.9f});
    Part(tailRotor, P::Cube, {}, {0.05f, 1.5f, 0.16f}, metal);
    Part(tailRotor, P::Cube, {}, {0.05f, 0.16f, 1.5f}, metal);

    auto* collider = root->AddComponent<BoxCollider>();
    // Centred on y 0 and twice the rest height tall, so the underside is exactly
    // kHelicopterRestHeight below the origin. Along z it runs from -5.2 to 1.8, cabin and tail;
    // the 9-wide main rotor reaches well outside its 2.2 width.
    collider->size = {2.2f, 2.0f * kHelicopterRestHeight, 7.0f};
    collider->center = {0, 0, -1.7f};
    auto* rb = root->AddComponent<Rigidbody>();
    rb->mass = 1200.0f;
    rb->angularDrag = 1.0f;
    root->AddComponent<HelicopterControl>()->SetEnabled(false);
    auto* rotor = root->AddComponent<HelicopterRotor>();
    // The pivots are handed over, not the blades, so the hub and both bars turn as one.
    rotor->mainRotor = mainRotor->gameObject();
    rotor->tailRotor = tailRotor->gameObject();
    rotor->SetEnabled(false);
    auto* sound = root->AddComponent<AudioSource>();
    sound->clip = SoundBank::Get("rotor");
    sound->loop = true;
    // SwitchHelicopter starts and stops the sound; playing on awake would have it running while
    // the player is still on foot.
    sound->playOnAwake = false;
    sound->volume = 0.6f;
    return root;
}

// The origin lies on the fuselage's centre line, so the position given should be
// kAeroplaneRestHeight above the runway.
GameObject* BuildAeroplane(const char* name, Vector3 position, float yaw) {
    GameObject* root = Root(name, position, yaw);
    Transform* t = root->transform();
    const auto white = Paint("Aeroplane White", 0xF5F7FA);
    const auto blue = Paint("Aeroplane Blue", 0x3D7DDB);
    const auto red = Paint("Aeroplane Red", 0xE8524A);
    const auto glass = Paint("Aeroplane Glass", 0x9FD6F5, 0.8f);
    const auto dark = Paint("Aeroplane Tyres", 0x2E3138);

    // A high-nosed light aeroplane: a long fuselage, straight wings, a tail with fin and
    // tailplane, a propeller on a blue cowling.
    Part(t, P::Capsule, {0, 0, 0}, {1.3f, 3.2f, 1.3f}, white, {90, 0, 0});
    for (float x : {-0.66f, 0.66f}) Part(t, P::Cube, {x, -0.05f, 0.3f}, {0.04f, 0.22f, 5.2f}, blue);
    Part(t, P::Cylinder, {0, 0, 3.05f}, {1.1f, 0.35f, 1.1f}, blue, {90, 0, 0});
    Part(t, P::Sphere, {0, 0, 3.55f}, {0.5f, 0.5f, 0.6f}, red);
    Part(t, P::Sphere, {0, 0.52f, 0.9f}, {0.95f, 0.75f, 1.9f}, glass);
    Part(t, P::Cube, {0, -0.15f, 0.6f}, {10.4f, 0.16f, 1.7f}, white);
    // The tips end at 5.5 on either side, which is where the collider's width of 11 comes from.
    for (float x : {-5.2f, 5.2f}) Part(t, P::Cube, {x, -0.15f, 0.6f}, {0.6f, 0.18f, 1.72f}, red);
    Part(t, P::Cube, {0, 0.1f, -3.2f}, {3.8f, 0.12f, 0.9f}, white);
    Part(t, P::Cube, {0, 0.85f, -3.25f}, {0.12f, 1.5f, 1.1f}, blue);

    // The blade is centred on the pivot and thin along z, so it spins about the aeroplane's long
    // axis.
    Transform* propeller = Pivot(t, "Propeller", {0, 0, 3.78f});
    Part(propeller, P::Cube, {}, {0.22f, 2.6f, 0.06f}, dark);
    // Makes a panel whose front edge sits on its hinge: one 0.45 deep is shifted back by 0.225. It
    // returns the pivot, so turning that object swings the panel like a flap.
    auto surface = [&](const char* n, Vector3 hinge, Vector3 size, const MaterialPtr& m) {
        Transform* p = Pivot(t, n, hinge);
        Part(p, P::Cube, {0, 0, -size.z * 0.5f}, size, m);
        return p->gameObject();
    };
    // The hinges lie on the rear edges of the fixed parts: the wing ends at 0.6 - 0.85 = -0.25,
    // the tailplane at -3.65 and the fin at -3.8. Move or resize one of those and its hinge has to
    // follow.
    GameObject* leftAileron = surface("Left Aileron", {-3.6f, -0.15f, -0.25f}, {2.8f, 0.08f, 0.45f}, blue);
    GameObject* rightAileron = surface("Right Aileron", {3.6f, -0.15f, -0.25f}, {2.8f, 0.08f, 0.45f}, blue);
    GameObject* elevator = surface("Elevator", {0, 0.1f, -3.65f}, {3.6f, 0.08f, 0.45f}, blue);
    GameObject* rudder = surface("Rudder", {0, 0.85f, -3.8f}, {0.1f, 1.4f, 0.45f}, red);

    // Gear: a nose leg and two main legs, each a strut and a wheel, swinging forward to stow.
    auto* gear = root->AddComponent<AircraftLandingGear>();
    // The points where the legs join the body. They run in the same order as legNames, and the
    // gear component receives them in that order.
    const Vector3 legs[] = {{0, -0.5f, 2.2f}, {-1.3f, -0.5f, 0.2f}, {1.3f, -0.5f, 0.2f}};
    const char* legNames[] = {"Nose Gear", "Left Gear", "Right Gear"};
    for (int i = 0; i < 3; ++i) {
        Transform* leg = Pivot(t, legNames[i], legs[i]);
        // The strut is 0.9 long and centred at -0.45, so its top is at the pivot and its foot at
        // the wheel's axle.
        Part(leg, P::Cube, {0, -0.45f, 0}, {0.12f, 0.9f, 0.12f}, dark);
        Part(leg, P::Cylinder, {0, -0.9f, 0}, {0.55f, 0.12f, 0.55f}, dark, {0, 0, 90});
        // The white hub is slightly wider than the tyre, 0.14 against 0.12, so it shows on both
        // sides.
        Part(leg, P::Cylinder, {0, -0.9f, 0}, {0.3f, 0.14f, 0.3f}, white, {0, 0, 90});
        gear->legs.push_back(leg->gameObject());
    }
    gear->SetEnabled(false);

    auto* collider = root->AddComponent<BoxCollider>();
    // Size and centre together put the top at 0.65 and the bottom at exactly
    // -kAeroplaneRestHeight, whatever that constant is. With a rest height of 1.5, for example,
    // the box is 2.15 tall round -0.425, from -1.925... to 0.65 only if both lines change
    // together.
    collider->size = {11.0f, kAeroplaneRestHeight + 0.65f, 7.8f};
    collider->center = {0, (0.65f - kAeroplaneRestHeight) * 0.5f, -0.05f};
    auto* rb = root->AddComponent<Rigidbody>();
    rb->mass = 900.0f;
    rb->angularDrag = 0.5f;
    rb->isKinematic = true;  // parked until someone flies it
    auto* flight = root->AddComponent<AircraftController>();
    // The same constant as the underside of the collider, so the flight code and the physics agree
    // on where the ground is. This component isn't disabled here, unlike the player's controls.
    flight->wheelHeight = kAeroplaneRestHeight;
    root->AddComponent<AircraftUserControl>()->SetEnabled(false);
    auto* surfaces = root->AddComponent<AircraftSurfaceAnimator>();
    using K = AircraftSurfaceAnimator::Kind;
    surfaces->AddSurface(leftAileron, K::LeftAileron, 20.0f);
    surfaces->AddSurface(rightAileron, K::RightAileron, 20.0f);
    surfaces->AddSurface(elevator, K::Elevator, 25.0f);
    surfaces->AddSurface(rudder, K::Rudder, 25.0f);
    // The propeller goes through the same component as the hinged panels, told apart by its kind.
    surfaces->AddSurface(propeller->gameObject(), K::Propeller, 2400.0f);
    surfaces->SetEnabled(false);
    root->AddComponent<AircraftAudio>()->SetEnabled(false);
    return root;
}

GameObject* BuildBeacon(const char* name, Vector3 position) {
    GameObject* root = Root(name, position, 0.0f);
    Transform* t = root->transform();
    const auto red = Paint("Beacon Red", 0xE8524A);
    const auto white = Paint("Beacon White", 0xFFFFFF);
    auto lamp = Paint("Beacon Lamp", 0xFFE066);
    // Unlit, so the lamp keeps its full colour whatever the light and looks as if it glows.
    lamp->lit = false;
    // A tapering mast in red and white bands with a glowing lamp on top, on a concrete pad.
    Part(t, P::Cube, {0, 0.25f, 0}, {8, 0.5f, 8}, Paint("Beacon Pad", 0xC9CDD3));
    constexpr int kBands = 8;
    for (int i = 0; i < kBands; ++i) {
        // Each band is 0.18 narrower than the one below: 2.2 at the bottom, 0.94 for the eighth.
        // More than 13 bands would take the value below zero.
        const float radius = 2.2f - 0.18f * static_cast<float>(i);
        // The centre is the pad's 0.5, plus half a band, plus 5 for each band below. The first
        // spans 0.5 to 5.5 and the eighth 35.5 to 40.5, with no gaps.
        Part(t, P::Cylinder, {0, 0.5f + 2.5f + 5.0f * static_cast<float>(i), 0}, {radius, 2.5f, radius},
             i % 2 == 0 ? red : white);
    }
    // The centre comes to 41.1, so the lamp's underside at 40.3 sinks slightly into the mast's top
    // at 40.5.
    Part(t, P::Sphere, {0, 0.5f + 5.0f * kBands + 0.6f, 0}, {1.6f, 1.6f, 1.6f}, lamp);
    auto* collider = root->AddComponent<BoxCollider>();
    // Reaches from the ground to the mast's top at 40.5. These are fixed numbers that don't follow
    // kBands, so change them along with it. There is no Rigidbody, as the beacon never moves.
    collider->size = {2.4f, 40.5f, 2.4f};
    collider->center = {0, 20.25f, 0};
    return root;
}

}  // namespace content::kitslab
