/*
 * Makes the hospital's patients: five cat breeds built from primitive shapes, the pick-up timer,
 * the heart effects and an animal spawner for each zone with tables. BuildCat() turns one row of
 * kBreeds into a rigged cat, drawing coat, ears and tail through CatShapes with one shared
 * palette. Templates are registered by name, and BuildPatientsMain() passes the names of the timer
 * and the hearts to their controllers. BuildSpawners() needs zones whose tables are already in
 * place, and pairs breeds with sicknesses for each spawner. The "patient" command finds a zone's
 * spawner and asks it for a visitor directly.
 */
#include "content/hospital/PatientsContent.h"

#include <memory>
#include <string>
#include <vector>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/core/effects/ParticlesController.h"
#include "hospital/core/items/WaitingIndicatorBehaviour.h"
#include "hospital/core/records/SicknessType.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/input/DebugCommands.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/UIBuilder.h"

namespace content {
namespace {

using namespace engine;
using Joint = ProceduralRig::Joint;
using Tarvel::Animal;
using Tarvel::SicknessType;

// Takes 0xRRGGBB and a separate alpha: 0xFFD54A with 0.75 gives about 1.0, 0.84, 0.29 and 0.75.
Color Hex(unsigned rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, a};
}

// Palette slots of a cat's renderers: the rig's fur, light fur, eyes and nose, and our markings.
constexpr int kFur = 0;
constexpr int kLight = 1;
// BuildCat() puts the breed's marking material into this slot. The others keep what the rig put
// there, so their numbers have to follow the rig's own order.
constexpr int kMarks = 2;
// Used for the inner ears; a shape in this slot needs a palette of at least seven entries.
constexpr int kPink = 6;

// A value of these enums picks a case in AddEars(), AddTail() or AddCoat(). The switches have no
// default, so a new value adds no shape of its own until it gets a case.
enum class Ears { Pointed, Folded, Big, Narrow, Tufted };
enum class Tail { Striped, Bob, Upright, Whip, Bushy };
enum class Coat { Stripes, Chubby, Bib, Mask, Ruff };

struct Breed {
    const char* name;  // the template, as animals.json names it
    // Multiplies every shape as well as the agent, the pick-up volume and the floor ring, so a
    // change here also changes how the cat walks and from how far it can be picked up.
    float size;
    // Fur and light go to the rig's own colours, marks to slot kMarks. The shapes chosen for
    // Cat_02 and Cat_03 do not use that slot, so a new marks colour would not show on them until
    // their ears, tail or coat change.
    unsigned fur, light, marks;
    Ears ears;
    Tail tail;
    Coat coat;
};

// Each breed differs from every other in coat colour, size, ears and tail, so that a player who
// cannot tell the colours apart still can by the outline.
constexpr Breed kBreeds[] = {
    {"Cat_01", 2.1f, 0xF29B4B, 0xFFF1DC, 0xC4601C, Ears::Pointed, Tail::Striped, Coat::Stripes},
    {"Cat_02", 2.4f, 0x8D9AAE, 0xE3E8EF, 0x6B7789, Ears::Folded, Tail::Bob, Coat::Chubby},
    {"Cat_03", 2.7f, 0x2F2C33, 0xFFFFFF, 0x2F2C33, Ears::Big, Tail::Upright, Coat::Bib},
    {"Cat_04", 3.0f, 0xF4E6CC, 0x5A3B2A, 0x5A3B2A, Ears::Narrow, Tail::Whip, Coat::Mask},
    {"Cat_05", 3.4f, 0x9A7352, 0xF3E9DC, 0x4E3626, Ears::Tufted, Tail::Bushy, Coat::Ruff},
};

// Cats' animator: standing (breathing, tail swaying) and running, paced by "Movement Speed".
std::shared_ptr<const AnimatorController> CatController() {
    // Built once and shared by all cats, hence const: a change for one would reach the others.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        using C = AnimatorController;
        using P = AnimatorControllerParameterType;
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("Run", P::Bool);
        // Starts at the speed BuildCat() gives the agent, so parameter and agent agree before
        // anything sets them. The rig reads the parameter by this name through its speedParameter.
        c->AddParameter("Movement Speed", P::Float, Tarvel::AnimalBehaviour::MOVEMENT_SPEED_DEFAULT);
        c->AddLayer("Base Layer");
        c->AddState(0, "Idle", 2.0f, true, RigMotion::Idle);
        c->AddState(0, "Run", 0.45f, true, RigMotion::Locomotion);
        c->AddTransition(0, "Idle", "Run", {C::If("Run")}, 0.1f);
        c->AddTransition(0, "Run", "Idle", {C::IfNot("Run")}, 0.15f);
        c->SetDefaultState(0, "Idle");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// Adds shapes to a rig part in rig units (a cat of size 1), drawn with the cat's palette.
class CatShapes {
public:
    // Keeps a reference to the rig and so must not outlive it. The palette comes by value and is
    // moved in, which leaves the caller's own copy usable.
    CatShapes(ProceduralRig& rig, std::vector<MaterialPtr> palette) : rig(rig), palette(std::move(palette)) {}

    void Add(Joint joint, PrimitiveType type, const Vector3& position, const Vector3& scale,
             const Vector3& euler, int slot) {
        // A joint the rig does not have is passed over without a message, so a wrong joint shows
        // up as a missing shape.
        Transform* part = rig.Part(joint);
        if (!part) {
            return;
        }
        auto* r = part->gameObject()->GetComponent<MeshRenderer>();
        // The shapes of a joint gather in one renderer: the rig's own where there is one,
        // otherwise a new one that later calls find again.
        if (!r) {
            r = part->gameObject()->AddComponent<MeshRenderer>();
        }
        // Comparing the marking material tells whether this cat's palette is already on the
        // renderer, so it is set with the first shape on a joint and left alone after that. The
        // count is tested first, because a shorter list has no slot kMarks to ask for.
        if (r->MaterialCount() <= kMarks || r->SlotMaterial(kMarks) != palette[kMarks]) {
            r->SetSharedMaterials(palette);
        }
        Add(*r, type, position, scale, euler, slot);
    }
    // Position and scale grow with the cat, angles do not: at size 2.1 an ear at x 0.042 ends up
    // at 0.088. The materials are left as they are, so a renderer passed in directly has to have
    // the palette already.
    void Add(MeshRenderer& r, PrimitiveType type, const Vector3& position, const Vector3& scale,
             const Vector3& euler, int slot) const {
        r.AddPart(&Mesh::Primitive(type), TRS(position * rig.size, Quat::Euler(euler), scale * rig.size),
                  slot);
    }
    // Both sides: x mirrored, the roll about z mirrored.
    void Pair(Joint joint, PrimitiveType type, const Vector3& position, const Vector3& scale,
              const Vector3& euler, int slot) {
        // The given roll is the one for the negative x side, and the other side gets its opposite:
        // -33 stays -33 on the left and becomes 33 on the right. The yaw is not mirrored, so keep
        // it at 0 for a symmetric pair.
        for (float side : {-1.0f, 1.0f}) {
            Add(joint, type, {side * position.x, position.y, position.z}, scale,
                {euler.x, euler.y, -side * euler.z}, slot);
        }
    }
    const std::vector<MaterialPtr>& Palette() const { return palette; }

private:
    ProceduralRig& rig;
    std::vector<MaterialPtr> palette;
};

// Takes the place of the rig's own ears, which BuildCat() switches off.
void AddEars(CatShapes& shapes, Ears ears) {
    // A cube turned 45 degrees with its lower half sunk in the head reads as a triangle.
    switch (ears) {
        case Ears::Pointed:
            // On the positive x side the cube rolls by 33 degrees, which brings its upper corner
            // from 45 to 78 degrees: the ear points up and leans 12 degrees outwards.
            shapes.Pair(Joint::Head, PrimitiveType::Cube, {0.042f, 0.072f, 0.01f}, {0.045f, 0.045f, 0.018f},
                        {0, 0, -33}, kFur);
            // The pink has to come out in front of the fur to be seen: it ends at z 0.02 + 0.002 =
            // 0.022, the fur at 0.01 + 0.009 = 0.019.
            shapes.Pair(Joint::Head, PrimitiveType::Cube, {0.042f, 0.07f, 0.02f}, {0.026f, 0.026f, 0.004f},
                        {0, 0, -33}, kPink);
            break;
        case Ears::Folded:
            // A flattened ball whose roll lowers the outer end, so the ear droops to the side and
            // adds no point to the outline.
            shapes.Pair(Joint::Head, PrimitiveType::Sphere, {0.04f, 0.07f, 0.03f}, {0.042f, 0.02f, 0.036f},
                        {25, 0, 15}, kFur);
            break;
        case Ears::Big:
            shapes.Pair(Joint::Head, PrimitiveType::Cube, {0.05f, 0.082f, 0.0f}, {0.068f, 0.068f, 0.018f},
                        {0, 0, -27}, kFur);
            shapes.Pair(Joint::Head, PrimitiveType::Cube, {0.05f, 0.08f, 0.01f}, {0.042f, 0.042f, 0.004f},
                        {0, 0, -27}, kPink);
            break;
        case Ears::Narrow:
            // A tall thin bar has no corner to turn upwards, so its roll has the opposite sign
            // from the cubes' and leans it 22 degrees outwards.
            shapes.Pair(Joint::Head, PrimitiveType::Cube, {0.046f, 0.1f, 0.0f}, {0.026f, 0.09f, 0.016f},
                        {0, 0, 22}, kMarks);
            break;
        case Ears::Tufted:
            shapes.Pair(Joint::Head, PrimitiveType::Cube, {0.045f, 0.078f, 0.005f}, {0.052f, 0.052f, 0.018f},
                        {0, 0, -35}, kFur);
            // The tuft leans 10 degrees outwards like the ear's corner, at 45 + 35 = 80 degrees.
            // It starts at about y 0.103, inside the ear, whose corner is at about 0.114, so no
            // gap shows.
            shapes.Pair(Joint::Head, PrimitiveType::Cube, {0.058f, 0.125f, 0.005f}, {0.012f, 0.045f, 0.012f},
                        {0, 0, 10}, kMarks);
            break;
    }
}

// Takes the place of the rig's own tail. Shapes on Joint::Tail and Joint::TailTip move with their
// own joints, so a tail in two pieces can bend between them, while Bob and Upright stay in one
// piece.
void AddTail(CatShapes& shapes, Tail tail) {
    // The tail part points up and back (about 51 degrees behind the vertical at rest).
    const Vector3 back{-51, 0, 0};
    switch (tail) {
        case Tail::Striped:
            shapes.Add(Joint::Tail, PrimitiveType::Capsule, {0, 0.04f, -0.05f}, {0.032f, 0.07f, 0.032f}, back,
                       kFur);
            // The bands sit along the tail's axis, the vertical tilted by back: cos 51 is 0.63 and
            // sin 51 is 0.78. From the middle of the tail, t = 0.02 gives y 0.04 + 0.0126 = 0.053
            // and z -0.05 - 0.0156 = -0.066. A new angle in back needs a new vector here. At 0.036
            // the bands are wider than the 0.032 tail, so they stand out from it.
            for (float t : {-0.03f, 0.02f}) {
                shapes.Add(Joint::Tail, PrimitiveType::Cylinder,
                           Vector3(0, 0.04f, -0.05f) + t * Vector3(0, 0.63f, -0.78f),
                           {0.036f, 0.007f, 0.036f}, back, kMarks);
            }
            shapes.Add(Joint::TailTip, PrimitiveType::Capsule, {0, 0.035f, -0.045f}, {0.028f, 0.06f, 0.028f},
                       back, kFur);
            shapes.Add(Joint::TailTip, PrimitiveType::Sphere, {0, 0.075f, -0.095f}, {0.032f, 0.032f, 0.032f},
                       {}, kMarks);
            break;
        case Tail::Bob:
            shapes.Add(Joint::Tail, PrimitiveType::Sphere, {0, 0.0f, -0.02f}, {0.065f, 0.06f, 0.06f}, {},
                       kFur);
            break;
        case Tail::Upright:
            // Tilts the opposite way from back, so the tail stands up and curls slightly forwards.
            shapes.Add(Joint::Tail, PrimitiveType::Capsule, {0, 0.11f, 0.02f}, {0.028f, 0.11f, 0.028f},
                       {30, 0, 0}, kFur);
            // The light tip sits on the same axis, 0.12 from the tail's middle: with cos 30 = 0.87
            // and sin 30 = 0.5 that is y 0.11 + 0.104 and z 0.02 + 0.06. Move it along when the
            // tail's angle or length changes.
            shapes.Add(Joint::Tail, PrimitiveType::Sphere, {0, 0.215f, 0.08f}, {0.04f, 0.04f, 0.04f}, {},
                       kLight);
            break;
        case Tail::Whip:
            shapes.Add(Joint::Tail, PrimitiveType::Capsule, {0, 0.04f, -0.05f}, {0.022f, 0.075f, 0.022f},
                       back, kMarks);
            shapes.Add(Joint::TailTip, PrimitiveType::Capsule, {0, 0.045f, -0.055f}, {0.02f, 0.075f, 0.02f},
                       back, kMarks);
            break;
        case Tail::Bushy:
            // More than twice as thick as the striped tail, 0.075 against 0.032, so the breed can
            // be told by its outline.
            shapes.Add(Joint::Tail, PrimitiveType::Capsule, {0, 0.045f, -0.055f}, {0.075f, 0.085f, 0.075f},
                       back, kFur);
            shapes.Add(Joint::TailTip, PrimitiveType::Sphere, {0, 0.03f, -0.035f}, {0.1f, 0.11f, 0.1f}, {},
                       kFur);
            shapes.Add(Joint::TailTip, PrimitiveType::Sphere, {0, 0.07f, -0.08f}, {0.06f, 0.06f, 0.06f}, {},
                       kMarks);
            break;
    }
}

// The coat over the body: the renderer whose fur a sickness swaps (every renderer of the cat shares
// that material, so the whole cat changes with it).
SkinnedMeshRenderer* AddCoat(CatShapes& shapes, ProceduralRig& rig, Coat coat) {
    // Hangs on the spine, so body shapes move with it. Details on the head or chest go through
    // their own joints, because they have to follow those.
    GameObject* coatObject = GameObject::Create("Coat", rig.Part(Joint::Spine));
    auto* body = coatObject->AddComponent<SkinnedMeshRenderer>();
    // Needed before the first shape: the overload of Add() that takes a renderer does not set
    // materials.
    body->SetSharedMaterials(shapes.Palette());
    // Round haunches for every breed.
    for (float side : {-1.0f, 1.0f}) {
        // Pair() works on joints, so the two sides are written out here to reach the coat's own
        // renderer.
        shapes.Add(*body, PrimitiveType::Sphere, {side * 0.045f, -0.005f, -0.1f}, {0.09f, 0.11f, 0.11f}, {},
                   kFur);
    }
    switch (coat) {
        case Coat::Stripes:
            // Bands round the body, seen from any side.
            for (float z : {-0.08f, -0.01f, 0.06f}) {
                // Turning the cylinder by 90 degrees lays its axis along the body, which makes
                // each band a thin ring: 0.176 wide, 0.166 high and short from front to back.
                shapes.Add(*body, PrimitiveType::Cylinder, {0, 0.005f, z}, {0.176f, 0.012f, 0.166f},
                           {90, 0, 0}, kMarks);
            }
            shapes.Add(Joint::Head, PrimitiveType::Cube, {0, 0.078f, 0.03f}, {0.012f, 0.006f, 0.05f}, {},
                       kMarks);
            break;
        case Coat::Chubby:
            // Wider than the bands of the striped coat, 0.21 against 0.176, which gives the breed
            // its round outline together with the cheeks.
            shapes.Add(*body, PrimitiveType::Sphere, {0, -0.02f, 0}, {0.21f, 0.17f, 0.3f}, {}, kFur);
            shapes.Pair(Joint::Head, PrimitiveType::Sphere, {0.045f, 0.0f, 0.03f}, {0.06f, 0.055f, 0.06f}, {},
                        kFur);
            break;
        case Coat::Bib:
            shapes.Add(*body, PrimitiveType::Sphere, {0, -0.035f, 0.05f}, {0.13f, 0.1f, 0.22f}, {}, kLight);
            shapes.Add(Joint::Head, PrimitiveType::Sphere, {0, 0.03f, 0.07f}, {0.03f, 0.05f, 0.03f}, {},
                       kLight);
            break;
        case Coat::Mask:
            shapes.Add(Joint::Head, PrimitiveType::Sphere, {0, 0.015f, 0.05f}, {0.105f, 0.085f, 0.06f}, {},
                       kMarks);
            break;
        case Coat::Ruff:
            shapes.Add(Joint::Chest, PrimitiveType::Sphere, {0, 0.01f, 0.05f}, {0.19f, 0.17f, 0.13f}, {},
                       kLight);
            shapes.Pair(Joint::Head, PrimitiveType::Sphere, {0.055f, -0.005f, 0.03f}, {0.06f, 0.055f, 0.06f},
                        {}, kFur);
            break;
    }
    // The caller stores this as the renderer of the animal's body. Shapes added to the head or
    // chest are not in it.
    return body;
}

// Runs once for each cat made from the template. The order matters: settings before Build(), the
// palette after it, the shapes after the palette, and the behaviour last, when all it refers to
// exists.
void BuildCat(GameObject& root, const Breed& breed) {
    const float s = breed.size;
    // The volume the player and nurses step into to pick the cat up.
    auto* trigger = root.AddComponent<SphereCollider>();
    // Grows more slowly than the cat, so small breeds stay easy to reach: 1.525 for Cat_01 at size
    // 2.1 and 1.85 for Cat_05 at 3.4.
    trigger->radius = 1.0f + 0.25f * s;
    trigger->center = {0, 0.3f, 0};
    trigger->isTrigger = true;
    auto* agent = root.AddComponent<NavMeshAgent>();
    agent->speed = Tarvel::AnimalBehaviour::MOVEMENT_SPEED_DEFAULT;
    agent->acceleration = 10.0f;
    agent->angularSpeed = 420.0f;
    // Follows the body, so a large breed needs more room: 0.34 for Cat_01, 0.54 for Cat_05.
    agent->radius = 0.16f * s;
    agent->height = 0.5f * s;
    agent->stoppingDistance = 0.3f;

    GameObject* graphics = GameObject::Create("Graphics", root.transform());
    auto* animator = graphics->AddComponent<Animator>();
    animator->SetController(CatController());
    auto* rig = graphics->AddComponent<ProceduralRig>();
    rig->size = s;
    rig->furColor = Hex(breed.fur);
    rig->accentColor = Hex(breed.light);
    rig->speedParameter = "Movement Speed";
    rig->fullSpeed = Tarvel::AnimalBehaviour::MOVEMENT_SEEED_RUN;
    // Both are switched off before Build(), since AddEars() and AddTail() draw the breed's own.
    // Left on, the cat would have two sets.
    rig->catEars = false;
    rig->catTail = false;
    rig->Build(RigKind::Cat);

    // The spine and its renderer come from Build() and are used without a check. The vector is a
    // copy, so the new marking material below leaves the rig's renderers alone until CatShapes
    // hands them the palette.
    std::vector<MaterialPtr> palette =
        rig->Part(Joint::Spine)->gameObject()->GetComponent<MeshRenderer>()->sharedMaterials();
    palette[kMarks] = Material::Create(std::string(breed.name) + " Markings", Hex(breed.marks));
    CatShapes shapes(*rig, palette);
    SkinnedMeshRenderer* coat = AddCoat(shapes, *rig, breed.coat);
    AddEars(shapes, breed.ears);
    AddTail(shapes, breed.tail);

    // A warm ring on the floor while the cat can be picked up.
    GameObject* ring = GameObject::Create("Outline", root.transform());
    auto* ringCanvas = ring->AddComponent<ui::Canvas>();
    ringCanvas->renderMode = ui::RenderMode::WorldSpace;
    ui::RectOf(ring)->sizeDelta = {100, 100};
    // Slightly above the ground, so that the ring does not flicker against the floor; the turn
    // about x below lays it flat.
    ring->transform()->SetLocalPosition({0, 0.05f, 0});
    ring->transform()->SetLocalEulerAngles({90, 0, 0});
    // The canvas is 100 units wide, so the ring measures 0.5 * s: 1.05 across for Cat_01 and 1.7
    // for Cat_05.
    ring->transform()->SetLocalScale(Vector3(0.005f * s));
    auto* ringImage =
        ui::UIBuilder::CreateImage(ring, "Ring", Hex(0xFFD54A, 0.75f), ui::SpriteBank::Get("ring"));
    ui::UIBuilder::Place(ringImage->gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 100});

    auto* animal = root.AddComponent<Tarvel::AnimalBehaviour>();
    animal->animalAnimator = animator;
    animal->skinnedMeshRenderer = coat;
    // Taken from the palette the shapes use, so it is the very material the coat wears now and not
    // a lookalike.
    animal->defaultMaterial = palette[kFur];
    animal->outline = ringCanvas;
}

// The pick-up timer above a cat: a dark disc with a green ring that empties, facing the camera.
class BillboardToCamera : public Component {
public:
    // Copies the camera's rotation instead of aiming at its position, so all timers lie parallel
    // to the screen. Setting the world rotation on each call also cancels the turns of whatever
    // carries the timer. Without a main camera the last rotation stays.
    void LateUpdate() override {
        if (Camera* camera = Camera::main()) {
            transform()->SetRotation(camera->transform()->Rotation());
        }
    }
};

void RegisterWaitingIndicator() {
    Templates::Register(kWaitingIndicatorTemplate, [](GameObject& root) {
        auto* indicator = root.AddComponent<Tarvel::WaitingIndicatorBehaviour>();
        GameObject* canvasObject = GameObject::Create("Canvas", root.transform());
        auto* canvas = canvasObject->AddComponent<ui::Canvas>();
        canvas->renderMode = ui::RenderMode::WorldSpace;
        ui::RectOf(canvasObject)->sizeDelta = {120, 120};
        // Canvas units to world units: 120 * 0.01 makes the disc 1.2 across.
        canvasObject->transform()->SetLocalScale(Vector3(0.01f));
        canvasObject->AddComponent<BillboardToCamera>();
        auto* group = canvasObject->AddComponent<ui::CanvasGroup>();
        // Starts invisible. The indicator receives the group below and can show the whole timer
        // through this one value.
        group->alpha = 0.0f;
        auto* back = ui::UIBuilder::CreateImage(canvasObject, "Back", Hex(0x3A4A66, 0.55f),
                                                ui::SpriteBank::Get("circle"));
        ui::UIBuilder::Place(back->gameObject(), {0.5f, 0.5f}, {0, 0}, {120, 120});
        auto* fill =
            ui::UIBuilder::CreateImage(canvasObject, "Fill", Hex(0x5DDB8A), ui::SpriteBank::Get("ring"));
        ui::UIBuilder::Place(fill->gameObject(), {0.5f, 0.5f}, {0, 0}, {120, 120});
        // The ring is drawn as a part of a circle measured from the top, so the indicator can
        // change its length without touching its size.
        fill->type = ui::Image::Type::Filled;
        fill->fillMethod = ui::Image::FillMethod::Radial360;
        fill->fillOrigin = ui::Image::Top;
        auto* heart =
            ui::UIBuilder::CreateImage(canvasObject, "Icon", Hex(0xFF6F91), ui::SpriteBank::Get("heart"));
        ui::UIBuilder::Place(heart->gameObject(), {0.5f, 0.5f}, {0, 0}, {56, 56});
        indicator->canvasGroup = group;
        indicator->fillbarImage = fill;
    });
}

// Hearts that float up: a burst over a visitor who takes a cured cat home, a trail behind the cat.
void RegisterHearts() {
    // Sets what both effects have in common. The builders capture it by value, because they can
    // run after RegisterHearts() has returned.
    auto hearts = [](ParticleSystem& ps) {
        ps.texture = ui::SpriteBank::Get("heart");
        ps.coneAngle = 180.0f;
        // Negative, so gravity lifts the hearts instead of pulling them down.
        ps.gravityModifier = -0.2f;
        ps.startColor = Hex(0xFF5C8A);
        // Alpha ends at 0, so each heart fades out instead of vanishing at the end of its life.
        ps.endColor = Hex(0xFFB3C8, 0.0f);
    };
    Templates::Register(kHeartParticle, [hearts](GameObject& root) {
        auto* ps = root.AddComponent<ParticleSystem>();
        hearts(*ps);
        ps->loop = false;
        ps->duration = 0.3f;
        // No steady stream: the ten hearts of the burst at time 0 are all there is, and without
        // looping they come once.
        ps->rateOverTime = 0;
        ps->bursts.push_back({0.0f, 10});
        ps->startSpeed = 1.6f;
        ps->startLifetime = 1.4f;
        ps->startSize = 0.6f;
        ps->endSize = 0.3f;
    });
    Templates::Register(kHeartTrailParticle, [hearts](GameObject& root) {
        auto* ps = root.AddComponent<ParticleSystem>();
        hearts(*ps);
        ps->loop = true;
        // Seven a second, each living 1.1 seconds, keeps about eight hearts in the air behind the
        // cat.
        ps->rateOverTime = 7;
        ps->startSpeed = 0.5f;
        ps->startLifetime = 1.1f;
        ps->startSize = 0.4f;
        ps->endSize = 0.15f;
        ps->shapeRadius = 0.2f;
    });
}

// One zone's settings, matched by the object's name. The pointer is not owned, so the text has to
// outlive the plan.
struct SpawnPlan {
    const char* zone;
    Vector3 spawnCenter, spawnSize;  // relative to the zone, half-extents
    Vector3 walkCenter, walkSize;
    std::vector<Animal::Type> animals;
};

// The reception gets the small breeds, the wards the larger (and better paying) ones. The walking
// boxes keep the cats in front of the counter and clear of dispensers and beds. A visitor turns for
// the door as it bends down and sets its cat a few steps back along its way in, so each put-down
// box lies that far beyond its walking box, away from the door.
const std::vector<SpawnPlan>& SpawnPlans() {
    // Sizes are added to both sides of a centre. In Ward A the walking box spans x -4.1 to -1.5
    // and the put-down box -1.0 to 0.0; in the reception they span z -2.9 to -0.7 and -0.25 to
    // 0.25. Check both ranges when moving either box.
    static const std::vector<SpawnPlan> plans = {
        {"Reception",
         {0, 0, 0.0f},
         {1.8f, 0, 0.25f},
         {0, 0, -1.8f},
         {2.6f, 0, 1.1f},
         {Animal::Type::Cat_01, Animal::Type::Cat_02, Animal::Type::Cat_03}},
        {"Ward A",
         {-0.5f, 0, 0.8f},
         {0.5f, 0, 0.4f},
         {-2.8f, 0, 0.8f},
         {1.3f, 0, 0.9f},
         {Animal::Type::Cat_02, Animal::Type::Cat_03, Animal::Type::Cat_04}},
        {"Ward B",
         {0.5f, 0, 0.8f},
         {0.5f, 0, 0.4f},
         {2.8f, 0, 0.8f},
         {1.3f, 0, 0.9f},
         {Animal::Type::Cat_03, Animal::Type::Cat_04, Animal::Type::Cat_05}},
    };
    return plans;
}

// Where visitors come from: the lawn outside the entrance.
constexpr Vector3 kVisitorDoor{0, 0, -19.0f};

Tarvel::AnimalSpawner* FindSpawner(const std::string& key) {
    Tarvel::LevelSystem::Level* level = Tarvel::LevelSystem::LevelController::CurrentLevel();
    if (!level) {
        return nullptr;
    }
    for (const auto& zone : level->Zones()) {
        if (zone && (zone->gameObject()->Name() == key || std::to_string(zone->ID()) == key)) {
            // The first zone that matches ends the search, even when it has no spawner. That also
            // gives null, which is why the caller's message covers both cases.
            return dynamic_cast<Tarvel::AnimalSpawner*>(zone->animalSpawner.Get());
        }
    }
    return nullptr;
}

}  // namespace

