/*
 * Builds a fairground as a tree of objects under one root: ground, fence, gate, stalls, lamps,
 * rides and, if asked, distant hills. Static shapes are mostly gathered onto a few pivots, while
 * things that move or react get objects and components of their own. Templates are registered
 * before anything is built, because rides are instantiated by name and the prize crates refer to
 * their broken pieces the same way. Everything below the root is placed in local coordinates, so
 * the origin shifts the whole fair. The marquee images and both animator controllers are built
 * once and shared by later fairs.
 */
#include "content/city/FairgroundContent.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "city/utilities/AnimateDoor.h"
#include "city/utilities/Demo_Animator_CatShort.h"
#include "city/utilities/Destruct.h"
#include "city/utilities/LightAnimator.h"
#include "city/utilities/TerrainLOD.h"
#include "city/utilities/skinnedCollider.h"
#include "content/city/FairgroundRides.h"
#include "content/city/story/RideSeats.h"
#include "content/city/ShapeKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Image.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"

namespace content::city {
namespace {

using namespace engine;

constexpr unsigned kGrass = 0x9BD77A, kMeadow = 0x8CCB6E, kSand = 0xF3E3C3, kWhite = 0xFFFFFF,
                   kCream = 0xFFF4E0, kRed = 0xFF6B6B, kYellow = 0xFFD43B, kLemon = 0xFFEC99,
                   kMint = 0x7BD88F, kSky = 0x74C0FC, kBlue = 0x4C7BE0, kPink = 0xFF8FB1, kLilac = 0xB197FC,
                   kOrange = 0xFFA94D, kWood = 0xC8956A, kDark = 0x4A5568, kSteel = 0xC3CCD8,
                   kGold = 0xF5C542, kLeaf = 0x5DBB63, kTrunk = 0x9C6B47;

// Ride blocks are 36 m apart; paths run between them; the forecourt with the gate lies to -z.
constexpr float kBlock = 36.0f;
// This comes to 76. Ride blocks are centred at 18 and 54 on either side of the middle, so the
// outermost ones end at 72, which leaves 4 m before the fence.
constexpr float kEdge = 2.0f * kBlock + 4.0f;  // the fence, on three sides
constexpr float kFront = -96.0f;               // the fence and gate at the forecourt
// The bounds in the header lie 4 m outside the fence: 76 + 4 = 80 on three sides and -96 - 4 =
// -100 at the front. The grass is made 8 m larger than the fenced area in both directions, so it
// ends at the same bounds.
static_assert(kEdge + 4.0f == kFairgroundMaxX && -kEdge - 4.0f == kFairgroundMinX &&
              kEdge + 4.0f == kFairgroundMaxZ && kFront - 4.0f == kFairgroundMinZ);
// The layer of small things that the camera draws only close by.
constexpr int kSmallProps = 10;

// `ride` is the name of a registered template and has to match it exactly; x and z are the centre
// of the ride's block and yaw is in degrees.
struct Placed {
    const char* ride;
    float x, z, yaw;
};
// Tall rides at the back, so that a view from the gate sees over the low ones.
constexpr std::array<Placed, 16> kLayout = {{
    {"Wilde Maus", -54, 54, 0},
    {"Riesenrad", -18, 54, 0},
    {"Condor", 18, 54, 0},
    {"Freefall", 54, 54, 0},
    {"Booster", -54, 18, 0},
    {"Topspin", -18, 18, 0},
    {"Frisbee", 18, 18, 0},
    {"Takeoff", 54, 18, 180},
    {"Breakdancer", -54, -18, 180},
    {"Octopus", -18, -18, 180},
    {"Flyaway", 18, -18, 180},
    {"Schiffschaukel", 54, -18, 180},
    {"Autoscooter", -54, -54, 180},
    {"Dampfkarussell", -18, -54, 180},
    {"Flying Circus", 18, -54, 180},
    {"Topscan", 54, -54, 180},
}};

// The object must already have its MeshRenderer, so this comes after the shapes have been added.
MeshRenderer* NoShadow(GameObject* go) {
    auto* r = go->GetComponent<MeshRenderer>();
    r->shadowCastingMode = ShadowCastingMode::Off;
    return r;
}

void Ground(Transform* root) {
    GameObject* green = Pivot(root, "Green", Vec3::zero);
    ShapeKit grass(green);
    const float depth = kEdge - kFront;
    grass.Box({0, -0.05f, (kEdge + kFront) * 0.5f}, {2 * kEdge + 8, 0.1f, depth + 8}, kGrass);
    NoShadow(green);
    auto* floor = green->AddComponent<BoxCollider>();  // pieces of broken things land on it
    // One metre thick with its top at y 0, level with the grass; the depth leaves fast pieces
    // little chance of passing through in one step.
    floor->center = {0, -0.5f, (kEdge + kFront) * 0.5f};
    floor->size = {2 * kEdge + 8, 1.0f, depth + 8};
    GameObject* paths = Pivot(root, "Paths", Vec3::zero);
    ShapeKit p(paths);
    for (float c : {-kBlock, 0.0f, kBlock}) {
        // The strips cross one another, so their heights differ by a millimetre from group to
        // group (0.02, 0.021, 0.022, 0.023). At equal heights the overlapping tops would lie in
        // one plane and flicker.
        p.Box({c, 0.02f, 0}, {c == 0.0f ? 8.0f : 6.0f, 0.04f, 2 * kBlock + 6}, kSand);
        p.Box({0, 0.021f, c}, {4 * kBlock + 6, 0.04f, 6.0f}, kSand);
    }
    // The ring path inside the fence, the forecourt and the avenue to the gate.
    for (float s : {-1.0f, 1.0f}) p.Box({s * 2 * kBlock, 0.022f, -9}, {5, 0.04f, 2 * kBlock + 23}, kSand);
    p.Box({0, 0.022f, 2 * kBlock}, {4 * kBlock + 5, 0.04f, 5}, kSand);
    p.Box({0, 0.023f, -84}, {60, 0.04f, 22}, kSand);
    p.Cylinder({0, 0.03f, 0}, {16, 0.04f, 16}, kCream).Cylinder({0, 0.035f, 0}, {10, 0.04f, 10}, kSand);
    NoShadow(paths);
}

void Fence(Transform* root) {
    GameObject* fence = Pivot(root, "Fence", Vec3::zero);
    ShapeKit f(fence);
    const auto side = [&](Vector3 a, Vector3 b) {
        const float length = Vec3::Distance(a, b);
        // This counts the gaps, so there is one post more than that, and the spacing is stretched
        // to end exactly at `b`: 69 m gives 17 gaps of about 4.06 m and 18 posts. A side has to be
        // at least 4 m long, or the division below would be by zero.
        const int posts = static_cast<int>(length / 4.0f);
        for (int i = 0; i <= posts; ++i) {
            const Vector3 at = Vec3::Lerp(a, b, static_cast<float>(i) / static_cast<float>(posts));
            f.Box(at + Vector3(0, 0.7f, 0), {0.25f, 1.4f, 0.25f}, kWhite);
        }
        for (float y : {0.55f, 1.15f})
            f.Plank(a + Vector3(0, y, 0), b + Vector3(0, y, 0), 0.12f, 0.18f, kWhite);
    };
    side({-kEdge, 0, kFront}, {-kEdge, 0, kEdge});
    side({kEdge, 0, kFront}, {kEdge, 0, kEdge});
    side({-kEdge, 0, kEdge}, {kEdge, 0, kEdge});
    // The front is fenced in two pieces that leave 14 m open, from x -7 to 7, for the gate.
    side({-kEdge, 0, kFront}, {-7, 0, kFront});
    side({7, 0, kFront}, {kEdge, 0, kFront});
}

// Chasing lights: frame f lights every third bulb from f.
std::vector<const Image*> MarqueeFrames() {
    // Static because the returned pointers point into this array and must outlive the call. Each
    // image holds 96 / 8 = 12 bulbs, a multiple of three, so the pattern also joins up from one
    // end to the other.
    static std::array<Image, 3> frames = [] {
        std::array<Image, 3> out;
        for (int f = 0; f < 3; ++f) {
            Image& img = out[static_cast<std::size_t>(f)];
            img.width = 96;
            img.height = 12;
            img.rgba.assign(static_cast<std::size_t>(96 * 12 * 4), 255);
            img.id = Image::NextId();
            img.name = "Marquee " + std::to_string(f + 1);
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 96; ++x) {
                    const int bulb = x / 8;
                    // The offsets 3.5 and 5.5 are the middle of an 8 by 12 pixel cell, as pixels
                    // are counted from 0; a bulb is the disc of radius 3 around it.
                    const float dx = static_cast<float>(x % 8) - 3.5f, dy = static_cast<float>(y) - 5.5f;
                    const bool in = dx * dx + dy * dy < 9.0f;
                    // Frame 0 lights bulbs 0, 3, 6 and 9, frame 1 lights 2, 5, 8 and 11, and frame
                    // 2 lights 1, 4, 7 and 10, so the lit bulbs step one place towards the left
                    // with each frame.
                    const bool lit = (bulb + f) % 3 == 0;
                    const Color c = !in ? Hex(0xE8475A) : lit ? Hex(0xFFF6B0) : Hex(0xC0803A);
                    auto* px = &img.rgba[static_cast<std::size_t>((y * 96 + x) * 4)];
                    // Only three channels are written; alpha keeps the 255 that the buffer was
                    // filled with.
                    for (int i = 0; i < 3; ++i) px[i] = static_cast<std::uint8_t>(std::lround(c[i] * 255.0f));
                }
        }
        return out;
    }();
    return {&frames[0], &frames[1], &frames[2]};
}

void Gate(Transform* root) {
    GameObject* gate = Pivot(root, "Gate", {0, 0, kFront});
    ShapeKit g(gate);
    // The towers reach from 5.4 to 7.6 on each side, so they cover the ends of the fence at 7.
    for (float x : {-6.5f, 6.5f}) {
        g.Box({x, 4.5f, 0}, {2.2f, 9, 2.2f}, kWhite);
        // The bands are slightly wider than the tower (2.35 against 2.2), so their faces stand
        // clear of its white walls.
        for (int i = 0; i < 4; ++i)
            g.Box({x, 1.0f + 2.2f * static_cast<float>(i), 0}, {2.35f, 0.9f, 2.35f}, i % 2 ? kSky : kPink);
        g.Cylinder({x, 9.4f, 0}, {2.6f, 0.8f, 2.6f}, kRed).Ball({x, 10.4f, 0}, Vector3(1.3f), kYellow);
    }
    g.Box({0, 8.2f, 0}, {12, 2.6f, 1.0f}, kBlue).Box({0, 9.7f, 0}, {9, 0.6f, 0.9f}, kYellow);
    // The lit strip of chasing bulbs across the arch.
    GameObject* sign = Primitives::Create(PrimitiveType::Cube, "Marquee", nullptr, gate->transform());
    // The front of the strip ends up at z -0.61, just ahead of the arch's face at -0.5, on the
    // side visitors arrive from.
    sign->transform()->SetLocalPosition({0, 7.2f, -0.55f});
    sign->transform()->SetLocalScale({11.5f, 1.2f, 0.12f});
    auto sheet = Material::Create("Marquee Bulbs", Color(1));
    // Unlit, so the bulbs keep their painted colours whatever the light falling on the gate.
    sheet->lit = false;
    sign->GetComponent<MeshRenderer>()->SetSharedMaterial(sheet);
    auto* lights = sign->AddComponent<LightAnimator>();
    // The light animator is given the same material the cube draws with, so a texture it sets
    // there shows on the sign.
    lights->material = sheet;
    lights->textures = MarqueeFrames();
    lights->speed = 6.0f;
    // The first frame is set here so that the sign isn't plain white before the animation has run.
    sheet->SetMainTexture(lights->textures.front());
}

// The door's swing, as its clip would play it: towards open while the animator is in "Open".
class DoorSwing final : public Component {
public:
    Ref<Animator> animator;
    Ref<GameObject> leaf;
    float openAngle = -100.0f;
    float degreesPerSecond = 240.0f;

