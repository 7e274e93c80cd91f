/*
 * Turns a fixed table of doorways and the measured floors of five zones into doors, barriers,
 * covers and furniture. BuildRooms finds and measures the floors first and builds nothing if one
 * is missing; then it hangs the entrance door and goes through the rooms after the reception. Such
 * a room gets an opening animation, whose two lists are filled with the pieces of its open look
 * and of its closed look. Room numbers tie the parts together: they index the zones, the
 * rectangles and the accent colours, and the doorway table names its rooms by them.
 */
#include "content/hospital/RoomsContent.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "hospital/actors/opening/DoorBehaviour.h"
#include "hospital/actors/opening/FirstZoneOpenAnimation.h"
#include "hospital/actors/opening/PhysicsDoorBehaviour.h"
#include "hospital/actors/opening/SecondZoneOpenAnimation.h"
#include "hospital/core/zones/Zone.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content {
namespace {

using namespace engine;

// Unpacks 0xRRGGBB into channels from 0 to 1 with full alpha: 0xFFB347 gives 255, 179 and 71, so
// about (1.0, 0.70, 0.28). Bits above the lowest 24 are masked away.
Color Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, 1.0f};
}
MaterialPtr Mat(const std::string& name, unsigned rgb) {
    return Material::Create(name, Hex(rgb));
}

// The values are positions in the zones vector given to BuildRooms, so their order has to follow
// the level's. The reception must stay at 0, because the loop over the bought rooms starts at
// kWardA; kRooms is the count and has to stay last.
enum Room { kReception = 0, kWardA = 1, kWardB = 2, kPharmacy = 3, kSurgery = 4, kRooms = 5 };

// A doorway in a wall: along x (the wall at z = at) or along z (the wall at x = at), open from `from`
// to `to`, between two rooms. The door belongs to `owner`, the room usually bought later.
struct Doorway {
    // Picks the axis that the three floats below refer to: when true, `at` is a z and the span
    // runs over x; when false, the other way round.
    bool alongX;
    float at, from, to;
    // Room numbers of the two sides, in no order that matters; -1 stands for the street.
    int a, b;
    // Decides in which room's turn the door is built, so a doorway shared by two rooms still gets
    // one door.
    int owner;
};
// The gaps the level's walls leave between its rooms.
constexpr Doorway kDoorways[] = {
    {false, 6.0f, -1.5f, 1.5f, kReception, kWardA, kWardA},
    {false, -6.0f, -1.5f, 1.5f, kReception, kWardB, kWardB},
    {true, 6.0f, 10.5f, 13.5f, kWardA, kPharmacy, kPharmacy},
    {true, 6.0f, -13.5f, -10.5f, kWardB, kPharmacy, kPharmacy},
    {true, 16.0f, -1.5f, 1.5f, kPharmacy, kSurgery, kSurgery},
};
// The entrance from the street into the reception.
constexpr Doorway kEntrance = {true, -16.0f, -2.0f, 2.0f, -1, kReception, kReception};

// A room's footprint on the ground in world x and z, with x0 and z0 the low edges. Skirting and
// the furniture offsets count on that order to tell which way is into the room.
struct Rect {
    float x0, z0, x1, z1;
    Vector3 Centre() const { return {(x0 + x1) * 0.5f, 0.0f, (z0 + z1) * 0.5f}; }
};

// The floor is found by name, so renaming a zone without its floor child breaks the lookup. Null
// comes back when the child is absent or carries no renderer, and BuildRooms stops on it.
MeshRenderer* FloorOf(Tarvel::Zone* zone) {
    const std::string name = zone->gameObject()->Name() + " Floor";
    Transform* t = zone->transform()->Find(name);
    return t ? t->gameObject()->GetComponent<MeshRenderer>() : nullptr;
}
// Half the scale to each side of the position: a floor at x = 12 with scale 12 spans 6 to 18. This
// holds for a floor mesh one unit wide, without yaw, under parents that are not scaled, since the
// position is a world value and the scale a local one.
Rect RectOf(const MeshRenderer* floor) {
    const Vector3 c = floor->transform()->Position();
    const Vector3 s = floor->transform()->LocalScale();
    return {c.x - s.x * 0.5f, c.z - s.z * 0.5f, c.x + s.x * 0.5f, c.z + s.z * 0.5f};
}

