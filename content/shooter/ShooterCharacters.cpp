/*
 * Builds the shooter's people, barrel and effects out of primitives and registers each as a
 * template, a lambda that fills in the root object it is given. For a person the order matters:
 * Person makes the animated rig, Gun and Dress then hang parts on its joints, and the gameplay
 * components on the root are handed the finished pieces. The animator controllers are static and
 * shared between instances. The menu's showcase goes through the same model code as the playable
 * characters, but gets no gameplay components.
 */
#include "content/shooter/ShooterCharacters.h"

#include <memory>
#include <string>

#include "content/Outdoors.h"
#include "content/shooter/MuzzleFlash.h"
#include "content/shooter/ShooterLayers.h"
#include "content/shooter/ShooterPoses.h"
#include "content/shooter/ShooterSounds.h"
#include "content/shooter/ShooterViews.h"
#include "content/shooter/StanceCollider.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/kits/VirtualCamera.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "shooter/enemies/AutoDestroy.h"
#include "shooter/enemies/EnemyController.h"
#include "shooter/enemies/ExplosionBarrel.h"
#include "shooter/enemies/Hostage.h"
#include "shooter/player/FootStep.h"
#include "shooter/player/PlayerController.h"
#include "shooter/player/PlayerGun.h"

namespace content::shooter {

void NameShooterLayers() {
    engine::LayerMask::SetLayerName(kPlayerLayer, "Shooter Player");
    engine::LayerMask::SetLayerName(kEnemyLayer, "Shooter Enemy");
    engine::LayerMask::SetLayerName(kHostageLayer, "Shooter Hostage");
    engine::LayerMask::SetLayerName(kBarrelLayer, "Shooter Barrel");
    engine::LayerMask::SetLayerName(kGroundLayer, "Shooter Ground");
}

namespace {

using namespace engine;
using J = ProceduralRig::Joint;
using C = AnimatorController;
using P = AnimatorControllerParameterType;

// Calls Create each time, so parts meant to share one material keep the pointer, as Gun does with
// `metal`. Pass `lit` as false for things that should glow, such as the flashes and the fireball.
MaterialPtr Mat(const std::string& name, unsigned rgb, bool lit = true) {
    auto m = Material::Create(name, RgbColor(rgb));
    m->lit = lit;
    return m;
}

// The recoil layer every gun holder shares: "shoot" kicks the arms for a moment.
void AddShootLayer(AnimatorController& c) {
    // The callers address their base layer as 0, so they must add it before calling this. They
    // also declare the "shoot" trigger themselves.
    const int layer = c.AddLayer("Shoot");
    c.AddState(layer, "Hold", 1.0f, true, RigMotion::Custom);
    c.AddState(layer, "Recoil", 0.12f, false, RigMotion::Custom);
    c.AddTransition(layer, "", "Recoil", {C::If("shoot")}, 0.0f);
    // Exit time 1.0 with no conditions: the 0.12 s recoil plays through once and then drops back
    // to Hold without a blend.
    c.AddExitTransition(layer, "Recoil", "Hold", 1.0f, {}, 0.0f);
}

// The static local is built by the lambda on the first call; later calls return the same
// controller. It is handed out as const because every player model shares it.
std::shared_ptr<const AnimatorController> PlayerAnimator() {
    static std::shared_ptr<AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("speed", P::Float);
        // Starts true, so that a fresh player does not slip from Idle into Air before anything has
        // written the parameter.
        c->AddParameter("isGrounded", P::Bool, 1.0f);
        c->AddParameter("height speed", P::Float);
        c->AddParameter("isSliding", P::Bool);
        c->AddParameter("isDead", P::Bool);
        c->AddParameter("looking", P::Bool);
        c->AddParameter("shoot", P::Trigger);
        c->AddParameter("die", P::Trigger);
        c->AddLayer("Base Layer");
        c->AddState(0, "Idle", 2.0f, true, RigMotion::Idle);
        const int run = c->AddState(0, "Run", 0.62f, true, RigMotion::Locomotion);
        // A foot fall at each stride: FootStep plays it.
        c->AddEvent(0, run, 0.12f, "Sound");
        // The second foot: 0.43 - 0.12 = 0.31, half of the 0.62 cycle. If the length of Run
        // changes, both event times have to move with it.
        c->AddEvent(0, run, 0.43f, "Sound");
        c->AddState(0, "Air", 1.0f, true, RigMotion::Custom);
        c->AddState(0, "Slide", 1.0f, true, RigMotion::Custom);
        c->AddState(0, "Dead", 1.0f, false, RigMotion::Custom);
        // Needs the ground as well as speed, so in mid-air only the way to Air is open from Idle.
        // At a speed of exactly 0.5 neither this nor the way back fires, and the current state
        // holds.
        c->AddTransition(0, "Idle", "Run", {C::Greater("speed", 0.5f), C::If("isGrounded")}, 0.15f);
        c->AddTransition(0, "Run", "Idle", {C::Less("speed", 0.5f)}, 0.2f);
        c->AddTransition(0, "Run", "Slide", {C::If("isSliding")}, 0.1f);
        // Slide is entered from Run and left to Run. If the ground is lost during a slide, the
        // pose lasts until "isSliding" clears, and Run then passes on to Air.
        c->AddTransition(0, "Slide", "Run", {C::IfNot("isSliding")}, 0.15f);
        c->AddTransition(0, "Run", "Air", {C::IfNot("isGrounded")}, 0.1f);
        c->AddTransition(0, "Idle", "Air", {C::IfNot("isGrounded")}, 0.1f);
        // Landing leads to Run even when standing still; with a speed below 0.5 the Run to Idle
        // transition then takes over.
        c->AddTransition(0, "Air", "Run", {C::If("isGrounded")}, 0.1f);
        c->AddTransition(0, "", "Dead", {C::If("die")}, 0.1f);
        AddShootLayer(*c);
        return c;
    }();
    return controller;
}

// Built once and shared like the player's, with a sidestep in place of running, jumping and
// sliding.
std::shared_ptr<const AnimatorController> EnemyAnimator() {
    static std::shared_ptr<AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("prone", P::Bool);
        c->AddParameter("isCrouching", P::Bool);
        c->AddParameter("isMovingRight", P::Bool);
        c->AddParameter("speed", P::Float);
        c->AddParameter("deadType", P::Int);
        c->AddParameter("shoot", P::Trigger);
        c->AddLayer("Base Layer");
        c->AddState(0, "Idle", 2.5f, true, RigMotion::Idle);
        c->AddState(0, "Step Aside", 0.8f, true, RigMotion::Walk);
        c->AddState(0, "Dead", 1.0f, false, RigMotion::Custom);
        c->AddTransition(0, "Idle", "Step Aside", {C::Greater("speed", 0.5f)}, 0.1f);
        c->AddTransition(0, "Step Aside", "Idle", {C::Less("speed", 0.5f)}, 0.15f);
        // "deadType" is an integer that doubles as the death switch: 0 fails the test against 0.5
        // and means alive, while 1 or more passes and leads to Dead.
        c->AddTransition(0, "", "Dead", {C::Greater("deadType", 0.5f)}, 0.05f);
        AddShootLayer(*c);
        return c;
    }();
    return controller;
}