    void LateUpdate() override {
        Animator* a = animator.Get();
        GameObject* l = leaf.Get();
        if (!a || !l) return;
        // Whatever state isn't "Open" aims for 0, so closing needs no case of its own. The name
        // has to match the state added in DoorController.
        const float target = a->GetCurrentAnimatorStateInfo(0).IsName("Open") ? openAngle : 0.0f;
        // A full swing of 100 degrees at 240 degrees a second takes about 0.42 s. If the state
        // changes halfway, the leaf turns back from where it is.
        angle = Mathf::MoveTowards(angle, target, degreesPerSecond * Time::deltaTime);
        l->transform()->SetLocalEulerAngles({0, angle, 0});
    }

private:
    // Kept here and not read back from the transform, where -100 could come back as 260 and send
    // the leaf the long way round.
    float angle = 0.0f;
};

std::shared_ptr<AnimatorController> DoorController() {
    // Built on the first call and handed out again afterwards. Each trigger has a transition from
    // one state only, so "close" moves nothing while the door is already closed.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("open", AnimatorControllerParameterType::Trigger);
        c->AddParameter("close", AnimatorControllerParameterType::Trigger);
        c->AddLayer("Base");
        c->AddState(0, "Closed", 0.6f, false);
        c->AddState(0, "Open", 0.6f, false);
        c->AddTransition(0, "Closed", "Open", {AnimatorController::If("open")});
        c->AddTransition(0, "Open", "Closed", {AnimatorController::If("close")});
        return c;
    }();
    return controller;
}