void RegisterPatientsTemplates() {
    for (const Breed& breed : kBreeds) {
        // Capturing by reference works here because it refers to the element of kBreeds, which
        // lives as long as the program, and not to the loop's variable.
        Templates::Register(breed.name, [&breed](GameObject& root) { BuildCat(root, breed); });
    }
    RegisterWaitingIndicator();
    RegisterHearts();
}

void BuildPatientsMain(GameObject* game, Tarvel::LevelSystem::LevelController& levels) {
    // The controllers get names and not objects, so these have to be the names used in
    // RegisterPatientsTemplates().
    levels.waitingIndicatorObject = kWaitingIndicatorTemplate;
    Tarvel::ParticlesController::RegisterParticle(kHeartParticle, kHeartParticle);
    Tarvel::ParticlesController::RegisterParticle(kHeartTrailParticle, kHeartTrailParticle);
    if (game) {
        game->AddComponent<PatientsDebug>();
    }
}

void BuildSpawners(const std::vector<Tarvel::Zone*>& zones) {
    for (Tarvel::Zone* zone : zones) {
        // Tables mark the zones that treat patients, so call this after they have been added; a
        // zone without them gets no spawner.
        if (!zone || zone->tableZones.empty()) {
            continue;
        }
        // Kept in a variable because the fallback plan points into its text; a temporary would be
        // gone by the time the plan is used.
        const std::string name = zone->gameObject()->Name();
        // A zone with tables but no plan of its own still receives patients, around its middle.
        SpawnPlan plan{name.c_str(), {0, 0, 0},       {1.0f, 0, 1.0f},
                       {0, 0, 0},    {1.5f, 0, 1.5f}, {Animal::Type::Cat_01, Animal::Type::Cat_02}};
        // A plan with the zone's name replaces the fallback as a whole, its boxes and its breeds.
        for (const SpawnPlan& p : SpawnPlans()) {
            if (name == p.zone) {
                plan = p;
            }
        }
        GameObject* object = GameObject::Create("Animal Spawner", zone->transform());
        object->transform()->SetPosition(zone->transform()->Position());
        auto* spawner = object->AddComponent<Tarvel::AnimalSpawner>();
        GameObject* door = GameObject::Create("Visitor Door", object->transform());
        // Set in world space although the door is a child of the spawner, so visitors to every
        // zone come from the same spot on the lawn.
        door->transform()->SetPosition(kVisitorDoor);
        spawner->spawnPoint = door->transform();
        spawner->spawnRadius = 1.2f;
        spawner->spawnZoneCenter = plan.spawnCenter;
        spawner->spawnZoneSize = plan.spawnSize;
        spawner->walkingZoneCenter = plan.walkCenter;
        spawner->walkingZoneSize = plan.walkSize;
        // Every breed is paired with every sickness: three breeds give nine entries, the
        // fallback's two give six. No pair is entered twice, so none is favoured by the list.
        for (Animal::Type type : plan.animals) {
            for (SicknessType sickness :
                 {SicknessType::Dirt, SicknessType::Infection, SicknessType::Temperature}) {
                spawner->spawnTypes.push_back({type, sickness});
            }
        }
        // Done last, so the zone is given a spawner that is already complete.
        zone->animalSpawner = spawner;
    }
}