// Has just Idle and Dead, and no recoil layer, since a hostage is built without a gun.
std::shared_ptr<const AnimatorController> HostageAnimator() {
    static std::shared_ptr<AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("stand", P::Bool);
        c->AddParameter("die", P::Trigger);
        c->AddLayer("Base Layer");
        c->AddState(0, "Idle", 1.6f, true, RigMotion::Idle);
        c->AddState(0, "Dead", 1.0f, false, RigMotion::Custom);
        c->AddTransition(0, "", "Dead", {C::If("die")}, 0.05f);
        return c;
    }();
    return controller;
}

// Colours as 0xRRGGBB. The constants below fill the fields by position, so reordering them would
// silently swap, say, shirt and pants.
struct Look {
    unsigned skin, shirt, pants, shoes, hair;
};

// A person on the rig, with the shooter's poses; `role` picks which.
GameObject* Person(Transform* parent, const std::string& name, const Look& look,
                   std::shared_ptr<const AnimatorController> controller, ShooterPoses::Role role) {
    GameObject* model = GameObject::Create(name, parent);
    auto* animator = model->AddComponent<Animator>();
    animator->SetController(std::move(controller));
    auto* rig = model->AddComponent<ProceduralRig>();
    rig->speedParameter = "speed";
    rig->fullSpeed = role == ShooterPoses::Role::Player ? 5.0f : 1.0f;
    rig->skinColor = RgbColor(look.skin);
    rig->shirtColor = RgbColor(look.shirt);
    rig->pantsColor = RgbColor(look.pants);
    rig->shoeColor = RgbColor(look.shoes);
    rig->hairColor = RgbColor(look.hair);
    // The joints can be looked up from here on. Gun, Dress and the enemy's extra clothes ask the
    // rig for its parts, so they have to come after this call.
    rig->Build(RigKind::Person);
    model->AddComponent<ShooterPoses>()->role = role;
    return model;
}