// A striped stall: counter, posts and an awning; its front faces local -z.
void Stall(ShapeKit& k, unsigned stripe) {
    k.Box({0, 0.55f, -1.4f}, {5.0f, 1.1f, 0.6f}, kWood).Box({0, 1.13f, -1.45f}, {5.2f, 0.08f, 0.8f}, kCream);
    k.Box({0, 1.6f, 1.5f}, {5.0f, 3.2f, 0.3f}, kCream);
    for (float x : {-2.45f, 2.45f}) k.Box({x, 1.6f, 0}, {0.3f, 3.2f, 3.2f}, kCream);
    // Six strips 0.84 wide, centred from -2.1 to 2.1, cover -2.52 to 2.52 and so just overhang the
    // 5 m counter.
    for (int i = 0; i < 6; ++i)
        k.Box({-2.1f + 0.84f * static_cast<float>(i), 3.45f, -0.2f}, {0.84f, 0.12f, 4.0f},
              i % 2 ? kWhite : stripe, {-12, 0, 0});
}

void TicketBooth(Transform* root) {
    // The turn of 90 degrees points the booth's window, on local -z, towards the avenue at x 0.
    GameObject* booth = Pivot(root, "Ticket Booth", {10, 0, kFront + 5}, {0, 90, 0});
    ShapeKit b(booth);
    b.Box({0, 1.5f, 0}, {3.2f, 3.0f, 3.0f}, kPink).Box({0, 3.15f, 0}, {3.8f, 0.3f, 3.6f}, kWhite);
    b.Box({0, 1.7f, -1.52f}, {1.6f, 0.9f, 0.05f}, kSky).Box({0, 3.7f, 0}, {2.8f, 0.8f, 0.2f}, kYellow);
    // The door on the booth's side, hinged at its front edge.
    GameObject* door = Pivot(booth->transform(), "Booth Door", {1.62f, 0, -0.6f});
    auto* animator = door->AddComponent<Animator>();
    animator->SetController(DoorController());
    door->AddComponent<AnimateDoor>()->animator = animator;
    // The sensor sits on the door's fixed pivot and not on the leaf, so it stays in place while
    // the leaf swings. It reaches 2.4 m out from the booth's side wall and a little past the door
    // at both ends.
    auto* sensor = door->AddComponent<BoxCollider>();
    sensor->isTrigger = true;
    sensor->center = {1.2f, 1.0f, 0.6f};
    sensor->size = {2.4f, 2.0f, 2.6f};
    GameObject* leaf = Pivot(door->transform(), "Leaf", Vec3::zero);
    // The panel is shifted by 0.6, about half its width, so that turning the leaf's pivot swings
    // it about its edge and not its middle.
    ShapeKit(leaf)
        .Box({0.04f, 1.1f, 0.6f}, {0.08f, 2.2f, 1.15f}, kWhite)
        .Ball({0.12f, 1.1f, 1.0f}, Vector3(0.12f), kGold);
    auto* swing = door->AddComponent<DoorSwing>();
    swing->animator = animator;
    swing->leaf = leaf;
}

