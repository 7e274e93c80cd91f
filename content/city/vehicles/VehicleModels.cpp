/*
 * Builds the city's vehicles out of primitive shapes and registers a builder for each under a
 * template name. A car starts as a row of the design table, which pairs the numbers for its
 * running gear with a function that draws its body. The rig is built first, then the body on one
 * renderer, then wheels on the rig's pivots, and player, traffic and police cars differ only in
 * what is added around that. The drone and the saucer skip the table and the rig. Row order
 * matters throughout, because ids, traffic names and the police car pick designs by index.
 */
#include "content/city/vehicles/VehicleModels.h"

#include <algorithm>
#include <map>

#include "city/garage/Garage.h"
#include "content/city/driving/DrivingContent.h"
#include "content/city/vehicles/VehicleLook.h"
#include "platform/core/Log.h"
#include "platform/kits/vehicles/AIVehicle.h"
#include "platform/kits/vehicles/CarRig.h"
#include "platform/kits/vehicles/FlashingLights.h"
#include "platform/kits/vehicles/SelfDestruct.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace content::vehicles {

namespace {

using namespace engine;
using P = PrimitiveType;

// These values index the material list in SharedParts(), so the two must keep the same order. The
// drone, the saucer, the wheels and the police lamps bring their own short lists and use plain
// slot numbers instead.
enum Slot { kTrim = 0, kPaint = 1, kGlass = 2, kHead = 3, kTail = 4, kSign = 5 };

// The materials every car shares; only the paint is its own.
const std::vector<MaterialPtr>& SharedParts() {
    // The null holds the place of slot 1, so the later materials land on their own numbers. Body()
    // fills that place in its copy of the list.
    static const std::vector<MaterialPtr> parts = {
        Mat("Car Trim", 0x2E3138), nullptr, Mat("Car Glass", 0x8FB8D8), Mat("Car Headlight", 0xFFF6D6, false),
        Mat("Car Taillight", 0xFF3A3A, false), Mat("Car Sign", 0xFFF2A8, false)};
    return parts;
}

// Creating one of these creates both materials, so cars go through Wheels(), which keeps a single
// instance for all tyres and is first built when a wheel is.
struct WheelLook {
    MaterialPtr tyre = Mat("Tyre", 0x24262B);
    MaterialPtr rim = Mat("Rim", 0xD8DCE2);
};
const WheelLook& Wheels() {
    static const WheelLook look;
    return look;
}

// A body of parts on the car's "Body" object, painted `paint`.
Model Body(GameObject& root, unsigned paint, bool playersCar) {
    // The object's name is relied on later: BuildPolice() finds "Body" under the root to add its
    // extra parts to the same renderer.
    GameObject* body = GameObject::Create("Body", root.transform());
    if (playersCar) body->SetTag("Car1");
    auto* r = body->AddComponent<MeshRenderer>();
    // This is a copy of the list, not a reference. Trim, glass and lamps stay shared between cars
    // through their pointers, while the new paint below goes into this car's list alone, so two
    // cars of one model still have separate paint materials.
    std::vector<MaterialPtr> slots = SharedParts();
    slots[kPaint] = Mat(kBodyPaint, paint);
    r->SetSharedMaterials(slots);
    // The player's cars wear the paint chosen in the garage.
    if (playersCar) {
        auto* paintShop = body->AddComponent<Garage>();
        // The list follows the order of PaintNames(), so a position in `paints` means the same
        // colour on each player's car.
        for (const std::string& name : PaintNames()) paintShop->paints.push_back(Paint(name));
    }
    return Model{r};
}

// Tyres on the rig's wheel pivots: a dark tyre, a bright rim and a spoke, so the spin shows.
void AddWheels(GameObject& root, const CarRigSetup& rig, float width) {
    // The pivots are looked up by name under the root, so BuildCarRig() must have run before this.
    // A name that is not found is skipped, leaving that wheel without a tyre but the rest of the
    // car intact.
    for (const char* name : {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"}) {
        Transform* pivot = root.transform()->Find(name);
        if (!pivot) continue;
        GameObject* tyre = GameObject::Create("Tyre", pivot);
        auto* r = tyre->AddComponent<MeshRenderer>();
        r->SetSharedMaterials({Wheels().tyre, Wheels().rim});
        const Model m{r};
        const float d = 2.0f * rig.wheelRadius;
        m.Roll({0, 0, 0}, d, width, 0);
        // Each layer is a little wider than the one beneath, so it shows on both faces instead of
        // sharing a surface with it. For the hatchback, radius 0.32 gives a tyre 0.64 across and
        // 0.22 wide, a rim 0.384 across and 0.24 wide, and a spoke 0.448 long and 0.26 wide.
        m.Roll({0, 0, 0}, d * 0.6f, width + 0.02f, 1);
        m.Box({0, 0, 0}, {width + 0.04f, d * 0.7f, 0.1f}, 0);
    }
}

// Lamps front and back, at the ends of a body of this length and width.
void Lamps(const Model& m, float halfLength, float halfWidth, float y, float frontZ = 0.0f) {
    // Positions are measured inwards from the body's sides and just past its ends. With half
    // length 1.85 and half width 0.85, the headlights sit at x = ±0.57, z = 1.86. `frontZ` moves
    // only the headlights, for noses that do not end flush with the body box.
    for (float side : {-1.0f, 1.0f}) {
        m.Box({side * (halfWidth - 0.28f), y, halfLength + frontZ + 0.01f}, {0.34f, 0.14f, 0.06f}, kHead);
        m.Box({side * (halfWidth - 0.22f), y, -halfLength - 0.01f}, {0.26f, 0.16f, 0.06f}, kTail);
    }
}

// Takes half the length but the full width, unlike Lamps(), which takes half of both. Each bar is
// 0.14 deep and centred 0.05 past the end, so it sinks 0.02 into the body and sticks out 0.12.
void Bumpers(const Model& m, float halfLength, float width, float y) {
    m.Box({0, y, halfLength + 0.05f}, {width + 0.02f, 0.2f, 0.14f}, kTrim);
    m.Box({0, y, -halfLength - 0.05f}, {width + 0.02f, 0.2f, 0.14f}, kTrim);
}

// Small, short and tall: a rounded cabin over most of its length and an upright hatch.
void Hatchback(const Model& m) {
    m.Box({0, 0.62f, 0}, {1.7f, 0.6f, 3.7f}, kPaint);
    m.Part(P::Capsule, {0, 0.62f, 0}, {0.6f, 1.85f, 0.6f}, kPaint, {90, 0, 0});  // rounded ends
    m.Box({0, 1.22f, -0.3f}, {1.52f, 0.62f, 2.3f}, kPaint);
    m.Part(P::Sphere, {0, 1.5f, -0.3f}, {1.5f, 0.2f, 2.3f}, kPaint);
    // A negative turn about x leans the top of the pane towards the rear, as a windscreen needs; a
    // rear window that slopes the other way takes a positive angle, as on the saloon.
    m.Box({0, 1.2f, 0.92f}, {1.42f, 0.52f, 0.06f}, kGlass, {-28, 0, 0});
    m.Box({0, 1.24f, -1.46f}, {1.38f, 0.46f, 0.05f}, kGlass);
    // The cabin is 1.52 wide, so its side is at 0.76. A pane 0.04 thick centred at 0.77 reaches
    // 0.79 and shows in front of the paint; the other models set their side glass proud in the
    // same way.
    for (float side : {-1.0f, 1.0f}) m.Box({side * 0.77f, 1.25f, -0.3f}, {0.04f, 0.44f, 2.05f}, kGlass);
    Bumpers(m, 1.85f, 1.7f, 0.42f);
    Lamps(m, 1.85f, 0.85f, 0.75f);
}

// Three boxes: bonnet, cabin, boot.
void Saloon(const Model& m) {
    // The taxi and the police car are drawn on top of this shape, with offsets that fit these
    // boxes: the side at 0.9 and the roof at 1.48. Changing the sizes here means moving their
    // signs, bands and light bar too.
    m.Box({0, 0.64f, 0}, {1.8f, 0.62f, 4.6f}, kPaint);
    m.Box({0, 1.2f, -0.2f}, {1.62f, 0.56f, 2.2f}, kPaint);
    m.Box({0, 1.18f, 1.03f}, {1.5f, 0.5f, 0.06f}, kGlass, {-40, 0, 0});
    m.Box({0, 1.18f, -1.42f}, {1.5f, 0.48f, 0.06f}, kGlass, {35, 0, 0});
    for (float side : {-1.0f, 1.0f}) m.Box({side * 0.82f, 1.22f, -0.2f}, {0.04f, 0.4f, 1.95f}, kGlass);
    m.Box({0, 0.96f, -1.9f}, {1.7f, 0.04f, 0.7f}, kTrim);  // boot lid line
    Bumpers(m, 2.3f, 1.8f, 0.44f);
    Lamps(m, 2.3f, 0.9f, 0.78f);
}

// A tall cab in front of an open bed with low walls and a roll bar.
void Pickup(const Model& m) {
    m.Box({0, 0.86f, 0}, {1.95f, 0.72f, 5.2f}, kPaint);
    m.Box({0, 1.62f, 0.75f}, {1.86f, 0.82f, 1.9f}, kPaint);
    m.Box({0, 1.65f, 1.72f}, {1.7f, 0.62f, 0.06f}, kGlass, {-15, 0, 0});
    m.Box({0, 1.7f, -0.22f}, {1.6f, 0.45f, 0.05f}, kGlass);
    for (float side : {-1.0f, 1.0f}) {
        m.Box({side * 0.94f, 1.68f, 0.8f}, {0.04f, 0.5f, 1.5f}, kGlass);
        m.Box({side * 0.92f, 1.42f, -1.4f}, {0.1f, 0.42f, 2.4f}, kPaint);  // bed walls
        m.Part(P::Cylinder, {side * 0.8f, 1.85f, -0.45f}, {0.08f, 0.4f, 0.08f}, kTrim);
    }
    m.Box({0, 1.42f, -2.56f}, {1.94f, 0.42f, 0.1f}, kPaint);  // tailgate
    // The lower body is a solid box whose top is at 1.22, so the bed is not hollow: this thin trim
    // sheet covers that top, and the walls and tailgate stand around it.
    m.Box({0, 1.23f, -1.4f}, {1.74f, 0.04f, 2.4f}, kTrim);   // bed floor
    // The cylinder primitive is 2 units tall, so a y scale of 0.82 makes a bar 1.64 long. It lies
    // at 2.25, exactly where the posts end (1.85 + 0.4).
    m.Part(P::Cylinder, {0, 2.25f, -0.45f}, {0.08f, 0.82f, 0.08f}, kTrim, {0, 0, 90});
    Bumpers(m, 2.6f, 1.95f, 0.58f);
    Lamps(m, 2.6f, 0.98f, 1.0f);
}

// Low and wide: a long nose, a glass bubble, a wing at the back.
void SportsCar(const Model& m) {
    m.Box({0, 0.44f, 0}, {1.95f, 0.46f, 4.4f}, kPaint);
    m.Box({0, 0.52f, 1.55f}, {1.9f, 0.22f, 1.2f}, kPaint, {5, 0, 0});
    m.Part(P::Sphere, {0, 0.72f, -0.35f}, {1.45f, 0.62f, 2.2f}, kGlass);
    // The painted roof is a smaller ellipsoid inside the glass one, set higher and further back.
    // Its top is at 1.04 against 1.03 for the glass, so it breaks through only around the crown
    // and leaves glass showing at the front and sides.
    m.Part(P::Sphere, {0, 0.76f, -0.6f}, {1.32f, 0.56f, 1.5f}, kPaint);
    for (float side : {-1.0f, 1.0f}) {
        m.Box({side * 0.98f, 0.46f, -0.3f}, {0.04f, 0.16f, 0.8f}, kTrim);  // intakes
        m.Box({side * 0.55f, 0.88f, -2.0f}, {0.06f, 0.3f, 0.1f}, kTrim);   // wing posts
    }
    m.Box({0, 1.05f, -2.05f}, {1.8f, 0.05f, 0.36f}, kTrim);
    m.Box({0, 0.52f, -2.21f}, {1.7f, 0.1f, 0.04f}, kTail);
    Bumpers(m, 2.2f, 1.95f, 0.28f);
    Lamps(m, 2.2f, 0.98f, 0.55f, -0.02f);
}

// A tall box with a short nose and a sliding door.
void Van(const Model& m) {
    m.Box({0, 1.2f, -0.35f}, {2.0f, 1.8f, 4.2f}, kPaint);
    // The nose overlaps the main box, which ends at z = 1.75, and runs on to 2.45. Together they
    // span -2.45 to 2.45, the 4.9 length given in the design table and the half length passed to
    // the bumpers and lamps.
    m.Box({0, 0.8f, 2.05f}, {1.96f, 0.92f, 0.8f}, kPaint);
    m.Box({0, 1.6f, 1.82f}, {1.84f, 0.78f, 0.06f}, kGlass, {-35, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
        m.Box({side * 1.01f, 1.6f, 1.1f}, {0.04f, 0.6f, 0.9f}, kGlass);
        m.Box({side * 1.01f, 1.2f, -0.2f}, {0.03f, 1.4f, 0.04f}, kTrim);  // door seams
        m.Box({side * 1.01f, 1.2f, -1.3f}, {0.03f, 1.4f, 0.04f}, kTrim);
    }
    m.Box({0, 2.16f, -0.5f}, {1.7f, 0.08f, 3.0f}, kTrim);  // roof rack
    Bumpers(m, 2.45f, 2.0f, 0.44f);
    Lamps(m, 2.45f, 1.0f, 0.9f);
}

// The saloon with a roof sign and a chequered band.
void Taxi(const Model& m) {
    Saloon(m);
    m.Box({0, 1.6f, -0.2f}, {0.8f, 0.24f, 0.34f}, kSign);
    m.Box({0, 1.49f, -0.2f}, {0.9f, 0.04f, 0.4f}, kTrim);
    // Ten dark blocks 0.2 long at a spacing of 0.4, from z = -1.8 to 1.8, leave equal gaps of
    // yellow paint between them. That makes the chequer without a second colour.
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 10; ++i) m.Box({side * 0.905f, 0.78f, -1.8f + 0.4f * static_cast<float>(i)}, {0.02f, 0.12f, 0.2f}, kTrim);
}

// Boxy and high, open-topped with a roll cage, flared arches and a spare wheel on the back.
void Jeep(const Model& m) {
    m.Box({0, 0.98f, 0}, {1.9f, 0.76f, 4.1f}, kPaint);
    m.Box({0, 1.42f, 1.25f}, {1.8f, 0.14f, 1.5f}, kPaint);  // bonnet
    m.Box({0, 1.75f, 0.5f}, {1.8f, 0.55f, 0.06f}, kGlass);
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {-0.3f, -1.7f}) m.Part(P::Cylinder, {side * 0.85f, 1.78f, z}, {0.08f, 0.42f, 0.08f}, kTrim);
        // The rail is 1.4 long and centred at z = -1.0, so it runs from -1.7 to -0.3 and joins the
        // tops of the two posts on its side. The crossbars below close the cage at those same two
        // z values.
        m.Part(P::Cylinder, {side * 0.85f, 2.2f, -1.0f}, {0.08f, 0.7f, 0.08f}, kTrim, {90, 0, 0});
        // The arches are centred at ±1.25, half the jeep's 2.5 wheelbase in the design table, so
        // the two numbers have to change together.
        for (float z : {1.25f, -1.25f}) m.Box({side * 0.98f, 1.3f, z}, {0.22f, 0.12f, 1.15f}, kTrim);  // arches
    }
    m.Part(P::Cylinder, {0, 2.2f, -0.3f}, {0.08f, 0.85f, 0.08f}, kTrim, {0, 0, 90});
    m.Part(P::Cylinder, {0, 2.2f, -1.7f}, {0.08f, 0.85f, 0.08f}, kTrim, {0, 0, 90});
    m.Part(P::Cylinder, {0, 1.15f, -2.2f}, {0.82f, 0.12f, 0.82f}, kTrim, {90, 0, 0});  // spare wheel
    m.Box({0, 0.8f, 2.15f}, {1.5f, 0.5f, 0.08f}, kTrim);  // bull bar
    Lamps(m, 2.05f, 0.95f, 1.12f, 0.02f);
}

