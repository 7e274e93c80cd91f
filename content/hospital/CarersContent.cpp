/*
 * Builds the templates for three visitor looks and one nurse, gives the level controller the nurse
 * template's name and answers the "hire" debug command. Each template is a function run on a root
 * object: Person() adds the agent, animator, rig and carrying container, then the role adds its
 * own volume and behaviour and connects them to that animator and container. One animator
 * controller serves them all. Templates are found by name, so they have to be registered before
 * anything is made from them. The command looks its zone up in the current level whenever it is
 * called.
 */
#include "content/hospital/CarersContent.h"

#include <memory>
#include <string>
#include <vector>

#include "hospital/actors/nurses/NurseBehaviour.h"
#include "hospital/actors/visitors/VisitorAnimatorCallbackHandler.h"
#include "hospital/actors/visitors/VisitorBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/input/DebugCommands.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

namespace content {
namespace {

using namespace engine;

// Splits 0xRRGGBB into bytes and scales each to 0..1: 0x5B9BF0 gives 91, 155 and 240, so about
// 0.36, 0.61 and 0.94. Alpha is fixed at 1.
Color Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, 1.0f};
}

// People's animator: idle, running (its pace from "Movement Speed"), bending to put an animal down
// (raising "OnAnimalPlaced" halfway) and the "Hands" layer that holds the arms out.
std::shared_ptr<const AnimatorController> PersonController() {
    // Built on the first call and then shared by every person. It is handed out as const, because
    // a change made for one would reach them all.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        using C = AnimatorController;
        using P = AnimatorControllerParameterType;
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("Run", P::Bool);
        c->AddParameter("Pick", P::Trigger);
        c->AddParameter("Idle", P::Trigger);
        c->AddParameter("Movement Speed", P::Float);
        c->AddParameter("Movement Multiplier", P::Float, 1.0f);
        c->AddLayer("Base Layer");
        c->AddState(0, "Idle", 2.0f, true, RigMotion::Idle);
        c->AddState(0, "Run", 0.7f, true, RigMotion::Locomotion);
        // The index is kept because AddEvent takes a state by number, where the transitions take
        // names.
        const int pick = c->AddState(0, "Pick", 0.8f, false, RigMotion::Pick);
        // The time, 0.4, is half of the 0.8 given to the state, so a change to one calls for a
        // change to the other. The name is the handler's own constant, which keeps sender and
        // receiver in step.
        c->AddEvent(0, pick, 0.4f, Tarvel::VisitorAnimatorCallbackHandler::kAnimalPlacedEvent);
        c->AddTransition(0, "Idle", "Run", {C::If("Run")}, 0.15f);
        c->AddTransition(0, "Run", "Idle", {C::IfNot("Run")}, 0.15f);
        c->AddTransition(0, "", "Pick", {C::If("Pick")}, 0.1f);
        // No condition is asked for: once the bend has played out the person returns to Idle, and
        // a "Run" that is still set leads on from there.
        c->AddExitTransition(0, "Pick", "Idle", 1.0f, {}, 0.15f);
        c->SetDefaultState(0, "Idle");
        // Layers are numbered from 0 in the order they are added, so this one is the 1 in the
        // AddState call below.
        c->AddLayer("Hands", 0.0f);
        c->AddState(1, "Hold", 1.0f, true, RigMotion::Idle);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

struct PersonLook {
    const char* name;
    // Scales the rig and the height of the carrying container. The agent and the trigger volumes
    // stay the same for every look.
    float size;
    unsigned skin, shirt, pants, shoes, hair;
};

// Pet owners of different builds and clothes, so a stream of them does not read as one person.
constexpr PersonLook kVisitors[] = {
    {"Visitor_01", 1.0f, 0xF5CBA7, 0x5B9BF0, 0x3A4670, 0x3A3335, 0x5C3A1E},
    {"Visitor_02", 1.08f, 0xC68E67, 0xF2C94C, 0x6B4F3A, 0x2E2A2B, 0x1E1A18},
    {"Visitor_03", 0.92f, 0xFFE0C7, 0xB07CE8, 0x4F5B66, 0x8A4B2E, 0xB8B8C0},
};
// The nurses' uniform: rose scrubs with a white cap, unlike the player's green ones.
constexpr PersonLook kNurse{"Nurse", 1.0f, 0xF0C4A0, 0xFF8FB8, 0xFF8FB8, 0xFFFFFF, 0x4A2C1A};

// A person on a navigation agent: animator and rig on the "Graphics" child, the arms' container in
// front of the chest, a trigger volume that feels the player and nurses coming close.
GameObject* Person(GameObject& root, const PersonLook& look, float agentSpeed) {
    auto* agent = root.AddComponent<NavMeshAgent>();
    agent->speed = agentSpeed;
    agent->acceleration = 12.0f;
    agent->angularSpeed = 540.0f;
    agent->radius = 0.4f;
    agent->height = 1.8f;
    agent->stoppingDistance = 0.6f;
    GameObject* graphics = GameObject::Create("Graphics", root.transform());
    auto* animator = graphics->AddComponent<Animator>();
    animator->SetController(PersonController());
    auto* rig = graphics->AddComponent<ProceduralRig>();
    // Size and colours go in before Build(), which makes the body from them.
    rig->size = look.size;
    rig->skinColor = Hex(look.skin);
    rig->shirtColor = Hex(look.shirt);
    rig->pantsColor = Hex(look.pants);
    rig->shoeColor = Hex(look.shoes);
    rig->hairColor = Hex(look.hair);
    rig->Build(RigKind::Person);
    GameObject* container = GameObject::Create("Carrying Container", root.transform());
    // The height follows the person's size, 1.05 * 1.08 = 1.134 for Visitor_02, while the reach of
    // 0.55 is the same for all. RegisterVisitor() and RegisterNurse() look the container up by
    // name, so a rename has to be made there too.
    container->transform()->SetLocalPosition({0.0f, 1.05f * look.size, 0.55f});
    // Callers need this child and not the root: the animator sits on it, and the head is looked up
    // below it.
    return graphics;
}

// Look and variant are captured by value, since the builder can run after this call has returned.
void RegisterVisitor(const PersonLook& look, int variant) {
    Templates::Register(look.name, [look, variant](GameObject& root) {
        root.SetTag("Visitor");
        GameObject* graphics = Person(root, look, 3.2f);
        graphics->AddComponent<Tarvel::VisitorAnimatorCallbackHandler>();
        // Something to tell the owners apart at a glance besides their clothes.
        Transform* head = graphics->transform()->Find("Hips/Spine/Chest/Neck/Head");
        // Variant 0 gets no extra, 1 a hat and 2 a handbag. The hat is parented to the head so
        // that it moves with it; if the head is not found, the hat is left out.
        if (variant == 1 && head) {
            Primitives::AddPart(head, PrimitiveType::Cylinder, {0, 0.2f, 0}, {0.36f, 0.06f, 0.36f},
                                Material::Create("Hat Brim", Hex(0x6B4F3A)));
            Primitives::AddPart(head, PrimitiveType::Cylinder, {0, 0.3f, 0}, {0.22f, 0.1f, 0.22f},
                                Material::Create("Hat", Hex(0x6B4F3A)));
        } else if (variant == 2) {
            // Parented to the graphics child and not to a joint, so the bag keeps its place while
            // the arms swing.
            Primitives::AddPart(graphics->transform(), PrimitiveType::Cube, {0.32f, 0.95f, -0.05f},
                                {0.12f, 0.3f, 0.25f}, Material::Create("Handbag", Hex(0xE85D75)));
        }
        auto* trigger = root.AddComponent<SphereCollider>();
        // The centre is 0.9 up, so at floor level the sphere reaches sqrt(1.6 * 1.6 - 0.9 * 0.9),
        // about 1.32, to each side.
        trigger->radius = 1.6f;
        trigger->center = {0, 0.9f, 0};
        trigger->isTrigger = true;
        auto* visitor = root.AddComponent<Tarvel::VisitorBehaviour>();
        visitor->visitorAnimator = graphics->GetComponent<Animator>();
        visitor->carryingContainer = root.transform()->Find("Carrying Container");
    });
}

void RegisterNurse() {
    Templates::Register(kNurseTemplate, [](GameObject& root) {
        root.SetTag("Nurse");
        GameObject* graphics = Person(root, kNurse, 2.5f);
        Transform* head = graphics->transform()->Find("Hips/Spine/Chest/Neck/Head");
        if (head) {
            Primitives::AddPart(head, PrimitiveType::Cube, {0, 0.22f, 0.02f}, {0.3f, 0.1f, 0.22f},
                                Material::Create("Nurse Cap", Hex(0xFFFFFF)));
            // Two bars with one centre make the cross. The cap's front face lies at 0.02 + 0.11 =
            // 0.13, and the bars, 0.01 deep and centred at 0.135, start right there.
            Primitives::AddPart(head, PrimitiveType::Cube, {0, 0.23f, 0.135f}, {0.1f, 0.03f, 0.01f},
                                Material::Create("Nurse Cross", Hex(0xFF4D5E)));
            Primitives::AddPart(head, PrimitiveType::Cube, {0, 0.23f, 0.135f}, {0.03f, 0.1f, 0.01f},
                                Material::Create("Nurse Cross", Hex(0xFF4D5E)));
        }
        // A body the visitors' and the player's volumes can feel, moved by the agent.
        auto* capsule = root.AddComponent<CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        capsule->center = {0, 0.9f, 0};
        capsule->isTrigger = true;
        auto* body = root.AddComponent<Rigidbody>();
        // Kinematic and without gravity, so that forces and falling do not compete with the agent
        // over the nurse's position.
        body->isKinematic = true;
        body->useGravity = false;
        auto* nurse = root.AddComponent<Tarvel::NurseBehaviour>();
        nurse->visitorAnimator = graphics->GetComponent<Animator>();
        nurse->carryingContainer = root.transform()->Find("Carrying Container");
    });
}

// The zone named by the step: its object name ("Ward A") or its id.
Tarvel::Zone* FindZone(const std::string& key) {
    Tarvel::LevelSystem::Level* level = Tarvel::LevelSystem::LevelController::CurrentLevel();
    if (!level) {
        return nullptr;
    }
    // The first match in the level's order wins. Id 2 is compared as the text "2", and "Ward"
    // alone does not match "Ward A". The result is a borrowed pointer, so use it at once and do
    // not store it.
    for (const auto& zone : level->Zones()) {
        if (zone && (zone->gameObject()->Name() == key || std::to_string(zone->ID()) == key)) {
            return zone.Get();
        }
    }
    return nullptr;
}

}  // namespace