void ShootingGallery(Transform* root) {
    // Turned the other way from the stalls across the avenue, because it stands at negative x and
    // its counter has to face the middle too.
    GameObject* stall = Pivot(root, "Shooting Gallery", {-14, 0, -84}, {0, -90, 0});
    ShapeKit s(stall);
    Stall(s, kRed);
    s.Box({0, 1.6f, 0.9f}, {4.4f, 0.15f, 0.6f}, kWood);
    auto* shelf = stall->AddComponent<BoxCollider>();  // the pieces fall onto the shelf and the counter
    shelf->center = {0, 1.6f, 0.9f};
    shelf->size = {4.4f, 0.15f, 0.6f};
    const unsigned colours[] = {kYellow, kSky, kPink, kMint, kOrange, kLilac};
    for (int i = 0; i < 6; ++i) {
        GameObject* crate = Primitives::Create(PrimitiveType::Cube, "Prize Crate " + std::to_string(i + 1),
                                               Paint(colours[i]), stall->transform());
        // The shelf's top is at 1.675 and a crate's underside at 1.93 - 0.25 = 1.68, so the crates
        // start just clear of it. They run from x -1.75 to 1.75 in steps of 0.7, which leaves 0.2
        // between neighbours.
        crate->transform()->SetLocalPosition({-1.75f + 0.7f * static_cast<float>(i), 1.93f, 0.9f});
        crate->transform()->SetLocalScale(Vector3(0.5f));
        crate->AddComponent<BoxCollider>();
        auto* d = crate->AddComponent<Destruct>();
        // Both names refer to templates registered in RegisterFairgroundTemplates and have to be
        // changed together with them.
        d->fracturedTemplate = "Crate Pieces";
        d->smokeParticle = "Dust Puff";
        d->shatter = SoundBank::Get("hit");
    }
}