// Long and tall, with a band of windows, a door and a destination sign.
void Bus(const Model& m) {
    m.Box({0, 1.68f, 0}, {2.5f, 2.62f, 10.5f}, kPaint);
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 6; ++i) m.Box({side * 1.26f, 2.2f, -4.1f + 1.45f * static_cast<float>(i)}, {0.04f, 0.9f, 1.25f}, kGlass);
    // The door has no mirrored twin: it is placed on the +x side only, ahead of the row of
    // windows.
    m.Box({1.26f, 1.45f, 4.2f}, {0.05f, 2.0f, 1.0f}, kGlass);  // the door, kerb side
    m.Box({0, 2.05f, 5.26f}, {2.3f, 1.2f, 0.05f}, kGlass);
    m.Box({0, 2.82f, 5.26f}, {1.7f, 0.32f, 0.05f}, kSign);
    m.Box({0, 3.08f, -1.0f}, {1.6f, 0.3f, 2.4f}, kTrim);  // roof unit
    m.Box({0, 0.7f, 0}, {2.52f, 0.12f, 10.52f}, kTrim);   // skirt line
    Bumpers(m, 5.25f, 2.5f, 0.55f);
    Lamps(m, 5.25f, 1.25f, 0.95f);
}

// One row of the design table. The rig and the shape are separate descriptions of the same car,
// and nothing checks that they agree, so a new body size has to be entered in both.
struct Design {
    const char* name;
    CarRigSetup rig;
    float wheelWidth;
    unsigned paint;
    void (*shape)(const Model&);
};