void RegisterCarersTemplates() {
    int variant = 0;
    // The position in kVisitors decides the accessory: Visitor_02 gets variant 1 and the hat,
    // Visitor_03 variant 2 and the bag. Reordering the array hands them to other people.
    for (const PersonLook& look : kVisitors) {
        RegisterVisitor(look, variant++);
    }
    RegisterNurse();
}

void AddCarers(GameObject* game, Tarvel::LevelSystem::LevelController* levels) {
    // Either argument may be null without affecting the other's half of the work.
    if (levels) {
        levels->nurseTemplateObject = kNurseTemplate;
    }
    if (game) {
        game->AddComponent<CarersDebug>();
    }
}

void CarersDebug::OnEnable() {
    // The handler captures nothing and finds the zone afresh on each call, so it keeps no pointer
    // into a level that may have been replaced.
    DebugCommands::Register(
        "hire", "hire ZONE: hires the zone's next nurse (ZONE is its name or id)",
        [](const std::vector<std::string>& args, std::string& error) {
            std::string key;
            // Puts a name with spaces together again: "Ward" and "A" become "Ward A", with no
            // space before the first word.
            for (const auto& a : args) key += (key.empty() ? "" : " ") + a;
            if (key.empty()) {
                error = "expected: hire ZONE";
                return false;
            }
            Tarvel::Zone* zone = FindZone(key);
            if (!zone) {
                error = "no zone \"" + key + "\"";
                return false;
            }
            if (!zone->IsContentStarted()) {
                error = "zone \"" + key + "\" is not open";
                return false;
            }
            // The window's own hire: the zone's list says who comes next, and when it is done.
            if (!zone->GetNextNurseSettings()) {
                error = "zone \"" + key + "\" has hired all its " +
                        std::to_string(zone->GetNurseZoneSettings().NurseSettingsList().size()) + " nurses";
                return false;
            }
            // From here the zone decides, and its answer is the command's result.
            return zone->HireNextNurse();
        });
}

void CarersDebug::OnDisable() {
    // Has to be the same word as in OnEnable(), or the command would stay registered after the
    // component is off.
    DebugCommands::Unregister("hire");
}

}  // namespace content