void CatStatue(Transform* root) {
    GameObject* plinth = Pivot(root, "Statue Plinth", {0, 0, -80});
    ShapeKit(plinth)
        .Cylinder({0, 0.5f, 0}, {5, 1, 5}, kCream)
        .Cylinder({0, 1.05f, 0}, {4.2f, 0.1f, 4.2f}, kGold);
    auto* collider = plinth->AddComponent<BoxCollider>();
    collider->center = {0, 0.5f, 0};
    collider->size = {4.2f, 1.0f, 4.2f};
    // The fair's mascot sitting up, posed once: the collider is baked from its pose.
    GameObject* cat = Pivot(plinth->transform(), "Cat Statue", {0, 1.1f, 0});
    cat->AddComponent<SkinnedMeshRenderer>();
    ShapeKit c(cat);
    c.Ball({0, 1.2f, 0}, {2.0f, 2.4f, 1.8f}, kGold).Ball({0, 2.9f, -0.2f}, {1.7f, 1.5f, 1.5f}, kGold);
    for (float x : {-0.5f, 0.5f}) {
        // The tilt follows the sign of x, -20 degrees for one ear and 20 for the other, so the two
        // mirror each other.
        c.Box({x, 3.7f, -0.2f}, {0.45f, 0.6f, 0.25f}, kGold, {0, 0, x * 40});
        c.Ball({x, 3.0f, -0.92f}, Vector3(0.3f), kDark)
            .Capsule({x * 0.9f, 0.4f, -0.8f}, {0.45f, 0.9f, 0.45f}, kGold);
    }
    c.Ball({0, 2.7f, -0.95f}, Vector3(0.18f), kPink)
        .Capsule({0.9f, 0.6f, 0.6f}, {0.35f, 2.2f, 0.35f}, kGold, {60, 30, 0});
    auto* bake = cat->AddComponent<skinnedCollider>();
    bake->invisibleCollider = false;  // a statue: keep it drawn
}