// A pistol in the right hand, its barrel along the hand's length, and the flash at its muzzle.
GameObject* Gun(GameObject* model) {
    // Gives null if the model has no rig or no right hand; otherwise returns the flash object,
    // which the caller passes on to the component that fires.
    auto* rig = model->GetComponent<ProceduralRig>();
    Transform* hand = rig ? rig->Part(J::RightHand) : nullptr;
    if (!hand) {
        return nullptr;
    }
    const MaterialPtr metal = Mat("Gun Metal", 0x2A2D33);
    Primitives::AddPart(hand, PrimitiveType::Cube, {0, -0.12f, 0.03f}, {0.06f, 0.26f, 0.09f}, metal);
    Primitives::AddPart(hand, PrimitiveType::Cube, {0, -0.02f, -0.04f}, {0.05f, 0.07f, 0.12f}, metal);
    GameObject* flash = GameObject::Create("Muzzle Flash", hand);
    // The hand points along -y. The barrel cube is centred at -0.12 and 0.26 long, so it ends at
    // -0.25; the outer flash, 0.26 long around -0.32, starts at -0.19 and so overlaps the muzzle
    // without a gap.
    flash->transform()->SetLocalPosition({0, -0.32f, 0.03f});
    Primitives::AddPart(flash->transform(), PrimitiveType::Sphere, {0, 0, 0}, {0.16f, 0.26f, 0.16f},
                        Mat("Muzzle Flash", 0xFFE36B, false));
    Primitives::AddPart(flash->transform(), PrimitiveType::Sphere, {0, -0.05f, 0}, {0.09f, 0.14f, 0.09f},
                        Mat("Muzzle Core", 0xFFFFFF, false));
    flash->AddComponent<MuzzleFlash>();
    // Off until a shot: switching the object on plays the flash, and its MuzzleFlash switches it
    // off again.
    flash->SetActive(false);
    return flash;
}

// A one-shot puff of `count` particles that fade from `from` to a transparent `to`. The system is
// returned so that callers can adjust what the arguments don't cover, such as gravity or the width
// of the cone.
ParticleSystem* Burst(Transform* parent, const std::string& name, unsigned from, unsigned to, int count,
                      float speed, float life, float size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalEulerAngles({-90, 0, 0});  // emits upwards
    auto* p = go->AddComponent<ParticleSystem>();
    p->loop = false;
    p->duration = life;
    p->rateOverTime = 0;
    // With the steady rate at zero and no loop, this single burst at time 0 is all that is
    // emitted.
    p->bursts = {{0.0f, count}};
    p->startColor = RgbColor(from);
    p->endColor = RgbColor(to, 0.0f);
    p->startSpeed = speed;
    p->startLifetime = life;
    p->startSize = size;
    // Particles shrink as they fade: the explosion's fire goes from 1.1 to 0.44.
    p->endSize = size * 0.4f;
    p->coneAngle = 60;
    return p;
}

VirtualCamera* ViewCamera(Transform* player, const std::string& name, const ShooterView& view) {
    GameObject* go = GameObject::Create(name, player);
    auto* cam = go->AddComponent<VirtualCamera>();
    cam->SetFollow(player);
    cam->followOffset = view.offset;
    cam->fieldOfView = view.fieldOfView;
    // The player turns to run along +x in its first frame; the view keeps its world rotation then.
    go->transform()->SetLocalRotation(Quat::Euler(0, -90, 0) * view.Rotation());
    return cam;
}