// Lets a table row be written on one line. The arguments are positional and several neighbours are
// plain floats, so swapping track and wheelbase, for example, would still compile. Fields of
// CarRigSetup not set here keep their defaults.
CarRigSetup Rig(float mass, Vector3 size, float bottom, float radius, float track, float wheelbase,
               CarController::Drive drive, float maxSpeed, float pull) {
    CarRigSetup s;
    s.mass = mass;
    s.bodySize = size;
    s.bodyBottom = bottom;
    s.wheelRadius = radius;
    s.track = track;
    s.wheelbase = wheelbase;
    s.drive = drive;
    s.maxSpeed = maxSpeed;
    s.pull = pull;
    return s;
}

using D = CarController::Drive;
// The index is the car's id and its traffic number. The saloon must stay at index 1, where
// BuildPolice() takes it, and the bus must stay last, because the traffic loops stop one short of
// kCarCount to leave it out. A new model needs a larger kCarCount as well as a row.
const Design kDesigns[kCarCount] = {
    {"Hatchback", Rig(1000, {1.7f, 1.45f, 3.7f}, 0.3f, 0.32f, 1.46f, 2.4f, D::Front, 30, 7.0f), 0.22f, 0x7ED957, Hatchback},
    {"Saloon", Rig(1300, {1.8f, 1.35f, 4.6f}, 0.32f, 0.34f, 1.56f, 2.75f, D::Rear, 36, 7.5f), 0.24f, 0x3F7FE0, Saloon},
    {"Pickup", Rig(1700, {1.95f, 1.6f, 5.2f}, 0.5f, 0.42f, 1.66f, 3.2f, D::All, 31, 7.0f), 0.3f, 0xE04848, Pickup},
    {"Sports Car", Rig(1200, {1.95f, 0.95f, 4.4f}, 0.2f, 0.34f, 1.66f, 2.6f, D::Rear, 45, 9.5f), 0.28f, 0xFF8A1F, SportsCar},
    {"Van", Rig(1800, {2.0f, 1.95f, 4.9f}, 0.3f, 0.36f, 1.7f, 3.1f, D::Front, 28, 6.0f), 0.26f, 0xF4F4F0, Van},
    {"Taxi", Rig(1300, {1.8f, 1.35f, 4.6f}, 0.32f, 0.34f, 1.56f, 2.75f, D::Rear, 36, 7.5f), 0.24f, 0xFFCF2E, Taxi},
    {"Jeep", Rig(1600, {1.9f, 1.5f, 4.1f}, 0.6f, 0.44f, 1.62f, 2.5f, D::All, 32, 7.5f), 0.34f, 0x8C9A5B, Jeep},
    {"Bus", Rig(8000, {2.5f, 2.6f, 10.5f}, 0.38f, 0.5f, 2.1f, 6.2f, D::Rear, 22, 4.0f), 0.34f, 0x2BB3A3, Bus},
};

