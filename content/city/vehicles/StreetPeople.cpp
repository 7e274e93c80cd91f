/*
 * Defines the walking people as templates that can be spawned by name. A table of looks drives
 * everything: RegisterStreetPeople registers one builder per row, and PedestrianTemplates lists
 * the same names for whoever picks people to spawn. When a template is built, BuildPerson puts
 * navigation, a trigger volume and the walking behaviour on the root, and the animator and body on
 * a child. The animator controller is shared and constant, so what differs between people lives in
 * their own components.
 */
#include "content/city/vehicles/StreetPeople.h"

#include <memory>

#include "content/city/vehicles/VehicleLook.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/kits/vehicles/Pedestrian.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace content::vehicles {

using namespace engine;

// Walking at the pace "Movement Speed" gives, a stagger (the rig bends as if winded) on "Stagger",
// lying on the back while "Down" holds.
std::shared_ptr<const AnimatorController> WalkerController() {
    // Built on the first call and then shared by each walker; it is handed out as const because a
    // change would reach them all.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        using C = AnimatorController;
        using T = AnimatorControllerParameterType;
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("Movement Speed", T::Float);
        c->AddParameter("Stagger", T::Trigger);
        c->AddParameter("Down", T::Bool);
        c->AddLayer("Base Layer");
        c->AddState(0, "Walk", 1.0f, true, RigMotion::Locomotion);
        c->AddState(0, "Stagger", 0.9f, false, RigMotion::Pick);
        c->AddState(0, "Down", 1.0f, true, RigMotion::Lie);
        c->AddTransition(0, "", "Down", {C::If("Down")}, 0.15f);
        // Getting up leads straight to Walk, even if the fall cut a stagger short. The slower
        // blend, 0.4 s against 0.15 s for falling, makes rising look like more effort.
        c->AddTransition(0, "Down", "Walk", {C::IfNot("Down")}, 0.4f);
        c->AddTransition(0, "Walk", "Stagger", {C::If("Stagger")}, 0.08f);
        // This transition has no condition, so the walk resumes by itself once the stagger has
        // played.
        c->AddExitTransition(0, "Stagger", "Walk", 1.0f, {}, 0.2f);
        c->SetDefaultState(0, "Walk");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

namespace {

enum class Extra { None, Cap, Backpack, Bag, SunHat, Bun };

struct Look {
    float size;
    unsigned skin, shirt, pants, shoes, hair;
    Extra extra;
};

// A row's position is its template number, so reordering rows changes who "Pedestrian 2" is, and a
// new row adds a template without further edits. Colours are 0xRRGGBB.
constexpr Look kLooks[] = {
    {1.0f, 0xF2C6A0, 0xFF7B6B, 0x34405C, 0x2E2A2B, 0x3B2616, Extra::Cap},
    {1.06f, 0xB97A56, 0x5EC2F2, 0xE8E2D4, 0x8A4B2E, 0x1E1A18, Extra::Backpack},
    {0.94f, 0xFFE0C7, 0xB98CF2, 0x5C6670, 0xF2F2F2, 0xD9A441, Extra::Bun},
    {1.02f, 0x8D5A3B, 0xFFD45C, 0x3E5C3A, 0x2E2A2B, 0x141414, Extra::Bag},
    {0.97f, 0xF5CBA7, 0x6FD08C, 0x7A5536, 0x6B4F3A, 0xA65E2E, Extra::SunHat},
    {1.1f, 0xE0AC85, 0x4A5A78, 0x232833, 0x1B1B1E, 0x9C9C9C, Extra::None},
};

// Both the registration and the published list take names from here, which keeps them matching.
std::string Name(int i) { return "Pedestrian " + std::to_string(i); }

void Accessory(ProceduralRig& rig, const Look& look) {
    Transform* head = rig.Part(ProceduralRig::Joint::Head);
    Transform* chest = rig.Part(ProceduralRig::Joint::Chest);
    Transform* hand = rig.Part(ProceduralRig::Joint::RightHand);
    const float s = look.size;
    switch (look.extra) {
        case Extra::Cap:
            Primitives::AddPart(head, PrimitiveType::Sphere, {0, 0.2f * s, 0}, Vector3(0.27f, 0.14f, 0.27f) * s, Mat("Cap", 0x2D6CDF));
            Primitives::AddPart(head, PrimitiveType::Cube, {0, 0.19f * s, 0.15f * s}, Vector3(0.2f, 0.02f, 0.12f) * s, Mat("Cap Peak", 0x2D6CDF));
            break;
        case Extra::Backpack:
            Primitives::AddPart(chest, PrimitiveType::Cube, {0, 0.05f * s, -0.2f * s}, Vector3(0.32f, 0.38f, 0.16f) * s, Mat("Backpack", 0xE8643C));
            break;
        case Extra::Bag:
            Primitives::AddPart(hand, PrimitiveType::Cube, {0, -0.15f * s, 0}, Vector3(0.1f, 0.26f, 0.3f) * s, Mat("Shopping Bag", 0xF4E3C1));
            break;
        case Extra::SunHat:
            Primitives::AddPart(head, PrimitiveType::Cylinder, {0, 0.22f * s, 0}, Vector3(0.5f, 0.015f, 0.5f) * s, Mat("Sun Hat", 0xF2D98C));
            Primitives::AddPart(head, PrimitiveType::Sphere, {0, 0.25f * s, 0}, Vector3(0.26f, 0.16f, 0.26f) * s, Mat("Sun Hat", 0xF2D98C));
            break;
        case Extra::Bun:
            Primitives::AddPart(head, PrimitiveType::Sphere, {0, 0.25f * s, -0.09f * s}, Vector3(0.13f) * s, Mat("Hair Bun", look.hair));
            break;
        case Extra::None:
            break;
    }
}

void BuildPerson(GameObject& root, const Look& look) {
    auto* agent = root.AddComponent<NavMeshAgent>();
    agent->speed = 1.4f;
    agent->acceleration = 6.0f;
    agent->angularSpeed = 360.0f;
    agent->radius = 0.35f;
    agent->height = 1.8f * look.size;
    agent->stoppingDistance = 0.4f;
    // The volume a car's body is felt with: a trigger, so cars are not stopped dead by people.
    auto* feel = root.AddComponent<CapsuleCollider>();
    feel->isTrigger = true;
    feel->radius = 0.35f;
    feel->height = 1.8f * look.size;
    // Half the height, which puts the capsule's foot at the root's origin: at size 1.1 it is 1.98
    // tall and centred at 0.99.
    feel->center = {0, 0.9f * look.size, 0};
    auto* walker = root.AddComponent<Pedestrian>();
    // The looks give 1.22 to 1.43, less than half of the rig's fullSpeed below, so people stroll
    // rather than run.
    walker->walkSpeed = 1.3f * look.size;  // taller people stride out
    GameObject* graphics = GameObject::Create("Graphics", root.transform());
    auto* animator = graphics->AddComponent<Animator>();
    animator->SetController(WalkerController());
    auto* rig = graphics->AddComponent<ProceduralRig>();
    rig->speedParameter = "Movement Speed";
    rig->fullSpeed = 3.0f;
    rig->size = look.size;
    rig->skinColor = Hex(look.skin);
    rig->shirtColor = Hex(look.shirt);
    rig->pantsColor = Hex(look.pants);
    rig->shoeColor = Hex(look.shoes);
    rig->hairColor = Hex(look.hair);
    rig->Build(RigKind::Person);
    Accessory(*rig, look);
}

}  // namespace

const std::vector<std::string>& PedestrianTemplates() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (std::size_t i = 0; i < std::size(kLooks); ++i) n.push_back(Name(static_cast<int>(i)));
        return n;
    }();
    return names;
}

void RegisterStreetPeople() {
    for (std::size_t i = 0; i < std::size(kLooks); ++i) {
        const Look& look = kLooks[i];
        // The builder runs later, long after this loop, and keeps a reference to its row. That
        // holds because kLooks lives as long as the program; a reference to a local copy would
        // dangle.
        Templates::Register(Name(static_cast<int>(i)), [&look](GameObject& root) { BuildPerson(root, look); });
    }
}

}  // namespace content::vehicles
