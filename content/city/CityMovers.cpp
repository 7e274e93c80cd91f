/*
 * Builds the moving props of a streamed group from primitives and small behaviour components.
 * AddGroupMovers picks the set by the group's trgNumber and hangs it under the group's object,
 * using the builders above it for single props. RegisterCityMoverTemplates has to run before a
 * group with sheep is built, because Sheep makes its copies from that template. The props layer
 * and the people animator are set up on first use and then shared.
 */
#include "content/city/CityMovers.h"

#include "city/ambience/RandomPosition.h"
#include "city/ambience/RotateBehaviour1.h"
#include "city/ambience/Rotateobject.h"
#include "city/ambience/RotatingScript.h"
#include "city/ambience/ShoriScript.h"
#include "city/ambience/UpandDown.h"
#include "city/ambience/colorChange.h"
#include "city/ambience/fartrigger2.h"
#include "content/city/CityPalette.h"
#include "content/city/CityShapes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace content::city {
using namespace engine;
namespace {

MaterialPtr Paint(const char* name, unsigned rgb) { return Material::Create(name, Hex(rgb)); }

// Callers pass city coordinates here, while the offsets given to Part count from the prop itself.
GameObject* Prop(GameObject& parent, const char* name, const Vector3& at) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->SetPosition(at);
    go->SetLayer(PropsLayer());
    return go;
}

void Part(GameObject* go, PrimitiveType type, const Vector3& at, const Vector3& size, const MaterialPtr& m,
          const Vector3& euler = Vec3::zero) {
    // Prop sets the layer on its own object only, before it has parts, so each part is given it
    // here.
    Primitives::AddPart(go->transform(), type, at, size, m, euler)->SetLayer(PropsLayer());
}

void Buoy(GameObject& root, const Vector3& at, float phase) {
    GameObject* buoy = Prop(root, "Buoy", at);
    Part(buoy, PrimitiveType::Sphere, {0, 0, 0}, {1.2f, 1.0f, 1.2f}, Paint("Buoy Red", 0xFF4D5E));
    Part(buoy, PrimitiveType::Cylinder, {0, 0.7f, 0}, {0.5f, 0.3f, 0.5f}, Paint("Buoy White", 0xFFFFFF));
    auto* bob = buoy->AddComponent<UpandDown>();
    bob->amplitude = 0.22f;
    // The phase, 0 to 6 along the row, changes the rate and not the starting point: 0.35 for the
    // first buoy up to 0.95 for the last, so they fall out of step.
    bob->frequency = 0.35f + phase * 0.1f;
}

void Boat(GameObject& root, const Vector3& at) {
    GameObject* boat = Prop(root, "Sailing Boat", at);
    Part(boat, PrimitiveType::Cube, {0, 0.3f, 0}, {2.2f, 0.9f, 6.5f}, Paint("Hull", 0xFFFFFF));
    Part(boat, PrimitiveType::Cube, {0, 0.78f, 0}, {2.3f, 0.12f, 6.6f}, Paint("Hull Stripe", 0x3C8DDE));
    Part(boat, PrimitiveType::Cylinder, {0, 4.0f, 0.4f}, {0.15f, 3.3f, 0.15f}, Paint("Mast", 0xD8DEE4));
    Part(boat, PrimitiveType::Cube, {0, 4.2f, -0.8f}, {0.06f, 5.0f, 2.4f}, Paint("Sail", 0xFFF8E8));
    auto* drift = boat->AddComponent<RandomPosition>();
    // These are small values around zero, not city coordinates like the boat's own place. Height
    // stays 0 and the turns are about the vertical axis only, which keeps the boat level.
    drift->positions = {{12, 0, 0}, {-12, 0, 0}, {0, 0, 18}, {0, 0, -18}};
    drift->rotate = {Quat::Euler(0, 10, 0), Quat::Euler(0, 170, 0), Quat::Euler(0, 95, 0), Quat::Euler(0, 280, 0)};
}

void Sheep(GameObject& root, const Vector3& at, float yaw) {
    GameObject* sheep = Instantiate(Template(kSheepTemplate), at, Quat::Euler(0, yaw, 0), root.transform());
    // The template gives the layer to its parts but not to its root, so the whole copy is set
    // here.
    if (sheep) sheep->SetLayerRecursively(PropsLayer());
}