// The doorway {true, 6, 10.5, 13.5} gives (12, 0, 6); with alongX false, the same numbers would
// give (6, 0, 12).
Vector3 DoorwayCentre(const Doorway& d) {
    const float mid = (d.from + d.to) * 0.5f;
    return d.alongX ? Vector3(mid, 0.0f, d.at) : Vector3(d.at, 0.0f, mid);
}
// A frame at the doorway's centre whose local x runs along the gap.
GameObject* Frame(Transform* parent, const std::string& name, const Doorway& d) {
    GameObject* frame = GameObject::Create(name, parent);
    frame->transform()->SetPosition(DoorwayCentre(d));
    // A quarter turn lays local x along the z axis, so door code can place its leaves at plus and
    // minus x whichever way the wall runs.
    frame->transform()->SetEulerAngles({0.0f, d.alongX ? 0.0f : 90.0f, 0.0f});
    return frame;
}

GameObject* Visual(Transform* parent, PrimitiveType type, const Vector3& at, const Vector3& size,
                   const MaterialPtr& m, const Vector3& euler = Vec3::zero) {
    return Primitives::AddPart(parent, type, at, size, m, euler);
}
// A piece of furniture that walkers go around.
void Block(GameObject* go, const Vector3& size, const Vector3& centre = Vec3::zero) {
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    // Callers pass half the height as the centre's y, such as 0.6 for a height of 1.2, which
    // stands the box on the floor when the object's origin is at floor level.
    box->center = centre;
    go->AddComponent<NavMeshSource>()->walkable = false;
}

// The swinging double door of a doorway: two leaves hinged at the gap's ends, shut in the wall.
// Its sensor (the trigger volume with the door's behaviour) lives under `sensorParent`, so the door
// answers only while that object is shown.
void SwingingDoor(Transform* leavesParent, Transform* sensorParent, const Doorway& d, unsigned accent,
                  const std::string& name) {
    const float half = (d.to - d.from) * 0.5f;
    GameObject* frame = Frame(leavesParent, name, d);
    const MaterialPtr leafMat = Mat("Door Leaf", 0xFFFFFF);
    const MaterialPtr stripe = Mat("Door Stripe", accent);
    Transform* leaves[2];
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        GameObject* hinge = GameObject::Create(side == 0 ? "Left Leaf" : "Right Leaf", frame->transform());
        // The hinge sits at the end of the gap and the leaf hangs from it towards the middle, so
        // turning the hinge swings the leaf about its edge. For a gap of 3, half is 1.5: the left
        // hinge is at -1.5, its leaf is 1.46 wide and centred at -0.75, and it spans -1.48 to
        // -0.02. The 0.04 taken off the width keeps the two shut leaves from touching.
        hinge->transform()->SetLocalPosition({sign * half, 0.0f, 0.0f});
        Visual(hinge->transform(), PrimitiveType::Cube, {-sign * half * 0.5f, 0.7f, 0.0f},
               {half - 0.04f, 1.4f, 0.08f}, leafMat);
        // Slightly deeper than the leaf (0.1 against 0.08), so the stripe shows on both faces
        // instead of sinking into them.
        Visual(hinge->transform(), PrimitiveType::Cube, {-sign * half * 0.5f, 0.95f, 0.0f},
               {half * 0.7f, 0.18f, 0.1f}, stripe);
        leaves[side] = hinge->transform();
    }
    GameObject* sensor = GameObject::Create(name + " Sensor", sensorParent);
    // Position and rotation are set in world space, because the sensor may hang under another
    // parent than the leaves and still has to lie exactly over the doorway.
    sensor->transform()->SetPosition(DoorwayCentre(d));
    sensor->transform()->SetRotation(frame->transform()->Rotation());
    auto* volume = sensor->AddComponent<BoxCollider>();
    // A solid box here would close the doorway; as a trigger it reports walkers and lets them
    // pass.
    volume->isTrigger = true;
    // As wide as the gap and 3.6 deep, so it reaches 1.8 to either side of the wall and notices a
    // walker before he gets to the leaves.
    volume->size = {d.to - d.from, 2.0f, 3.6f};
    volume->center = {0.0f, 1.0f, 0.0f};
    auto* door = sensor->AddComponent<Tarvel::DoorBehaviour>();
    // The hinges are handed over, not the visible cubes: a cube turned by itself would spin about
    // its own middle.
    door->leftDoorTransform = leaves[0];
    door->rightDoorTransform = leaves[1];
    door->openTime = 0.35f;
    door->closeTime = 0.45f;
    door->openEasing = Ease::Type::BackOut;
    door->closeEasing = Ease::Type::SineInOut;
}