const Look kKaiLook{0xF2C29B, 0xFF7A1A, 0x26324D, 0xF6F6F6, 0x3B2A1E};
const Look kNoraLook{0xC98E66, 0x17B3A6, 0x3A3F4B, 0xF6F6F6, 0x7A2E1E};
// The red in the hair slot is the enemy's beanie; no separate part is made for it.
const Look kEnemyLook{0xB88A6A, 0x34363F, 0x1E1F24, 0x141414, 0xD9342B};
const Look kHostageLook{0xF0C8A8, 0xF7F7F2, 0x8DB6E8, 0x7A5A40, 0x5B3A22};

// The playable characters differ in colour and in shape: Kai wears a cap with a peak, Nora a
// ponytail and a scarf.
void Dress(GameObject* model, int playerID) {
    // Expects a model from Person, with its rig already built; the joints are used without a
    // check. An ID other than Kai's gets Nora's things.
    auto* rig = model->GetComponent<ProceduralRig>();
    Transform* head = rig->Part(J::Head);
    Transform* chest = rig->Part(J::Chest);
    if (playerID == kKaiID) {
        const MaterialPtr cap = Mat("Kai Cap", 0xC2410C);
        Primitives::AddPart(head, PrimitiveType::Sphere, {0, 0.21f, -0.01f}, {0.27f, 0.14f, 0.27f}, cap);
        // The peak sits at +z, the front of the head, while the pack below goes to -z, behind the
        // chest.
        Primitives::AddPart(head, PrimitiveType::Cube, {0, 0.2f, 0.16f}, {0.22f, 0.025f, 0.14f}, cap);
        Primitives::AddPart(chest, PrimitiveType::Cube, {0, 0.12f, -0.13f}, {0.3f, 0.32f, 0.1f},
                            Mat("Kai Pack", 0x2F3B52));
    } else {
        const MaterialPtr hair = Mat("Nora Hair", 0x7A2E1E);
        Primitives::AddPart(head, PrimitiveType::Sphere, {0, 0.12f, -0.16f}, {0.13f, 0.13f, 0.13f}, hair);
        Primitives::AddPart(head, PrimitiveType::Capsule, {0, -0.02f, -0.2f}, {0.08f, 0.14f, 0.08f}, hair);
        Primitives::AddPart(chest, PrimitiveType::Cube, {0, 0.25f, 0.0f}, {0.42f, 0.08f, 0.26f},
                            Mat("Nora Scarf", 0xFFD23F));
    }
}

// The test on the ID matches the one in Dress, so colours and clothes agree for any ID. The gun is
// left to the callers, because the template needs the flash that Gun returns and the showcase does
// not.
GameObject* PlayerModel(Transform* parent, int playerID) {
    GameObject* model = Person(parent, "Model", playerID == kKaiID ? kKaiLook : kNoraLook, PlayerAnimator(),
                               ShooterPoses::Role::Player);
    Dress(model, playerID);
    return model;
}