void Dancer(GameObject& root, const Vector3& at) {
    // The dancer stands still until the player comes within a few metres.
    GameObject* dancer = Prop(root, "Street Dancer", at);
    auto* animator = dancer->AddComponent<Animator>();
    animator->SetController(CityPersonController());
    // The controller starts in Idle and has no transition into or out of Dance, so the state must
    // be played by name.
    animator->Play("Dance");
    auto* rig = dancer->AddComponent<ProceduralRig>();
    rig->shirtColor = Hex(0xFF6FA8);
    rig->pantsColor = Hex(0x2F6FDE);
    rig->hairColor = Hex(0x1E1A18);
    rig->Build(RigKind::Person);
    // The trigger is an object of its own beside the dancer. Its box reaches 7 metres to each side
    // and from the ground up to 4 metres.
    GameObject* zone = Prop(root, "Dancer Trigger", at);
    auto* box = zone->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {14, 4, 14};
    box->center = {0, 2, 0};
    zone->AddComponent<fartrigger2>()->girl = dancer;
}

void Mannequin(GameObject& root, const Vector3& at, float yaw) {
    // A body with a skeleton, and a coat made for the same bones that takes them over.
    GameObject* body = Prop(root, "Mannequin", at);
    body->transform()->SetEulerAngles({0, yaw, 0});
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetPrimitive(PrimitiveType::Capsule);
    skin->SetSharedMaterial(Paint("Mannequin", 0xF4EFE8));
    body->transform()->SetLocalScale({0.55f, 0.9f, 0.4f});
    for (const char* bone : {"Hips", "Spine", "Chest", "Neck", "Head", "LeftArm", "RightArm"}) {
        GameObject* b = GameObject::Create(bone, body->transform());
        skin->bones.push_back(b);
    }
    // The coat stands beside the body in the hierarchy, not under it, so the body's scale does not
    // stretch it; its own scale is a little wider to cover the body.
    GameObject* coat = Prop(root, "Coat", at + Vector3(0, 0.25f, 0));
    auto* cloth = coat->AddComponent<SkinnedMeshRenderer>();
    cloth->SetPrimitive(PrimitiveType::Cylinder);
    cloth->SetSharedMaterial(Paint("Coat", 0xE8505B));
    coat->transform()->SetLocalScale({0.62f, 0.5f, 0.46f});
    // Each of these names also occurs among the body's bones, but at another index for some: Chest
    // is 0 here and 2 there. The names, not the order, tie the two lists together.
    for (const char* bone : {"Chest", "Spine", "LeftArm", "RightArm"}) cloth->bones.push_back(GameObject::Create(bone, coat->transform()));
    coat->AddComponent<ShoriScript>()->SourcObject = body;
}

}  // namespace

int PropsLayer() {
    // The static runs the lambda once, so layer 8 is named on the first call and later calls just
    // return the number.
    static const int layer = [] {
        const int l = 8;
        LayerMask::SetLayerName(l, kPropsLayer);
        return l;
    }();
    return layer;
}

// One read-only controller for everyone who asks. The layer is added before the states that refer
// to it as 0, and the states before the transitions that name them. Setting "Walking" moves
// between Idle and Walk in both directions.
std::shared_ptr<const AnimatorController> CityPersonController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("Walking", AnimatorControllerParameterType::Bool);
        c->AddParameter("Movement Multiplier", AnimatorControllerParameterType::Float, 1.0f);
        c->AddLayer("Base Layer");
        c->AddState(0, "Idle", 2.0f, true, RigMotion::Idle);
        c->AddState(0, "Walk", 0.9f, true, RigMotion::Locomotion);
        c->AddState(0, "Dance", 0.6f, true, RigMotion::Walk);
        c->AddTransition(0, "Idle", "Walk", {AnimatorController::If("Walking")}, 0.15f);
        c->AddTransition(0, "Walk", "Idle", {AnimatorController::IfNot("Walking")}, 0.15f);
        c->SetDefaultState(0, "Idle");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

void RegisterCityMoverTemplates() {
    // A sheep: a round woolly body, a dark face, four legs; its own behaviour comes with its owner.
    Templates::Register(kSheepTemplate, [](GameObject& root) {
        // The tag has the same spelling as kSheepTemplate but is written out separately, so
        // renaming one leaves the other as it was.
        root.SetTag("Vochxar");
        Part(&root, PrimitiveType::Sphere, {0, 0.85f, 0}, {1.05f, 0.85f, 1.45f}, Paint("Wool", 0xFAFAF5));
        Part(&root, PrimitiveType::Sphere, {0, 1.05f, 0.8f}, {0.42f, 0.48f, 0.55f}, Paint("Sheep Face", 0x3A3A40));
        for (float x : {-0.3f, 0.3f})
            for (float z : {-0.45f, 0.45f}) Part(&root, PrimitiveType::Cylinder, {x, 0.25f, z}, {0.14f, 0.25f, 0.14f}, Paint("Sheep Leg", 0x3A3A40));
        // The box spans heights 0.2 to 1.4, clear of the ground.
        auto* box = root.AddComponent<BoxCollider>();
        box->size = {1.1f, 1.2f, 1.6f};
        box->center = {0, 0.8f, 0};
    });
}