// The surgery's door: two leaves turning about their middles, ghosts until the room is ready.
Tarvel::PhysicsDoorBehaviour* PhysicsDoor(Transform* parent, const Doorway& d, unsigned accent) {
    const float half = (d.to - d.from) * 0.5f;
    GameObject* frame = Frame(parent, "Surgery Door", d);
    frame->SetActive(false);  // set up before the door first wakes
    auto* door = frame->AddComponent<Tarvel::PhysicsDoorBehaviour>();
    const MaterialPtr leafMat = Mat("Swing Door", 0xF4F8FF);
    const MaterialPtr window = Mat("Swing Door Window", accent);
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        GameObject* leaf =
            GameObject::Create(side == 0 ? "Left Swing Leaf" : "Right Swing Leaf", frame->transform());
        // Unlike the hinged leaves, the object's origin is the middle of the leaf, so the body
        // turns there. For a gap of 3 the leaves are centred at -0.75 and 0.75 and are 1.44 wide,
        // which leaves 0.06 free between them at rest.
        leaf->transform()->SetLocalPosition({sign * half * 0.5f, 0.7f, 0.0f});
        Visual(leaf->transform(), PrimitiveType::Cube, Vec3::zero, {half - 0.06f, 1.4f, 0.08f}, leafMat);
        Visual(leaf->transform(), PrimitiveType::Cylinder, {0.0f, 0.3f, 0.0f}, {0.4f, 0.06f, 0.4f}, window,
               {90.0f, 0.0f, 0.0f});
        auto* box = leaf->AddComponent<BoxCollider>();
        // Same size as the visible slab, so a push lands where the leaf is seen. Change the two
        // together.
        box->size = {half - 0.06f, 1.4f, 0.08f};
        auto* body = leaf->AddComponent<Rigidbody>();
        body->mass = 3.0f;
        body->useGravity = false;
        body->angularDrag = 4.0f;
        // Turning about the vertical axis is the one motion left free. With the position frozen
        // and gravity off, a push can neither carry the leaf away nor tip it over, and the angular
        // drag lets the swing die down.
        body->constraints = RigidbodyConstraints::FreezePosition | RigidbodyConstraints::FreezeRotationX |
                            RigidbodyConstraints::FreezeRotationZ;
        // Walkers path through the doorway; the leaves only swing aside.
        leaf->AddComponent<NavMeshSource>()->ignoreFromBuild = true;
        (side == 0 ? door->leftDoorCollider : door->rightDoorCollider) = box;
        (side == 0 ? door->leftDoorRigidbody : door->rightDoorRigidbody) = body;
    }
    // Activation comes last, once both colliders and both bodies are assigned; moved up, the door
    // would wake with empty fields.
    frame->SetActive(true);
    return door;
}