void RegisterPlayer(const char* name, int playerID) {
    // The ID is captured by value, so the builder does not depend on this function's argument
    // staying alive.
    Templates::Register(name, [playerID](GameObject& root) {
        root.SetTag("Player");
        root.SetLayer(kPlayerLayer);
        auto* cc = root.AddComponent<CharacterController>();
        cc->radius = 0.35f;
        cc->height = 1.8f;
        // Half of the height, which puts the capsule's bottom at the root's origin, where the feet
        // are. Change the two together.
        cc->center = {0, 0.9f, 0};
        cc->skinWidth = 0.03f;  // the gap the controller keeps: the feet stay on the street
        GameObject* model = PlayerModel(root.transform(), playerID);
        model->AddComponent<FootStep>()->soundFootStep = Sound("Step");
        model->GetComponent<FootStep>()->soundFootStepVolume = 0.35f;
        GameObject* flash = Gun(model);

        auto* gun = root.AddComponent<PlayerGun>();
        gun->muzzleFX = flash;
        gun->impactObjFx = kImpactTemplate;
        // The gun's fields take masks, where SetLayer takes a plain layer number; Bit turns the
        // one into the other.
        gun->enemyLayer = Bit(kEnemyLayer);
        gun->layerCanHit = kShotMask;
        gun->beginSound = Sound("Segment");
        gun->soundShot = Sound("Shot");
        gun->soundDropShell = Sound("Shell");
        gun->soundHitFlesh = Sound("Hit Flesh");
        gun->soundHitObject = Sound("Hit Object");
        gun->soundEmpty = Sound("Empty");

        // The player carries its blood as a child object at 1.2 above the feet. Enemies and
        // hostages are given the name of the blood template instead.
        GameObject* blood = GameObject::Create("Blood", root.transform());
        blood->transform()->SetLocalPosition({0, 1.2f, 0});
        Burst(blood->transform(), "Blood Drops", 0xC1121F, 0x5A0A0F, 24, 2.5f, 0.8f, 0.14f)->gravityModifier = 1.0f;
        // A point at body height for the death and finish cameras to look at. Aimed at the root
        // itself, they would centre on the feet.
        GameObject* aim = GameObject::Create("Aim Target", root.transform());
        aim->transform()->SetLocalPosition({0, 1.1f, 0});

        auto* player = root.AddComponent<PlayerController>();
        player->playerID = playerID;
        player->characterHolder = model;
        player->bloodFX = blood;
        // Default is included so that things never put on the ground layer also count as ground.
        player->layerAsGround = Bit(kGroundLayer) | Bit(LayerMask::Default);
        player->soundJump = Sound("Jump");
        player->soundDie = {Sound("Player Down")};
        Transform* t = root.transform();
        // Each view gets a camera of its own, parented to the player, and PlayerController is
        // handed the game objects, not the camera components.
        player->vcam1 = ViewCamera(t, "Run Camera", kRunView)->gameObject();
        player->vcam2LookLeft = ViewCamera(t, "Look Left Camera", kLookLeftView)->gameObject();
        player->vcam2LookRight = ViewCamera(t, "Look Right Camera", kLookRightView)->gameObject();
        player->vcam2JumpLeft = ViewCamera(t, "Jump Left Camera", kJumpLeftView)->gameObject();
        player->vcam2JumpRight = ViewCamera(t, "Jump Right Camera", kJumpRightView)->gameObject();
        player->vcam2SlideLeft = ViewCamera(t, "Slide Left Camera", kSlideLeftView)->gameObject();
        player->vcam2SlideRight = ViewCamera(t, "Slide Right Camera", kSlideRightView)->gameObject();
        // The fall, close and low beside the player; the finish, wide behind it.
        VirtualCamera* death = ViewCamera(t, "Death Camera", {{2.2f, 1.5f, -2.8f}, 0, 0, 50});
        // The zero angles in this view are only a start: the look-at target steers the camera,
        // here and for the finish.
        death->SetLookAt(aim->transform());
        player->vcam3 = death->gameObject();
        VirtualCamera* finish = ViewCamera(t, "Finish Camera", {{4.5f, 1.9f, -6.5f}, 0, 0, 45});
        finish->SetLookAt(aim->transform());
        player->vcamFinish = finish->gameObject();
    });
}