void PatientsDebug::OnEnable() {
    DebugCommands::Register(
        "patient",
        "patient ZONE [TYPE [SICKNESS]]: a visitor brings a patient to the zone now (ZONE is its name or id; "
        "TYPE Cat_01..Cat_05, SICKNESS Dirt, Infection or Temperature)",
        [](const std::vector<std::string>& args, std::string& error) {
            if (args.empty()) {
                error = "expected: patient ZONE [TYPE [SICKNESS]]";
                return false;
            }
            // Zone names may hold spaces ("Ward A"): the type and sickness are the trailing words.
            std::vector<std::string> words = args;
            SicknessType sickness = SicknessType::Dirt;
            Animal::Type type = Animal::Type::Cat_01;
            // Read from the end, sickness before type: "Ward A Cat_04 Infection" loses Infection,
            // then Cat_04, and leaves "Ward A". At least one word always remains for the zone. A
            // misspelt type stays in the key and so turns up in the error about the zone.
            if (words.size() > 1 && Tarvel::TryParseEnum(words.back(), sickness)) {
                words.pop_back();
            }
            if (words.size() > 1 && Tarvel::TryParseEnum(words.back(), type)) {
                words.pop_back();
            }
            std::string key;
            for (const auto& w : words) key += (key.empty() ? "" : " ") + w;
            Tarvel::AnimalSpawner* spawner = FindSpawner(key);
            if (!spawner) {
                error = "no zone \"" + key + "\" that receives patients";
                return false;
            }
            // A spawner that belongs to a closed zone exists but has no zone yet, so it gets a
            // message of its own.
            if (!spawner->Zone()) {
                error = "zone \"" + key + "\" is not open";
                return false;
            }
            // Goes straight to the spawner, so the visitor comes now instead of at the spawner's
            // own time.
            if (!spawner->SpawnVisitorWithRandomAnimal(type, sickness)) {
                error = "no visitor could bring a " + std::string(Tarvel::EnumName(type));
                return false;
            }
            return true;
        });
}

void PatientsDebug::OnDisable() {
    // Has to match the word used in OnEnable(), so that switching the component off removes the
    // command again.
    DebugCommands::Unregister("patient");
}

}  // namespace content