// A striped barrier across a doorway, just inside the closed room: it keeps everyone out.
GameObject* Fence(Transform* parent, const Doorway& d, const Rect& room) {
    const Vector3 centre = DoorwayCentre(d);
    // The side is found by comparing the room's centre with the wall's line. For a wall at x = 6
    // and a room centred at x = 12 it is +x, which puts the fence at x = 6.45; a room on the other
    // side of the same wall gets its fence at 5.55.
    const Vector3 inward = d.alongX ? Vector3(0, 0, room.Centre().z > d.at ? 1.0f : -1.0f)
                                    : Vector3(room.Centre().x > d.at ? 1.0f : -1.0f, 0, 0);
    GameObject* fence = GameObject::Create("Fence", parent);
    fence->transform()->SetPosition(centre + inward * 0.45f);
    fence->transform()->SetEulerAngles({0.0f, d.alongX ? 0.0f : 90.0f, 0.0f});
    // The extra 0.3 makes the barrier reach 0.15 past the gap at both ends, so no slit is left
    // beside it.
    const float width = d.to - d.from + 0.3f;
    Block(fence, {width, 1.2f, 0.3f}, {0.0f, 0.6f, 0.0f});
    const MaterialPtr yellow = Mat("Barrier", 0xFFD23F);
    const MaterialPtr dark = Mat("Barrier Stripe", 0x3A3A48);
    for (float x : {-width * 0.5f + 0.1f, width * 0.5f - 0.1f}) {
        Visual(fence->transform(), PrimitiveType::Cylinder, {x, 0.5f, 0.0f}, {0.12f, 0.5f, 0.12f}, dark);
    }
    Visual(fence->transform(), PrimitiveType::Cube, {0.0f, 0.85f, 0.0f}, {width, 0.22f, 0.08f}, yellow);
    // Five slanted stripes a fifth of the width apart: for a width of 3.3 they stand at -1.32,
    // -0.66, 0, 0.66 and 1.32. The bar's face is at z = -0.04, and the stripes lie right on it, on
    // that one side.
    for (int k = -2; k <= 2; ++k) {
        Visual(fence->transform(), PrimitiveType::Cube, {static_cast<float>(k) * width * 0.2f, 0.85f, -0.05f},
               {0.12f, 0.23f, 0.02f}, dark, {0.0f, 0.0f, 35.0f});
    }
    return fence;
}

// A dust sheet over the whole room at the height of its walls, with tape and a lock on it.
GameObject* Cover(Transform* parent, const Rect& r) {
    GameObject* cover = GameObject::Create("Cover", parent);
    cover->transform()->SetPosition({r.Centre().x, 1.72f, r.Centre().z});
    // The sheet ends 0.1 short of the room's edges on every side.
    const float w = r.x1 - r.x0 - 0.2f, depth = r.z1 - r.z0 - 0.2f;
    Visual(cover->transform(), PrimitiveType::Cube, Vec3::zero, {w, 0.06f, depth},
           Mat("Dust Sheet", 0x9AA3B5));
    const MaterialPtr tape = Mat("Tape", 0xFFD23F);
    // The tape covers nine tenths of the diagonal, so its ends stay on the sheet. A sheet of 11.8
    // by 11.8 has a diagonal of about 16.7, which gives strips of about 15 at 45 and -45 degrees;
    // in a room that isn't square the angle follows the proportions.
    const float diagonal = std::sqrt(w * w + depth * depth) * 0.9f;
    const float angle = std::atan2(depth, w) * Mathf::Rad2Deg;
    for (float a : {angle, -angle}) {
        // The sheet's top is 0.03 above its centre, and a strip 0.02 thick centred at 0.04 rests
        // exactly on it.
        Visual(cover->transform(), PrimitiveType::Cube, {0.0f, 0.04f, 0.0f}, {diagonal, 0.02f, 0.45f}, tape,
               {0.0f, a, 0.0f});
    }
    GameObject* canvasObject = GameObject::Create("Lock Canvas", cover->transform());
    canvasObject->AddComponent<ui::Canvas>()->renderMode = ui::RenderMode::WorldSpace;
    ui::RectOf(canvasObject)->sizeDelta = {300, 300};
    // Heights stack up here: the tape ends at 0.05, so 0.08 keeps the sign clear of it. The
    // quarter turn lays the canvas flat, and the scale of 0.01 makes its 300 units 3 units wide in
    // the world.
    canvasObject->transform()->SetLocalPosition({0.0f, 0.08f, 0.0f});
    canvasObject->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    canvasObject->transform()->SetLocalScale(Vector3(0.01f));
    auto* badge =
        ui::UIBuilder::CreateImage(canvasObject, "Badge", Hex(0x3A4A5C), ui::SpriteBank::Get("circle"));
    ui::UIBuilder::Place(badge->gameObject(), {0.5f, 0.5f}, {0, 20}, {190, 190});
    auto* lock = ui::UIBuilder::CreateImage(canvasObject, "Lock", Color(1), ui::SpriteBank::Get("lock"));
    ui::UIBuilder::Place(lock->gameObject(), {0.5f, 0.5f}, {0, 20}, {130, 130});
    auto* label = ui::UIBuilder::CreateText(canvasObject, "Closed", "CLOSED", 52, Hex(0xFFFFFF));
    label->bold = true;
    ui::UIBuilder::Place(label->gameObject(), {0.5f, 0.5f}, {0, -110}, {300, 70});
    return cover;
}