// A whole car: the running gear, its body and wheels; a self-destruct for when it is left alone.
void BuildCar(GameObject& root, const Design& d, bool playersCar, unsigned paint) {
    // The rig has to come first, since AddWheels() hangs the tyres on pivots found under the root.
    BuildCarRig(root, d.rig);
    d.shape(Body(root, paint, playersCar));
    AddWheels(root, d.rig, d.wheelWidth);
    root.AddComponent<SelfDestruct>()->lifetime = 60.0f;
    if (playersCar) driving::AddCrashParts(root);
}

// The police car: the saloon in white with dark doors, a light bar whose red and blue lamps take
// turns (the part named "migalkeq", dark until a chase starts) and a sensor round it.
void BuildPolice(GameObject& root) {
    BuildCar(root, kDesigns[1], false, 0xF7F7F7);
    // BuildCar() has already made the body, so the doors and the bar's base are added to its
    // renderer and use its slots. Passing false above leaves out the "Car1" tag, the garage and
    // the crash parts.
    const Model m{root.transform()->Find("Body")->gameObject()->GetComponent<MeshRenderer>()};
    for (float side : {-1.0f, 1.0f}) m.Box({side * 0.905f, 0.72f, -0.1f}, {0.02f, 0.36f, 2.2f}, kTrim);
    m.Box({0, 1.52f, -0.15f}, {1.3f, 0.1f, 0.36f}, kTrim);
    GameObject* bar = GameObject::Create(kLightBar, root.transform());
    auto* flasher = bar->AddComponent<FlashingLights>();
    const std::pair<const char*, unsigned> lamps[] = {{"Red Lamp", 0xFF2A2A}, {"Blue Lamp", 0x2A6BFF}};
    for (int i = 0; i < 2; ++i) {
        GameObject* lamp = GameObject::Create(lamps[i].first, bar->transform());
        // The base on the roof ends at 1.57 and the lamps, 0.14 high and centred at 1.64, stand
        // right on it. At x = ±0.33 and 0.56 wide they leave a gap of 0.1 in the middle.
        lamp->transform()->SetLocalPosition({i == 0 ? -0.33f : 0.33f, 1.64f, -0.15f});
        auto* r = lamp->AddComponent<MeshRenderer>();
        r->SetSharedMaterials({Mat(lamps[i].first, lamps[i].second, false)});
        Model{r}.Box({0, 0, 0}, {0.56f, 0.14f, 0.3f}, 0);
        auto* light = lamp->AddComponent<Light>();
        light->type = LightType::Point;
        light->color = Hex(lamps[i].second);
        light->intensity = 2.5f;
        light->range = 9.0f;
        // Each group is a whole lamp object, holding both the glowing box and its point light, so
        // the two belong to one group. Red is added first, then blue.
        flasher->groups.push_back(lamp);
    }
    // Switching off the parent hides both lamps at once. The sensor is a child of the root, not of
    // the bar, so it stays active while the lights are dark.
    bar->SetActive(false);
    GameObject* sensor = GameObject::Create("Police Sensor", root.transform());
    auto* sphere = sensor->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 8.0f;
    sphere->center = {0, 1.0f, 0};
    driving::AddPoliceChase(root);
}