std::shared_ptr<AnimatorController> CatShowController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("number", AnimatorControllerParameterType::Int);
        c->AddParameter("Movement Speed", AnimatorControllerParameterType::Float, 1.0f);
        c->AddLayer("Base");
        const struct {
            const char* name;
            RigMotion motion;
        } states[] = {{"Idle", RigMotion::Idle},
                      {"Walk", RigMotion::Walk},
                      {"Run", RigMotion::Run},
                      {"Sit", RigMotion::Sit},
                      {"Lie", RigMotion::Lie}};
        for (const auto& s : states) c->AddState(0, s.name, 1.0f, true, s.motion);
        // Animation number k (1..5) plays the k-th state; anything else rests.
        for (int from = 0; from < 5; ++from)
            for (int to = 0; to < 5; ++to) {
                // Each state gets a direct transition to each of the other four, 20 in all, so a
                // change never has to pass through "Idle".
                if (from == to) continue;
                std::vector<AnimatorCondition> when;
                if (to == 0) {
                    // "Idle" takes 1 and everything below it, including 0 and negative numbers.
                    // The other states need an exact match, such as 3 for "Run", and a number
                    // above 5 meets no condition and leaves the current state playing.
                    when = {AnimatorController::Less("number", 2)};
                } else {
                    when = {AnimatorController::Equals("number", to + 1)};
                }
                c->AddTransition(0, states[from].name, states[to].name, when, 0.25f);
            }
        return c;
    }();
    return controller;
}

void CatShow(Transform* root) {
    GameObject* stall = Pivot(root, "Cat Show", {14, 0, -84}, {0, 90, 0});
    ShapeKit s(stall);
    Stall(s, kLilac);
    s.Cylinder({0, 1.3f, 0.3f}, {1.8f, 0.3f, 1.8f}, kGold);
    // The stand is centred at 1.3 and 0.3 thick, so its top is at 1.45, where the cat's feet go.
    GameObject* cat = Pivot(stall->transform(), "Show Cat", {0, 1.45f, 0.3f});
    auto* animator = cat->AddComponent<Animator>();
    animator->SetController(CatShowController());
    auto* rig = cat->AddComponent<ProceduralRig>();
    rig->size = 4.5f;
    // This has to be the name of the float parameter added in CatShowController.
    rig->speedParameter = "Movement Speed";
    rig->furColor = Hex(0xF29B4B);
    rig->Build(RigKind::Cat);
    auto* demo = cat->AddComponent<Demo_Animator_CatShort>();
    demo->anim = animator;
    demo->i = 1;
    demo->size = 5;
    demo->rot = true;
}

// `at` is the foot of the lamp on the ground; the post is 4.4 m tall and its centre is therefore
// raised by 2.2.
void Lamp(ShapeKit& k, const Vector3& at) {
    k.Cylinder(at + Vector3(0, 2.2f, 0), {0.22f, 4.4f, 0.22f}, kDark)
        .Cylinder(at + Vector3(0, 0.15f, 0), {0.6f, 0.3f, 0.6f}, kDark);
    k.Ball(at + Vector3(0, 4.6f, 0), Vector3(0.6f), kLemon | kGlow)
        .Cylinder(at + Vector3(0, 4.95f, 0), {0.7f, 0.12f, 0.7f}, kDark);
}