void RegisterEnemy() {
    Templates::Register(kEnemyTemplate, [](GameObject& root) {
        root.SetLayer(kEnemyLayer);
        auto* capsule = root.AddComponent<CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        capsule->center = {0, 0.9f, 0};
        GameObject* model = Person(root.transform(), "Model", kEnemyLook, EnemyAnimator(), ShooterPoses::Role::Enemy);
        auto* rig = model->GetComponent<ProceduralRig>();
        // A dark vest over the jacket and a mask over the face under the red beanie.
        Primitives::AddPart(rig->Part(J::Chest), PrimitiveType::Cube, {0, 0.1f, 0}, {0.46f, 0.36f, 0.29f},
                            Mat("Enemy Vest", 0x4B5340));
        Primitives::AddPart(rig->Part(J::Head), PrimitiveType::Cube, {0, 0.06f, 0.1f}, {0.22f, 0.1f, 0.08f},
                            Mat("Enemy Mask", 0x16161A));
        GameObject* flash = Gun(model);
        GameObject* back = GameObject::Create("Back Camera", root.transform());
        // Behind the right shoulder. Turned 8 degrees to the left, the line of sight crosses the
        // enemy's plane at about 0.55 - 1.9 * tan(8) = 0.28, so it passes beside the body instead
        // of into its back.
        back->transform()->SetLocalPosition({0.55f, 1.75f, -1.9f});
        back->transform()->SetLocalEulerAngles({9, -8, 0});
        back->AddComponent<VirtualCamera>()->fieldOfView = 50;
        // Built switched off and handed to EnemyController below, so that it does not compete with
        // the player's cameras from the start.
        back->SetActive(false);
        auto* enemy = root.AddComponent<EnemyController>();
        // The animator sits on the child model, not on the root with the gameplay components, so
        // it has to be handed over; StanceCollider gets the same one.
        enemy->anim = model->GetComponent<Animator>();
        enemy->muzzleFX = flash;
        enemy->vcamBack = back;
        enemy->soundFire = Sound("Enemy Shot");
        enemy->soundDie = {Sound("Enemy Down 1"), Sound("Enemy Down 2")};
        enemy->bloodFX = kBloodTemplate;
        root.AddComponent<StanceCollider>()->anim = model->GetComponent<Animator>();
    });
}

void RegisterHostage() {
    Templates::Register(kHostageTemplate, [](GameObject& root) {
        root.SetLayer(kHostageLayer);
        auto* capsule = root.AddComponent<CapsuleCollider>();
        capsule->radius = 0.32f;
        // Lower than the 1.8 of an enemy, with the centre again at half the height so that the
        // bottom stays at the feet.
        capsule->height = 1.5f;
        capsule->center = {0, 0.75f, 0};
        GameObject* model =
            Person(root.transform(), "Model", kHostageLook, HostageAnimator(), ShooterPoses::Role::Hostage);
        GameObject* front = GameObject::Create("Front Camera", root.transform());
        front->transform()->SetLocalPosition({0.5f, 1.3f, 2.4f});
        // Looks back at the hostage from the front: 180 to turn round, plus atan(0.5 / 2.4), about
        // 12, to make up for standing 0.5 to the side.
        front->transform()->SetLocalEulerAngles({12, 192, 0});
        front->AddComponent<VirtualCamera>()->fieldOfView = 50;
        front->SetActive(false);
        auto* hostage = root.AddComponent<Hostage>();
        hostage->anim = model->GetComponent<Animator>();
        hostage->soundDie = {Sound("Hostage Down")};
        hostage->bloodFX = kBloodTemplate;
        hostage->vcamFront = front;
        auto* stance = root.AddComponent<StanceCollider>();
        stance->hostage = true;
        stance->anim = model->GetComponent<Animator>();
    });
}

void RegisterBarrel() {
    Templates::Register(kBarrelTemplate, [](GameObject& root) {
        root.SetLayer(kBarrelLayer);
        auto* capsule = root.AddComponent<CapsuleCollider>();
        // Just wider than the body's 0.35 radius, so the collider encloses the bands too, which
        // reach 0.36.
        capsule->radius = 0.36f;
        capsule->height = 1.05f;
        capsule->center = {0, 0.52f, 0};
        const MaterialPtr red = Mat("Barrel Red", 0xD7261E);
        const MaterialPtr band = Mat("Barrel Band", 0xFFC928);
        Transform* t = root.transform();
        // The cylinder primitive is 2 high, so a scale of 0.5 gives a body from 0 to 1. The bands
        // are 0.02 wider across, which keeps their surface from flickering against the red.
        Primitives::AddPart(t, PrimitiveType::Cylinder, {0, 0.5f, 0}, {0.7f, 0.5f, 0.7f}, red);
        Primitives::AddPart(t, PrimitiveType::Cylinder, {0, 0.28f, 0}, {0.72f, 0.05f, 0.72f}, band);
        Primitives::AddPart(t, PrimitiveType::Cylinder, {0, 0.72f, 0}, {0.72f, 0.05f, 0.72f}, band);
        Primitives::AddPart(t, PrimitiveType::Cylinder, {0, 1.01f, 0}, {0.5f, 0.02f, 0.5f}, Mat("Barrel Lid", 0x8A1510));
        // A flame mark on each side: a yellow diamond with a dark drop in it.
        for (const float side : {1.0f, -1.0f}) {
            // The plate is 0.02 thick around 0.355, so it reaches from 0.345 to 0.365 and
            // straddles the body's surface at 0.35. The drop is centred further out, at 0.368, to
            // show in front of it.
            Primitives::AddPart(t, PrimitiveType::Cube, {0, 0.5f, 0.355f * side}, {0.26f, 0.26f, 0.02f}, band,
                                {0, 0, 45});
            Primitives::AddPart(t, PrimitiveType::Sphere, {0, 0.49f, 0.368f * side}, {0.08f, 0.12f, 0.02f},
                                Mat("Barrel Mark", 0x1E1E1E));
        }
        auto* barrel = root.AddComponent<ExplosionBarrel>();
        barrel->explosionFX = kExplosionTemplate;
        barrel->sound = Sound("Blast");
    });
}