// A camera drone big enough to ride: a body, four arms with motors and rotors, skids and a camera
// under the nose; about three metres across.
void BuildDrone(GameObject& root) {
    GameObject* model = GameObject::Create("Model", root.transform());
    // Only the child is scaled, so the part sizes below are 1.8 times larger in the scene, while
    // the collider on the root is given in unscaled units.
    model->transform()->SetLocalScale(Vector3(1.8f));
    auto* r = model->AddComponent<MeshRenderer>();
    r->SetSharedMaterials({Mat("Drone Frame", 0x3A3F4A), Mat("Drone Shell", 0xF2F4F7), Mat("Drone Rotor", 0x9FB4C8),
                           Mat("Drone Lamp", 0x4CFF7A, false)});
    const Model m{r};
    m.Part(P::Sphere, {0, 0.62f, 0}, {0.8f, 0.34f, 1.0f}, 1);
    for (float a : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // The angle is measured from +z towards +x, which matches a yaw of `a`, so each arm's long
        // z side points at its own motor. At 45 degrees the motor is at x = z = 0.53, and the arm
        // is centred halfway there.
        const float x = 0.75f * std::sin(a * Mathf::Deg2Rad), z = 0.75f * std::cos(a * Mathf::Deg2Rad);
        m.Box({x * 0.5f, 0.62f, z * 0.5f}, {0.1f, 0.07f, 1.06f}, 0, {0, a, 0});
        m.Part(P::Cylinder, {x, 0.68f, z}, {0.16f, 0.08f, 0.16f}, 0);
        m.Part(P::Cylinder, {x, 0.78f, z}, {0.85f, 0.01f, 0.85f}, 2);
        m.Part(P::Sphere, {x, 0.6f, z}, {0.07f, 0.07f, 0.07f}, 3);
    }
    for (float side : {-1.0f, 1.0f}) {
        m.Part(P::Cylinder, {side * 0.28f, 0.08f, 0}, {0.05f, 0.45f, 0.05f}, 0, {90, 0, 0});
        m.Part(P::Cylinder, {side * 0.25f, 0.3f, 0}, {0.04f, 0.22f, 0.04f}, 0, {0, 0, side * 15.0f});
    }
    m.Part(P::Sphere, {0, 0.42f, 0.32f}, {0.2f, 0.2f, 0.2f}, 0);
    root.AddComponent<BoxCollider>()->size = {3.2f, 0.9f, 3.2f};
    root.GetComponent<BoxCollider>()->center = {0, 0.9f, 0};
}