// Skirting along the room's walls, broken at its doorways: it takes the room's colour with its floor.
std::vector<Ref<MeshRenderer>> Skirting(Transform* parent, const Rect& r, const MaterialPtr& m, int room) {
    std::vector<Ref<MeshRenderer>> out;
    constexpr float kInset = 0.19f, kHeight = 0.32f, kThick = 0.06f;
    // Lays the strip along one wall. `at` is the wall's fixed coordinate, `from` and `to` its
    // ends, and `inward` the sign of the step from the wall into the room.
    auto run = [&](bool alongX, float at, float from, float to, float inward) {
        std::vector<std::pair<float, float>> gaps;
        for (const Doorway& d : kDoorways) {
            // The wall's coordinate is computed from the floor's position and scale, so it is
            // compared with the table within 0.01; an exact comparison could miss a doorway and
            // run the skirting across it.
            if ((d.a == room || d.b == room) && d.alongX == alongX && std::abs(d.at - at) < 0.01f) {
                gaps.emplace_back(d.from, d.to);
            }
        }
        if (room == kEntrance.b && alongX && std::abs(kEntrance.at - at) < 0.01f) {
            gaps.emplace_back(kEntrance.from, kEntrance.to);
        }
        // The walk below goes from low to high. Out of order, `start` would jump back and a later
        // piece would be laid across a doorway.
        std::sort(gaps.begin(), gaps.end());
        float start = from + 0.15f;
        auto piece = [&](float a, float b) {
            // Drops slivers, and also the negative lengths that arise when a gap begins before the
            // strip's shortened start.
            if (b - a < 0.1f) return;
            const float mid = (a + b) * 0.5f, line = at + inward * kInset;
            GameObject* go = Primitives::Create(PrimitiveType::Cube, "Skirting", m, parent);
            go->transform()->SetPosition(alongX ? Vector3(mid, kHeight * 0.5f, line)
                                                : Vector3(line, kHeight * 0.5f, mid));
            go->transform()->SetLocalScale(alongX ? Vector3(b - a, kHeight, kThick)
                                                  : Vector3(kThick, kHeight, b - a));
            out.emplace_back(go->GetComponent<MeshRenderer>());
        };
        // A wall from -6 to 6 with a gap from -1.5 to 1.5 gives two pieces, -5.85 to -1.5 and 1.5
        // to 5.85. Without gaps, the call after the loop lays the whole wall in one piece.
        for (const auto& [a, b] : gaps) {
            piece(start, a);
            start = b;
        }
        piece(start, to - 0.15f);
    };
    // The walls at the low edges step inwards by +1, those at the high edges by -1; a wrong sign
    // would put the strip on the outer side.
    run(true, r.z0, r.x0, r.x1, 1.0f);
    run(true, r.z1, r.x0, r.x1, -1.0f);
    run(false, r.x0, r.z0, r.z1, 1.0f);
    run(false, r.x1, r.z0, r.z1, -1.0f);
    return out;
}