// Each effect's root removes itself, and its delay must outlast the longest particle life inside:
// 0.6 against 1.5 for blood, 1.8 against 2.0 for the explosion, 0.5 against 0.8 for dust. Raise
// both together, or the particles vanish in mid-air.
void RegisterEffects() {
    Templates::Register(kBloodTemplate, [](GameObject& root) {
        Burst(root.transform(), "Drops", 0xC1121F, 0x5A0A0F, 16, 2.2f, 0.6f, 0.12f)->gravityModifier = 1.0f;
        root.AddComponent<AutoDestroy>()->destroyAfterTime = 1.5f;
    });
    Templates::Register(kExplosionTemplate, [](GameObject& root) {
        // A fireball for a moment, flames thrown out and dark smoke rising after them.
        GameObject* ball = Primitives::AddPart(root.transform(), PrimitiveType::Sphere, {0, 0.6f, 0}, Vector3(2.4f),
                                               Mat("Fireball", 0xFF8A1F, false));
        ball->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
        // The ball has its own, much shorter timer, so it goes first and leaves the particles to
        // play on.
        ball->AddComponent<AutoDestroy>()->destroyAfterTime = 0.12f;
        ParticleSystem* fire = Burst(root.transform(), "Fire", 0xFF6A00, 0xB71C1C, 60, 8.0f, 0.75f, 1.1f);
        fire->coneAngle = 85;
        fire->shapeRadius = 0.5f;
        ParticleSystem* core = Burst(root.transform(), "Flash", 0xFFE27A, 0xFF5A00, 14, 2.0f, 0.3f, 2.2f);
        core->coneAngle = 90;
        ParticleSystem* smoke = Burst(root.transform(), "Smoke", 0x2E2E2E, 0x6A6A6A, 26, 2.5f, 1.8f, 1.4f);
        smoke->coneAngle = 50;
        // Negative gravity makes the smoke drift upwards after the burst's own speed.
        smoke->gravityModifier = -0.15f;
        root.AddComponent<AutoDestroy>()->destroyAfterTime = 2.0f;
    });
    Templates::Register(kImpactTemplate, [](GameObject& root) {
        Burst(root.transform(), "Dust", 0xE8E2D0, 0xB8B0A0, 10, 1.6f, 0.5f, 0.16f);
        root.AddComponent<AutoDestroy>()->destroyAfterTime = 0.8f;
    });
}

}  // namespace

// Kai and Nora share one builder and differ by template name and ID; the ID then picks the colours
// and clothes.
void RegisterShooterCharacters() {
    RegisterPlayer(kKaiTemplate, kKaiID);
    RegisterPlayer(kNoraTemplate, kNoraID);
    RegisterEnemy();
    RegisterHostage();
    RegisterBarrel();
    RegisterEffects();
}

// The flash that Gun returns is dropped: it stays switched off, as nothing fires here.
GameObject* BuildShowcaseModel(Transform* parent, int playerID) {
    GameObject* model = PlayerModel(parent, playerID);
    Gun(model);
    return model;
}

}  // namespace content::shooter