// A flying saucer: a wide silver disc, a glass dome, a ring of lamps and three legs.
void BuildUfo(GameObject& root) {
    auto* r = root.AddComponent<MeshRenderer>();
    r->SetSharedMaterials({Mat("Saucer", 0xC9D1DB), Mat("Saucer Dome", 0x9EE6D8), Mat("Saucer Lamp", 0xFFE45C, false),
                           Mat("Saucer Leg", 0x5B6270)});
    const Model m{r};
    m.Part(P::Sphere, {0, 1.3f, 0}, {7.0f, 1.0f, 7.0f}, 0);
    m.Part(P::Cylinder, {0, 1.3f, 0}, {7.2f, 0.06f, 7.2f}, 3);
    m.Part(P::Sphere, {0, 1.85f, 0}, {2.8f, 1.7f, 2.8f}, 1);
    for (int i = 0; i < 12; ++i) {
        // Twelve lamps at steps of 30 degrees fill the circle: i = 3 gives 90 degrees, which is x
        // = 3.3, z = 0. The legs below use steps of 120 degrees starting at 60.
        const float a = static_cast<float>(i) * 30.0f * Mathf::Deg2Rad;
        m.Part(P::Sphere, {3.3f * std::sin(a), 1.22f, 3.3f * std::cos(a)}, {0.3f, 0.3f, 0.3f}, 2);
    }
    for (int i = 0; i < 3; ++i) {
        const float a = (static_cast<float>(i) * 120.0f + 60.0f) * Mathf::Deg2Rad;
        m.Part(P::Cylinder, {2.0f * std::sin(a), 0.45f, 2.0f * std::cos(a)}, {0.12f, 0.5f, 0.12f}, 3);
        m.Part(P::Cylinder, {2.1f * std::sin(a), 0.03f, 2.1f * std::cos(a)}, {0.5f, 0.03f, 0.5f}, 3);
    }
    // The box covers heights 0.7 to 2.3, so it takes in the hull and much of the dome but not the
    // legs or feet, which are only drawn.
    root.AddComponent<BoxCollider>()->size = {6.5f, 1.6f, 6.5f};
    root.GetComponent<BoxCollider>()->center = {0, 1.5f, 0};
}