// A potted plant, a bench or a cabinet: furnishings that pop in when the room opens.
GameObject* Plant(Transform* parent, const Vector3& at) {
    GameObject* go = GameObject::Create("Plant", parent);
    go->transform()->SetPosition(at);
    Visual(go->transform(), PrimitiveType::Cylinder, {0, 0.3f, 0}, {0.6f, 0.3f, 0.6f}, Mat("Pot", 0xE9967A));
    Visual(go->transform(), PrimitiveType::Sphere, {0, 0.95f, 0}, {0.9f, 0.9f, 0.9f},
           Mat("Leaves", 0x6CC56C));
    Visual(go->transform(), PrimitiveType::Sphere, {0.15f, 1.35f, 0.1f}, {0.5f, 0.5f, 0.5f},
           Mat("Leaves", 0x82D682));
    // Narrower than the leaves (0.7 against 0.9), so walkers may pass close enough to brush the
    // foliage.
    Block(go, {0.7f, 1.2f, 0.7f}, {0, 0.6f, 0});
    return go;
}
// At yaw 0 the back rest is on the +z side and a sitter faces -z; `yaw` turns seat, back and
// collider together.
GameObject* Bench(Transform* parent, const Vector3& at, float yaw, unsigned accent) {
    GameObject* go = GameObject::Create("Bench", parent);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({0, yaw, 0});
    Visual(go->transform(), PrimitiveType::Cube, {0, 0.42f, 0}, {2.2f, 0.12f, 0.6f},
           Mat("Bench Seat", accent));
    Visual(go->transform(), PrimitiveType::Cube, {0, 0.75f, 0.27f}, {2.2f, 0.5f, 0.08f},
           Mat("Bench Back", accent));
    for (float x : {-0.95f, 0.95f}) {
        Visual(go->transform(), PrimitiveType::Cube, {x, 0.2f, 0}, {0.1f, 0.4f, 0.5f},
               Mat("Bench Leg", 0x9098A8));
    }
    // Shifted 0.05 towards the back: the box spans z from -0.3 to 0.4 and so holds both the seat
    // and the back rest.
    Block(go, {2.2f, 1.0f, 0.7f}, {0, 0.5f, 0.05f});
    return go;
}
// A rug gets no Block, so walkers cross it. The inner piece is 0.15 smaller on every side and its
// top is 0.005 higher, which leaves a white border and keeps the two surfaces from flickering.
GameObject* Rug(Transform* parent, const Vector3& at, float w, float d, unsigned accent) {
    GameObject* go = GameObject::Create("Rug", parent);
    go->transform()->SetPosition(at);
    Visual(go->transform(), PrimitiveType::Cube, {0, 0.015f, 0}, {w, 0.03f, d}, Mat("Rug", 0xFFFFFF));
    Visual(go->transform(), PrimitiveType::Cube, {0, 0.02f, 0}, {w - 0.3f, 0.03f, d - 0.3f},
           Mat("Rug Inner", accent));
    return go;
}

// Indexed by Room, so a reordered enum needs these reordered too.
constexpr unsigned kAccents[kRooms] = {0xFFB347, 0xFF8FB1, 0x7AB8FF, 0x5DC98A, 0xB08CFF};

}  // namespace