void AddGroupMovers(GameObject& root, const CityLayout& l, const StreamGroup& g) {
    const Rect& r = g.area;
    switch (g.trgNumber) {
    case 7:
    case 8:
    case 13: {
        // A flock grazing in the middle of each field.
        const Vector2 c = r.Centre();
        for (int i = 0; i < 9; ++i) {
            // The seed comes only from group number and index, 700 to 708 for group 7, so no two
            // sheep share one and a group built again asks for the same flock.
            const std::uint32_t h = Hash(static_cast<std::uint32_t>(g.trgNumber * 100 + i));
            // Different bits give x, z and heading, each offset running from -60 to 59. For h =
            // 0x12345, h % 120 is 45 and (h >> 8) % 120 is 51, so the sheep stands 15 metres west
            // and 9 south of the centre, at heading 1.
            const Vector3 at{c.x - 60 + static_cast<float>(h % 120), 20, c.y - 60 + static_cast<float>((h >> 8) % 120)};
            Sheep(root, at, static_cast<float>((h >> 16) % 360));
        }
        if (g.trgNumber == 7) {
            // The windmill's sails on the tower of its field.
            GameObject* sails = Prop(root, "Windmill Sails", {r.x1 - 40, 20 + 16.5f, r.z0 + 80 - 4.2f});
            // The offset and the blade turn by the same angle, so the long side points away from
            // the hub. Blade 0 sits at (0, 4.5), blade 1 at (-4.5, 0), and each runs from 0.25 to
            // 8.75 metres out.
            for (int k = 0; k < 4; ++k)
                Part(sails, PrimitiveType::Cube, Quat::Euler(0, 0, 90.0f * static_cast<float>(k)) * Vector3(0, 4.5f, 0), {1.3f, 8.5f, 0.12f},
                     Paint("Sail Cloth", 0xFFF3E0), {0, 0, 90.0f * static_cast<float>(k)});
            auto* turn = sails->AddComponent<RotatingScript>();
            turn->zRotation = 1;
            turn->SpeedRotation = 1.2f;
        }
        break;
    }
    case 9:
        for (int i = 0; i < 7; ++i) Buoy(root, {520, l.seaLevel, 900.0f + 300.0f * static_cast<float>(i)}, static_cast<float>(i));
        Boat(root, {455, l.seaLevel + 0.1f, 1500});
        Boat(root, {420, l.seaLevel + 0.1f, 2450});
        break;
    case 11: Dancer(root, {1030, 20, 940}); break;
    case 1: Mannequin(root, {935, 20.15f, 1109}, 180); break;
    case 3: {
        // The club: a neon strip that pulses and a glitter ball that turns.
        const Anchor* club = l.FindAnchor(CityLayout::kClub);
        GameObject* neon = Prop(root, "Club Neon", club->position + Vector3(0, 7.3f, 3.2f));
        // The renderer sits on the neon object itself, together with colorChange, rather than on a
        // child made by Part; the size is therefore the object's own scale.
        neon->AddComponent<MeshRenderer>()->SetPrimitive(PrimitiveType::Cube);
        neon->transform()->SetLocalScale({10.5f, 0.35f, 0.2f});
        auto glow = Material::Create("Neon", Hex(0xFF4FD8));
        // Unlit, so the strip keeps its full colour at night; it starts in the same pink as
        // color01.
        glow->lit = false;
        neon->GetComponent<MeshRenderer>()->SetSharedMaterial(glow);
        auto* pulse = neon->AddComponent<colorChange>();
        pulse->color01 = Hex(0xFF4FD8);
        pulse->color02 = Hex(0x4FE3FF);
        GameObject* ball = Prop(root, "Glitter Ball", club->position + Vector3(3.6f, 2.6f, 3.2f));
        Part(ball, PrimitiveType::Sphere, {0, 0, 0}, Vector3(1.1f), Paint("Glitter", 0xE6E9F2));
        ball->AddComponent<RotateBehaviour1>()->RotationAmount = {0, 80, 0};
        break;
    }
    case 17: {
        // The radar's dish on its tower.
        GameObject* radar = Prop(root, "Radar", {1000, 29, 640});
        // The tilt belongs to the dish and the turning to its parent, so the dish keeps its 12
        // degree lean all the way round.
        Part(radar, PrimitiveType::Cube, {0, 1.2f, 0}, {7, 2.4f, 0.35f}, Paint("Radar Dish", 0xE6E9F2), {-12, 0, 0});
        Part(radar, PrimitiveType::Cylinder, {0, 0.3f, 0}, {0.8f, 0.3f, 0.8f}, Paint("Radar Base", 0x9AA3AE));
        radar->AddComponent<Rotateobject>()->speed = 45;
        break;
    }
    default: break;
    }
}

}  // namespace content::city