// Used both when registering and when listing traffic, so the two cannot drift apart.
std::string TrafficName(int i) { return "Traffic Car " + std::to_string(i); }

}  // namespace

// The id is not checked: a number outside 0 to 7 still gives a name, but RegisterVehicleModels()
// registers no template under it.
std::string CarTemplate(int id) { return "Car_" + std::to_string(id); }

void BuildCarModel(GameObject& root, int model, bool playersCar, unsigned paint) {
    // An id out of range is clamped to the nearest model instead of failing: -3 builds the
    // hatchback and 12 the bus.
    const Design& d = kDesigns[static_cast<std::size_t>(std::clamp(model, 0, kCarCount - 1))];
    BuildCar(root, d, playersCar, paint);
}

const std::vector<std::string>& CarModelNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Design& d : kDesigns) n.emplace_back(d.name);
        return n;
    }();
    return names;
}

const std::vector<std::string>& TrafficTemplates() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        // Gives "Traffic Car 0" to "Traffic Car 6"; with the police car added the list has eight
        // entries.
        for (int i = 0; i < kCarCount - 1; ++i) n.push_back(TrafficName(i));
        n.emplace_back(kPoliceCar);
        return n;
    }();
    return names;
}

const std::vector<std::string>& PaintNames() {
    // The order is tied to the colour table in Paint(), which is read by the same index, so a name
    // added here needs a colour at the same place there.
    static const std::vector<std::string> names = {kBodyPaint, "RealisticCar01_Body_Black", "RealisticCar01_Body_Paint01",
                                                   "RealisticCar01_Body_Paint02", "RealisticCar01_Body_Red"};
    return names;
}