void Lamps(Transform* root) {
    GameObject* lamps = Pivot(root, "Lamps", Vec3::zero);
    ShapeKit k(lamps);
    GameObject* props = Pivot(root, "Small Props", Vec3::zero);
    // A layer belongs to a whole object, so the flower tubs are gathered on an object of their
    // own, apart from the lamps that stay visible from afar.
    props->SetLayer(kSmallProps);
    ShapeKit small(props);
    std::vector<Vector3> spots;
    // The positions run from -63 to 63 in steps of 18, eight along each of the six paths, which
    // gives 48 lamps. These values are exact in a float, so the `<=` does reach the last one.
    for (float along = -2 * kBlock + 9; along <= 2 * kBlock - 9; along += kBlock / 2)
        for (float c : {-kBlock, 0.0f, kBlock}) {
            // Half of the widest path is 4 m, so 4.2 puts the post just beside it; the paths
            // running the other way are 6 m wide and 3.8 clears their edge at 3.
            spots.push_back({c + 4.2f, 0, along});
            spots.push_back({along, 0, c - 3.8f});
        }
    for (float z : {-90.0f, -78.0f}) {
        spots.push_back({-5, 0, z});
        spots.push_back({5, 0, z});
    }
    for (const Vector3& at : spots) {
        Lamp(k, at);
        // Flower tubs at the lamps: small things, drawn only close to the camera.
        small.Cylinder(at + Vector3(0.9f, 0.3f, 0.6f), {0.8f, 0.6f, 0.8f}, kWood)
            .Ball(at + Vector3(0.9f, 0.75f, 0.6f), {0.8f, 0.5f, 0.8f}, kPink);
    }
    // A few of the lamps near the gate and the plaza light their surroundings.
    for (const Vector3& at :
         {Vector3(-5, 0, -90), Vector3(5, 0, -90), Vector3(-5, 0, -78), Vector3(5, 0, -78)}) {
        // Only these four lamps carry a real light, as every point light adds to the cost of
        // drawing. Their positions repeat the forecourt spots above and have to move with them.
        GameObject* glow = Pivot(lamps->transform(), "Lamp Light", at + Vector3(0, 4.4f, 0));
        auto* light = glow->AddComponent<Light>();
        light->type = LightType::Point;
        light->color = Hex(0xFFE7A8);
        light->range = 9.0f;
        light->intensity = 0.8f;
    }
}

// A far hill in three details: a dome with trees, a dome with a few, a bare dome.
void Hill(Transform* root, int n, const Vector3& at, float size) {
    GameObject* hill = Pivot(root, "Hill" + std::to_string(n), at);
    const char* levels[] = {"-High", "-Medium", "-Low"};
    for (int level = 0; level < 3; ++level) {
        GameObject* mesh = Pivot(hill->transform(), "Hill" + std::to_string(n) + levels[level], Vec3::zero);
        ShapeKit k(mesh);
        k.Ball({0, 0, 0}, {size * 2.2f, size * 0.9f, size * 1.8f}, kMeadow);
        // The lower levels take the first trees of the same sequence, so the eight that remain in
        // the middle level stand exactly where they stood in the detailed one.
        const int trees = level == 0 ? 24 : level == 1 ? 8 : 0;
        for (int t = 0; t < trees; ++t) {
            // Steps of 137.5 degrees, the golden angle, spread the trees round the dome without
            // lining them up in rows. The radius cycles through seven values, from 0.25 to about
            // 0.76 of the size.
            const float a = 137.5f * static_cast<float>(t),
                        r = size * (0.25f + 0.6f * static_cast<float>(t % 7) / 7.0f);
            const Vector3 p(std::sin(a * Mathf::Deg2Rad) * r, 0, std::cos(a * Mathf::Deg2Rad) * r * 0.8f);
            // Height of the dome's surface at this point, from the equation of an ellipsoid with
            // half axes 1.1, 0.45 and 0.9 times the size; 1.21 and 0.81 are the squares of the
            // outer two. For size 45 the first tree stands at about 19.7, a little below the top
            // at 20.25. These factors must follow the dome's own scale, or the trees would float
            // or sink.
            const float y = size * 0.45f *
                            std::sqrt(std::max(0.0f, 1.0f - (p.x * p.x) / (size * size * 1.21f) -
                                                         (p.z * p.z) / (size * size * 0.81f)));
            k.Cylinder(p + Vector3(0, y + 2, 0), {1.2f, 4, 1.2f}, kTrunk)
                .Ball(p + Vector3(0, y + 6, 0), {6, 7, 6}, kLeaf);
        }
        mesh->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
        if (level == 0) mesh->AddComponent<TerrainLOD>();
    }
}

}  // namespace