// Meant to run once per level: a second call would add another set of doors, furniture and
// animations to the same zones. Entries must not be null, since the zones are used without a
// check.
void BuildRooms(const std::vector<Tarvel::Zone*>& zones) {
    if (zones.size() < kRooms) {
        Log::Error("[Rooms]: The level has " + std::to_string(zones.size()) + " zones; the rooms need " +
                   std::to_string(static_cast<int>(kRooms)) + ".");
        return;
    }
    // Floors are collected in a pass of their own, so a missing one ends the call before anything
    // has been created and no half-built level remains.
    Rect rects[kRooms];
    MeshRenderer* floors[kRooms];
    for (int k = 0; k < kRooms; ++k) {
        floors[k] = FloorOf(zones[static_cast<std::size_t>(k)]);
        if (!floors[k]) {
            Log::Error("[Rooms]: " + zones[static_cast<std::size_t>(k)]->gameObject()->Name() +
                       " has no floor.");
            return;
        }
        rects[k] = RectOf(floors[k]);
    }

    // The reception is always open: its entrance door lets the visitors in from the street.
    SwingingDoor(zones[kReception]->transform(), zones[kReception]->transform(), kEntrance,
                 kAccents[kReception], "Entrance Door");

    const MaterialPtr closedLook = Mat("Closed Room", 0xB9BEC7);
    // Starting at the first ward leaves the reception without cover, fences and opening animation.
    for (int k = kWardA; k < kRooms; ++k) {
        Tarvel::Zone* zone = zones[static_cast<std::size_t>(k)];
        Transform* room = zone->transform();
        const Rect& r = rects[k];
        GameObject* go = zone->gameObject();
        Tarvel::EnvironmentZoneOpenAnimation* animation = nullptr;
        // The wards open with the first animation, which needs a point in the middle of the floor
        // for its mask; the pharmacy and the surgery use the second, which gets no such point.
        if (k == kWardA || k == kWardB) {
            auto* first = go->AddComponent<Tarvel::FirstZoneOpenAnimation>();
            GameObject* mask = GameObject::Create("Mask Centre", room);
            mask->transform()->SetPosition(r.Centre());
            first->maskCenterTransform = mask->transform();
            animation = first;
        } else {
            animation = go->AddComponent<Tarvel::SecondZoneOpenAnimation>();
        }
        // The floor's present material is taken as the open look, so this has to be read before
        // anything gives the floor the closed one.
        animation->environmentMaterial = floors[k]->sharedMaterial();
        animation->environmentDisabledMaterial = closedLook;
        animation->floorMeshRenderers = {floors[k]};
        animation->wallsMeshRenderers = Skirting(room, r, floors[k]->sharedMaterial(), k);

        GameObject* active = GameObject::Create("Active Environment", room);
        GameObject* disabled = GameObject::Create("Disabled Environment", room);
        animation->activeEnvironmentObject = active;
        animation->disabledEnvironmentObject = disabled;

        // Furnishings: plants in the corners, a bench by the wall across from the sign, a rug.
        const float inset = 1.0f;
        // Four corners, 1 in from the walls; the two at the high z edge stand 0.6 further in.
        for (const Vector3& at :
             {Vector3(r.x0 + inset, 0, r.z0 + inset), Vector3(r.x1 - inset, 0, r.z0 + inset),
              Vector3(r.x0 + inset, 0, r.z1 - inset - 0.6f), Vector3(r.x1 - inset, 0, r.z1 - inset - 0.6f)}) {
            animation->activeObjects.emplace_back(Plant(active->transform(), at));
        }
        // Rooms wider than 14 get a larger rug in the exact middle and a bench 5 to the side;
        // narrower ones get a 3.5 rug moved back by 1 and a bench at 2.5. The bench's half turn
        // puts its back to the wall at z0.
        const bool wide = r.x1 - r.x0 > 14.0f;
        animation->activeObjects.emplace_back(Rug(active->transform(),
                                                  r.Centre() + Vector3(0, 0, wide ? 0.0f : -1.0f),
                                                  wide ? 6.0f : 3.5f, 2.4f, kAccents[k]));
        animation->activeObjects.emplace_back(Bench(
            active->transform(), {r.Centre().x + (wide ? 5.0f : 2.5f), 0, r.z0 + 1.0f}, 180.0f, kAccents[k]));

        // Covers and fences: a sheet over the room and a barrier in each of its doorways.
        animation->disabledObjects.emplace_back(Cover(disabled->transform(), r));
        for (const Doorway& d : kDoorways) {
            // Both sides are tested, so a doorway between two bought rooms gets a fence from each
            // of them, and it stays barred until both are gone. A doorway to the reception has
            // one.
            if (d.a == k || d.b == k) {
                animation->disabledObjects.emplace_back(Fence(disabled->transform(), d, r));
            }
        }

        // Doors: the surgery's swings by physics; the others swing by their sensors, which wake with
        // the room.
        for (const Doorway& d : kDoorways) {
            // The doorway between ward A and the pharmacy is passed over in the ward's turn and
            // gets its door in the pharmacy's.
            if (d.owner != k) continue;
            if (k == kSurgery) {
                zone->physicsDoorBehaviour = PhysicsDoor(room, d, kAccents[k]);
            } else {
                // Leaves go under the room and the sensor under its active environment: the shut
                // door can be seen while the room is closed, but nothing triggers it.
                SwingingDoor(room, active->transform(), d, kAccents[k], go->Name() + " Door");
            }
        }
    }
}

}  // namespace content