// The materials are made once, and callers asking for the same name share one, so changing a
// returned material changes it wherever it is worn. Asking for kBodyPaint gives the shared sky
// blue, not the material of the same name that Body() makes in a car's own colour.
MaterialPtr Paint(std::string_view name) {
    // Sky blue, graphite, mint, sunflower, cherry.
    static const std::map<std::string, MaterialPtr, std::less<>> paints = [] {
        const unsigned colours[] = {0x4FA3F7, 0x2C2F36, 0x5FD6B0, 0xFFC23D, 0xE5383B};
        std::map<std::string, MaterialPtr, std::less<>> m;
        for (std::size_t i = 0; i < PaintNames().size(); ++i) m[PaintNames()[i]] = Mat(PaintNames()[i], colours[i]);
        return m;
    }();
    // The map's std::less<> comparator lets a string_view be looked up directly, without making a
    // std::string first.
    const auto it = paints.find(name);
    if (it == paints.end()) {
        Log::Warning("[Cars] no paint named \"" + std::string(name) + "\"");
        return nullptr;
    }
    return it->second;
}

void RegisterVehicleModels() {
    for (int id = 0; id < kCarCount; ++id) {
        const Design& d = kDesigns[id];
        // Capturing `d` by reference is sound because it refers to a row of kDesigns, which lives
        // as long as the program, and not to anything local to the loop.
        Templates::Register(CarTemplate(id), [&d](GameObject& root) { BuildCar(root, d, true, d.paint); });
    }
    // Traffic: the same models but the bus, not the player's (their bodies are not "Car1").
    for (int i = 0; i < kCarCount - 1; ++i) {
        const Design& d = kDesigns[i];
        // AddTrafficPaint() runs after BuildCar(), when the body and its kBodyPaint material
        // exist. The police car is registered without it and so keeps its white.
        Templates::Register(TrafficName(i), [&d](GameObject& root) {
            BuildCar(root, d, false, d.paint);
            driving::AddTrafficPaint(root);
        });
    }
    Templates::Register(kPoliceCar, BuildPolice);
    Templates::Register(kDrone, BuildDrone);
    Templates::Register(kUfo, BuildUfo);
}

}  // namespace content::vehicles