// Has to run before a ride is instantiated or a crate breaks, since both find their templates by
// name.
void RegisterFairgroundTemplates() {
    RegisterFairgroundRides();
    // A prize crate broken in eight, each piece free to fly.
    Templates::Register("Crate Pieces", [](GameObject& root) {
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i choose the corner: i = 5 sets the first and third, giving
            // (0.13, -0.13, 0.13). Centres 0.26 apart and cubes of 0.24 leave a gap of 0.02, so
            // the colliders don't start inside each other and push apart, and together the pieces
            // fill the crate's 0.5.
            const Vector3 at((i & 1) ? 0.13f : -0.13f, (i & 2) ? 0.13f : -0.13f, (i & 4) ? 0.13f : -0.13f);
            GameObject* piece = Primitives::Create(PrimitiveType::Cube, "Piece",
                                                   Paint(i % 2 ? kWood : kYellow), root.transform());
            piece->transform()->SetLocalPosition(at);
            piece->transform()->SetLocalScale(Vector3(0.24f));
            piece->AddComponent<BoxCollider>();
            piece->AddComponent<Rigidbody>()->mass = 0.2f;
        }
    });
    Templates::Register("Dust Puff", [](GameObject& root) {
        auto* ps = root.AddComponent<ParticleSystem>();
        // No steady stream, just one burst of 18 particles at time 0.
        ps->rateOverTime = 0;
        ps->bursts.push_back({0.0f, 18});
        ps->startSpeed = 1.5f;
        ps->startLifetime = 1.2f;
        ps->startSize = 0.5f;
        ps->endSize = 1.2f;
        ps->startColor = Hex(0xF4EEE4, 0.9f);
        // The same colour with no opacity, so the dust fades while it grows instead of changing
        // its tint.
        ps->endColor = Hex(0xF4EEE4, 0.0f);
        // Negative, so the dust drifts slowly upwards.
        ps->gravityModifier = -0.05f;
        ps->coneAngle = 60;
    });
}

GameObject* BuildFairground(const Vector3& origin, Transform* parent, bool withHills) {
    RegisterFairgroundTemplates();
    LayerMask::SetLayerName(kSmallProps, "Small Props");
    GameObject* root = GameObject::Create("Fairground", parent);
    root->transform()->SetPosition(origin);
    Transform* r = root->transform();
    Ground(r);
    Fence(r);
    Gate(r);
    TicketBooth(r);
    ShootingGallery(r);
    CatStatue(r);
    CatShow(r);
    Lamps(r);
    GameObject* rides = Pivot(r, "Rides", Vec3::zero);
    for (const Placed& p : kLayout) {
        GameObject* ride = Instantiate(Template(p.ride), rides->transform());
        // A null result leaves that ride's block empty and the rest of the fair is still built.
        if (!ride) continue;
        ride->transform()->SetLocalPosition({p.x, 0, p.z});
        ride->transform()->SetLocalEulerAngles({0, p.yaw, 0});
    }
    // Comes after the loop so that the rides are already under the root it is given.
    story::AddRideSeats(*root);
    if (withHills) {
        GameObject* hills = Pivot(r, "Hills", Vec3::zero);
        for (int i = 0; i < 9; ++i) {
            // Nine steps of 40 degrees make the full circle, turned by 12. Distances cycle through
            // 300, 360 and 420 m and sizes alternate between 45 and 55, so that neighbouring hills
            // differ; the first stands at about x 62, z 293.
            const float a = 40.0f * static_cast<float>(i) + 12.0f;
            const float d = 300.0f + 60.0f * static_cast<float>(i % 3);
            // Numbered from 1, and sunk by 4 m so that the rim of the dome stays below the level
            // of the fairground.
            Hill(hills->transform(), i + 1,
                 {std::sin(a * Mathf::Deg2Rad) * d, -4.0f, std::cos(a * Mathf::Deg2Rad) * d},
                 45.0f + 10.0f * static_cast<float>(i % 2));
        }
    }
    return root;
}

}  // namespace content::city
