/*
 * Builds the things met while driving in the city: effects, props that can be knocked over, sheep,
 * people, coins and route points, with some sounds computed sample by sample.
 * RegisterDrivingContent gives Templates a builder for each name; a builder receives an empty
 * root, adds children, colliders and sounds, then hands references to them to the gameplay
 * components. The three Add functions extend a car that already exists and look up its collider,
 * body or light bar, so those must be in place first. Computed clips are made on the first request
 * and shared afterwards.
 */
#include "content/city/driving/DrivingContent.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "city/vehicles/AutoUdar.h"
#include "city/vehicles/CarsRandomColor.h"
#include "city/vehicles/CopVsCar.h"
#include "city/vehicles/LookAtBehaviour1.h"
#include "city/vehicles/MardPlyajiPaxnox.h"
#include "city/vehicles/Point.h"
#include "city/vehicles/UdarParticl.h"
#include "city/vehicles/Vochxar.h"
#include "city/vehicles/VochxarGnacox.h"
#include "content/city/vehicles/VehicleLook.h"
#include "content/city/vehicles/VehicleModels.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"

namespace content::driving {

using namespace engine;
using vehicles::Hex;
using vehicles::Mat;
using vehicles::Model;
using P = PrimitiveType;

namespace {

// One full turn in radians; the sound code multiplies it by frequency and time to get a sine's
// phase.
constexpr float kTwoPi = 2.0f * Mathf::PI;

// ---- sounds -------------------------------------------------------------------------------------

std::shared_ptr<AudioClip> NewClip(const char* name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->frequency = AudioOutput::kSampleRate;
    // Starts as silence, and a fraction of a sample is cut off. The writers below treat sample i
    // as the moment i / frequency.
    clip->samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(clip->frequency)), 0.0f);
    return clip;
}

// ---- effects ------------------------------------------------------------------------------------

// What an effect's particles do: emission, motion, size and colour over their life.
struct Emission {
    // The builders fill this struct by position, so moving or inserting a field shifts the meaning
    // of the numbers in their braces.
    float rate;
    int burst;  // at the start, 0 for none
    float lifetime, speed, size, endSize;
    unsigned from, to;
    float fromAlpha, toAlpha;
    float gravity, cone, radius;
    int most;
};

ParticleSystem* Emit(ParticleSystem* ps, const Emission& e) {
    ps->rateOverTime = e.rate;
    // Added to the list, not set, so calling Emit twice on one system would leave two bursts.
    if (e.burst > 0) ps->bursts.push_back({0.0f, e.burst});
    ps->startLifetime = e.lifetime;
    ps->startSpeed = e.speed;
    ps->startSize = e.size;
    ps->endSize = e.endSize;
    ps->startColor = Hex(e.from, e.fromAlpha);
    ps->endColor = Hex(e.to, e.toAlpha);
    ps->gravityModifier = e.gravity;
    ps->coneAngle = e.cone;
    ps->shapeRadius = e.radius;
    ps->maxParticles = e.most;
    return ps;
}

// Particles rising from the object (the system emits along its +z, so it is turned up).
ParticleSystem* Rising(GameObject& root, const std::string& name, const Emission& e) {
    GameObject* go = GameObject::Create(name, root.transform());
    go->transform()->SetLocalRotation(Quat::Euler(-90, 0, 0));
    return Emit(go->AddComponent<ParticleSystem>(), e);
}

void BuildSmoke(GameObject& root) {
    root.SetTag("Smoke");
    // 14 particles a second living 3 seconds make about 42 at a time, under the cap of 60. Raising
    // the rate or the lifetime means checking the last number too.
    ParticleSystem* ps = Rising(root, "Smoke Plume", {14, 0, 3.0f, 2.2f, 0.9f, 3.2f, 0x5A5A5E, 0x9A9AA0, 0.8f, 0.0f, 0, 15, 0.4f, 60});
    // Given in the root's axes, so the plume's own upward turn does not affect it: 1.1 up and 1.2
    // forward.
    ps->transform()->SetLocalPosition({0, 1.1f, 1.2f});  // out of the bonnet of the car it rides on
}

void BuildFire(GameObject& root) {
    // The flames shrink from 1.1 to 0.2 as they rise, while the soot below grows from 1.2 to 4 and
    // lives over four times as long, so it stands above the fire.
    Rising(root, "Flames", {40, 0, 0.8f, 2.5f, 1.1f, 0.2f, 0xFFC21A, 0xE8361A, 1.0f, 0.0f, 0, 12, 0.6f, 60});
    Rising(root, "Soot", {10, 0, 3.5f, 3.0f, 1.2f, 4.0f, 0x2B2B2E, 0x4A4A4E, 0.75f, 0.0f, 0, 10, 0, 50});
    GameObject* glow = GameObject::Create("Fire Light", root.transform());
    glow->transform()->SetLocalPosition({0, 1.0f, 0});
    auto* light = glow->AddComponent<Light>();
    light->type = LightType::Point;
    light->color = Hex(0xFF8A2A);
    light->intensity = 3.0f;
    light->range = 10.0f;
}

// Burning bits thrown up and falling back, again and again.
void BuildPajar(GameObject& root) {
    // The 24 of the burst and about 13 from the steady rate (8 a second for 1.6 seconds) come to
    // 37, within the cap of 60.
    Rising(root, "Burning Pieces", {8, 24, 1.6f, 6.0f, 0.25f, 0.08f, 0xFFE08A, 0xFF5A1F, 1.0f, 0.2f, 0.8f, 45, 0, 60});
}

// A one-off burst: sparks from a broken lamp, glass from a sign.
void BuildBurst(GameObject& root, unsigned from, unsigned to, float size, float gravity, int count) {
    // The rate is 0 and count serves as both burst and cap, so the whole burst fits. Pieces shrink
    // to 0.3 of their size, for sparks from 0.16 to 0.048.
    ParticleSystem* ps = Rising(root, "Burst", {0, count, 1.2f, 5.0f, size, size * 0.3f, from, to, 1.0f, 0.0f, gravity, 70, 0, count});
    // A looping system would fire the burst again after each duration.
    ps->loop = false;
    ps->duration = 1.0f;
}

// A warm light hanging under a lamp's head, for the city at night.
void BuildNightLight(GameObject& root) {
    auto* light = root.AddComponent<Light>();
    light->type = LightType::Point;
    light->color = Hex(0xFFE2A8);
    light->intensity = 2.0f;
    light->range = 14.0f;
    Primitives::AddPart(root.transform(), P::Sphere, {0, -0.2f, 0}, {0.6f, 0.3f, 0.6f}, Mat("Lamp Glow", 0xFFF1B8, false));
}

// ---- props that fall ----------------------------------------------------------------------------

struct PropLook {
    // Also the name the prop's template is registered under. The effect may be null, as for the
    // bin, and then BuildProp leaves the template unset.
    const char* name;
    int trgNumber;
    const char* effect;  // left where it fell
    bool light;
    Vector3 base;        // the solid base a car strikes
    void (*standing)(const Model&);
    void (*fallen)(const Model&);
};

void LampStanding(const Model& m) {
    // The number after the size is a slot in PropModel's material list. A cylinder's y scale is
    // half its height, so this post runs from 0 to 5.2.
    m.Part(P::Cylinder, {0, 2.6f, 0}, {0.18f, 2.6f, 0.18f}, 0);
    m.Box({0, 5.15f, 0.45f}, {0.12f, 0.1f, 1.0f}, 0);
    m.Part(P::Sphere, {0, 5.05f, 0.9f}, {0.55f, 0.3f, 0.55f}, 4);
    m.Part(P::Cylinder, {0, 0.15f, 0}, {0.4f, 0.15f, 0.4f}, 0);
}
// Lying along -z, its head on the road, the base torn up.
void LampFallen(const Model& m) {
    // Turned to lie along z and centred at -2.6, the post covers 0 to -5.2, so its foot stays
    // where it stood. The other fallen props are placed in the same way.
    m.Part(P::Cylinder, {0, 0.2f, -2.6f}, {0.18f, 2.6f, 0.18f}, 0, {90, 0, 0});
    m.Part(P::Sphere, {0.4f, 0.25f, -5.1f}, {0.55f, 0.3f, 0.55f}, 4);
    m.Part(P::Cylinder, {0, 0.15f, 0}, {0.4f, 0.15f, 0.4f}, 0, {20, 0, 0});
}
void BinStanding(const Model& m) {
    m.Part(P::Cylinder, {0, 0.5f, 0}, {0.6f, 0.5f, 0.6f}, 2);
    m.Part(P::Cylinder, {0, 1.02f, 0}, {0.66f, 0.04f, 0.66f}, 0);
}
void BinFallen(const Model& m) {
    m.Part(P::Cylinder, {0, 0.32f, -0.5f}, {0.6f, 0.5f, 0.6f}, 2, {90, 0, 0});
    // The litter lies beyond the bin's open end, which is at z = -1.
    m.Box({0.4f, 0.05f, -1.3f}, {0.3f, 0.08f, 0.2f}, 3, {0, 30, 0});
    m.Box({-0.3f, 0.05f, -1.6f}, {0.25f, 0.08f, 0.3f}, 3, {0, -20, 0});
    m.Part(P::Sphere, {0.1f, 0.08f, -1.9f}, {0.25f, 0.16f, 0.25f}, 3);
}
void SignStanding(const Model& m) {
    m.Part(P::Cylinder, {0, 1.2f, 0}, {0.08f, 1.2f, 0.08f}, 0);
    m.Part(P::Cylinder, {0, 2.6f, 0}, {0.9f, 0.04f, 0.9f}, 1, {90, 0, 0});
    m.Box({0, 2.6f, 0.05f}, {0.6f, 0.14f, 0.02f}, 3);
}
void SignFallen(const Model& m) {
    m.Part(P::Cylinder, {0, 0.1f, -1.2f}, {0.08f, 1.2f, 0.08f}, 0, {90, 0, 0});
    // Without the quarter turn it has when standing, the disc lies flat on the road, just past the
    // end of the 2.4 long pole.
    m.Part(P::Cylinder, {0, 0.05f, -2.6f}, {0.9f, 0.04f, 0.9f}, 1);
}
void BollardStanding(const Model& m) {
    m.Part(P::Cylinder, {0, 0.45f, 0}, {0.25f, 0.45f, 0.25f}, 0);
    m.Part(P::Cylinder, {0, 0.7f, 0}, {0.27f, 0.06f, 0.27f}, 1);
}
void BollardFallen(const Model& m) {
    m.Part(P::Cylinder, {0, 0.13f, -0.45f}, {0.25f, 0.45f, 0.25f}, 0, {90, 0, 0});
}

const PropLook kProps[] = {
    {kLampPost, 2, kSparks, true, {0.5f, 1.2f, 0.5f}, LampStanding, LampFallen},
    {kBin, 0, nullptr, false, {0.7f, 1.0f, 0.7f}, BinStanding, BinFallen},
    {kSignPost, 3, kGlass, false, {0.3f, 1.2f, 0.3f}, SignStanding, SignFallen},
    {kBollard, 1, kSparks, false, {0.5f, 0.9f, 0.5f}, BollardStanding, BollardFallen},
};

// Both looks of every prop get this same list, so a slot number means the same material in all the
// drawing functions. A new material belongs at the end, or the existing numbers shift.
Model PropModel(Transform* parent, const char* name) {
    GameObject* go = GameObject::Create(name, parent);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterials({Mat("Lamp Post", 0x4A5160), Mat("Red Paint", 0xE04848), Mat("Bin Green", 0x3E8E5E),
                           Mat("White Paint", 0xF4F4F0), Mat("Lamp", 0xFFF1B8, false)});
    return Model{r};
}

// Solid at its base, held still until a car runs into the trigger round it, which is wide enough
// to be met a few physics steps before the base, so a car sets it free rather than hitting a post
// set in concrete.
void BuildProp(GameObject& root, const PropLook& look) {
    root.SetTag("udar");
    auto* body = root.AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->mass = 5.0f;  // light enough that the push knocks it well clear
    auto* base = root.AddComponent<BoxCollider>();
    base->size = look.base;
    // Half the height up, so the box rests on the ground at the root's origin.
    base->center = {0, look.base.y * 0.5f, 0};
    GameObject* sensor = GameObject::Create("Knock Sensor", root.transform());
    auto* sphere = sensor->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    // Half the wider side plus 0.6: the lamp post's 0.5 gives 0.85 and the bin's 0.7 gives 0.95,
    // so the trigger reaches past the base of any prop in the table.
    sphere->radius = std::max(look.base.x, look.base.z) * 0.5f + 0.6f;
    sphere->center = {0, 0.8f, 0};
    const Model standing = PropModel(root.transform(), "Standing");
    look.standing(standing);
    const Model fallen = PropModel(root.transform(), "Fallen");
    look.fallen(fallen);
    // Both looks are built up front and this one starts hidden; AutoUdar gets a reference to each
    // below.
    fallen.renderer->gameObject()->SetActive(false);
    auto* prop = root.AddComponent<AutoUdar>();
    prop->anjatvox = standing.renderer->gameObject();
    prop->Miacox = fallen.renderer->gameObject();
    prop->trgNumber = look.trgNumber;
    prop->activeLight = look.light;
    if (look.effect) prop->myTemplate = Template(look.effect);
}

// ---- sheep --------------------------------------------------------------------------------------

std::shared_ptr<AnimationClip> SheepClip(const char* name, bool run) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->wrapMode = WrapMode::Loop;
    clip->length = run ? 0.5f : 2.4f;
    const float L = clip->length;
    // Diagonal legs move together: front left and rear right swing from 35 to -35 and back in half
    // a second while the other two do the opposite.
    if (run) {
        // Legs swing in pairs, the fleece bounces.
        for (const char* leg : {"Leg FL", "Leg RR"})
            clip->curves.push_back({leg, AnimatedProperty::LocalEulerX,
                                    AnimationCurve{{0, 35}, {L * 0.5f, -35}, {L, 35}}});
        for (const char* leg : {"Leg FR", "Leg RL"})
            clip->curves.push_back({leg, AnimatedProperty::LocalEulerX,
                                    AnimationCurve{{0, -35}, {L * 0.5f, 35}, {L, -35}}});
        // Two bounces for each leg cycle, one per swing. The low value, 0.62, is the height
        // BuildSheep gives the fleece.
        clip->curves.push_back({"Fleece", AnimatedProperty::LocalPositionY,
                                AnimationCurve{{0, 0.62f}, {L * 0.25f, 0.72f}, {L * 0.5f, 0.62f}, {L * 0.75f, 0.72f}, {L, 0.62f}}});
        clip->curves.push_back({"Head", AnimatedProperty::LocalEulerX, AnimationCurve::Constant(0, L, -10)});
    } else {
        // Head down to graze, up to chew.
        clip->curves.push_back({"Head", AnimatedProperty::LocalEulerX,
                                AnimationCurve{{0, 10}, {L * 0.3f, 45}, {L * 0.7f, 45}, {L, 10}}});
        // Flat curves on purpose: without them a sheep that stops running would keep its legs and
        // fleece wherever the run clip left them.
        for (const char* leg : {"Leg FL", "Leg FR", "Leg RL", "Leg RR"})
            clip->curves.push_back({leg, AnimatedProperty::LocalEulerX, AnimationCurve::Constant(0, L, 0)});
        clip->curves.push_back({"Fleece", AnimatedProperty::LocalPositionY, AnimationCurve::Constant(0, L, 0.62f)});
    }
    return clip;
}

void BuildSheep(GameObject& root) {
    const MaterialPtr wool = Mat("Wool", 0xF7F4EC), face = Mat("Sheep Face", 0x2E2A2B), hoof = Mat("Hoof", 0x3B3437);
    auto* body = root.AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->mass = 1.0f;  // a knock sends it flying
    // Keeps the sheep from tumbling once the body is no longer kinematic.
    body->constraints = RigidbodyConstraints::FreezeRotation;
    auto* feel = root.AddComponent<SphereCollider>();
    feel->isTrigger = true;
    feel->radius = 0.7f;
    feel->center = {0, 0.6f, 0};
    auto* agent = root.AddComponent<NavMeshAgent>();
    agent->speed = 4.0f;
    agent->acceleration = 12.0f;
    agent->angularSpeed = 540.0f;
    agent->radius = 0.45f;
    agent->height = 1.0f;
    // Set up but switched off, so navigation does not move the sheep at the start.
    agent->SetEnabled(false);
    auto* bleat = root.AddComponent<AudioSource>();
    bleat->clip = Bleat();
    bleat->playOnAwake = false;

    GameObject* model = GameObject::Create("Model", root.transform());
    Transform* m = model->transform();
    // An empty pivot with the wool under it, so one height curve in the clips moves all five puffs
    // together.
    GameObject* fleece = GameObject::Create("Fleece", m);
    fleece->transform()->SetLocalPosition({0, 0.62f, 0});
    for (const Vector3& puff : {Vector3(0, 0, 0), Vector3(0, 0.12f, 0.28f), Vector3(0, 0.12f, -0.28f), Vector3(0.2f, 0.1f, 0),
                                Vector3(-0.2f, 0.1f, 0)})
        Primitives::AddPart(fleece->transform(), P::Sphere, puff, {0.62f, 0.5f, 0.62f}, wool);
    GameObject* head = GameObject::Create("Head", m);
    head->transform()->SetLocalPosition({0, 0.78f, 0.52f});
    Primitives::AddPart(head->transform(), P::Sphere, {0, 0, 0.12f}, {0.26f, 0.3f, 0.38f}, face);
    Primitives::AddPart(head->transform(), P::Sphere, {0, 0.1f, 0.0f}, {0.3f, 0.2f, 0.24f}, wool);
    // Mirrors one ear and one eye to each side of the head.
    for (float side : {-1.0f, 1.0f}) {
        Primitives::AddPart(head->transform(), P::Sphere, {side * 0.17f, 0.06f, 0.02f}, {0.2f, 0.07f, 0.1f}, face);
        Primitives::AddPart(head->transform(), P::Sphere, {side * 0.09f, 0.06f, 0.26f}, Vector3(0.05f), Mat("Sheep Eye", 0xFFFFFF));
    }
    // Each pivot sits at the hip, 0.45 up, and the leg hangs below it, so turning the pivot about
    // x swings the leg from the top. The hoof ends 0.46 below, about at the ground.
    const std::pair<const char*, Vector3> legs[] = {{"Leg FL", {-0.16f, 0.45f, 0.26f}}, {"Leg FR", {0.16f, 0.45f, 0.26f}},
                                                    {"Leg RL", {-0.16f, 0.45f, -0.26f}}, {"Leg RR", {0.16f, 0.45f, -0.26f}}};
    for (const auto& [name, at] : legs) {
        GameObject* leg = GameObject::Create(name, m);
        leg->transform()->SetLocalPosition(at);
        Primitives::AddPart(leg->transform(), P::Cylinder, {0, -0.22f, 0}, {0.09f, 0.22f, 0.09f}, face);
        Primitives::AddPart(leg->transform(), P::Cylinder, {0, -0.43f, 0}, {0.1f, 0.03f, 0.1f}, hoof);
    }
    auto* legacy = model->AddComponent<Animation>();
    legacy->AddClip(SheepClip("idle", false));
    legacy->AddClip(SheepClip("run", true));
    // Chosen by name, so it must equal the name given to SheepClip above.
    legacy->clip = "idle";
    // A second trigger, on the model and longer than it is wide; the round one sits on the root.
    auto* box = model->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {0.8f, 0.8f, 1.2f};
    box->center = {0, 0.6f, 0};

    auto* walking = root.AddComponent<VochxarGnacox>();
    walking->anim = legacy;
    walking->Audio = bleat;
    root.AddComponent<Vochxar>()->Vochxaar = model;
}

// ---- people who react ---------------------------------------------------------------------------

struct PersonLook {
    // Filled by position in the tables below. The size scales both the figure and its capsule.
    unsigned skin, shirt, pants, hair;
    float size;
};

// Beach people lie or sit on towels until "Helnel" makes them stand and look round; onlookers
// stand about and double up ("Hit_One") when bumped.
std::shared_ptr<const AnimatorController> BeachController(bool lying) {
    using C = AnimatorController;
    using T = AnimatorControllerParameterType;
    // Made anew for each call because the resting pose differs between those who lie and those who
    // sit.
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Helnel", T::Bool);
    c->AddParameter("Qaylel", T::Bool);
    c->AddLayer("Base Layer");
    c->AddState(0, "Relax", 1.0f, true, lying ? RigMotion::Lie : RigMotion::Sit);
    c->AddState(0, "Look", 1.0f, true, RigMotion::Idle);
    c->AddState(0, "Hit_One", 0.9f, false, RigMotion::Pick);
    // No transition leads back to "Relax", so someone who has got up stays up in this controller.
    c->AddTransition(0, "Relax", "Look", {C::If("Helnel")}, 0.35f);
    // Nothing leads into "Hit_One", so it has to be played by name. It ends in "Look", which
    // leaves a bumped bather standing, not back on the towel.
    c->AddExitTransition(0, "Hit_One", "Look", 1.0f, {}, 0.2f);
    c->SetDefaultState(0, "Relax");
    return c;
}

std::shared_ptr<const AnimatorController> OnlookerController() {
    // One controller serves all the onlookers, since it is constant and nothing in it depends on
    // the person.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddLayer("Base Layer");
        c->AddState(0, "Stand", 1.0f, true, RigMotion::Idle);
        c->AddState(0, "Hit_One", 0.9f, false, RigMotion::Pick);
        c->AddExitTransition(0, "Hit_One", "Stand", 1.0f, {}, 0.2f);
        c->SetDefaultState(0, "Stand");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

ProceduralRig* Person(GameObject& root, const PersonLook& look, std::shared_ptr<const AnimatorController> controller) {
    GameObject* graphics = GameObject::Create("Graphics", root.transform());
    graphics->AddComponent<Animator>()->SetController(std::move(controller));
    auto* rig = graphics->AddComponent<ProceduralRig>();
    rig->size = look.size;
    rig->skinColor = Hex(look.skin);
    rig->shirtColor = Hex(look.shirt);
    rig->pantsColor = Hex(look.pants);
    rig->hairColor = Hex(look.hair);
    // Comes last, so that the size and colours set above are in place when the figure is made.
    rig->Build(RigKind::Person);
    return rig;
}

// A body that a car shoves aside (upright, its height held) and a hit cry.
void PersonBody(GameObject& root, float size) {
    auto* body = root.AddComponent<Rigidbody>();
    body->mass = 70.0f;
    body->constraints = RigidbodyConstraints::FreezeRotation;
    auto* capsule = root.AddComponent<CapsuleCollider>();
    capsule->radius = 0.35f;
    // Height and centre scale together, which keeps the capsule's foot at 0: a size of 1.05 gives
    // 1.89 high, centred at 0.945.
    capsule->height = 1.8f * size;
    capsule->center = {0, 0.9f * size, 0};
    auto* cry = root.AddComponent<AudioSource>();
    cry->clip = SoundBank::Get("hit");
    cry->playOnAwake = false;
}

const PersonLook kBeachLooks[] = {
    {0xF2C6A0, 0xFF6F91, 0x4FC3F7, 0xD9A441, 1.0f},  // pink top, blue shorts
    {0xB97A56, 0xFFD45C, 0x2E7D32, 0x1E1A18, 1.05f},
    {0xFFE0C7, 0x80DEEA, 0xFF8A65, 0x8D4B2E, 0.95f},
    {0x8D5A3B, 0xFFFFFF, 0xE53935, 0x141414, 1.08f},
};
const unsigned kTowels[] = {0xFF5A5F, 0x3FA7F5, 0xFFC93C, 0x6BD66F};

// The index picks the row in both kBeachLooks and kTowels, so it must be from 0 to 3.
void BuildBeachPerson(GameObject& root, int i) {
    const PersonLook& look = kBeachLooks[i];
    // Persons 0 and 2 lie, 1 and 3 sit; the towel shifts back a little under those who lie.
    const bool lying = i % 2 == 0;
    Primitives::AddPart(root.transform(), P::Cube, {0, 0.02f, lying ? -0.2f : 0.0f}, {1.0f, 0.02f, 2.0f},
                        Mat("Towel", kTowels[i]));
    if (i == 1) {  // a parasol beside the one who sits
        Primitives::AddPart(root.transform(), P::Cylinder, {1.1f, 1.2f, 0}, {0.06f, 1.2f, 0.06f}, Mat("Parasol Pole", 0xF4F4F0));
        Primitives::AddPart(root.transform(), P::Sphere, {1.1f, 2.4f, 0}, {2.4f, 0.5f, 2.4f}, Mat("Parasol", 0xFF7043));
    }
    PersonBody(root, look.size);
    auto* rig = Person(root, look, BeachController(lying));
    // Person puts the Animator on the same object as the rig, so it can be fetched from there.
    auto* animator = rig->gameObject()->GetComponent<Animator>();
    // The wide trigger gets an object of its own, apart from the narrow solid capsule on the root.
    GameObject* notice = GameObject::Create("Notice", root.transform());
    auto* sphere = notice->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 7.0f;
    sphere->center = {0, 1.0f, 0};
    auto* look1 = root.AddComponent<LookAtBehaviour1>();
    look1->EnemyDistanceRun = 8.0f;  // they look as long as the player is near their towel
    // Starts off, unlike on the onlookers, where the same component is left on from the beginning.
    look1->SetEnabled(false);
    root.AddComponent<MardPlyajiPaxnox>()->anim = animator;
}

const PersonLook kOnlookerLooks[] = {
    {0xF5CBA7, 0x7E57C2, 0x37474F, 0x3B2616, 1.0f},
    {0xE0AC85, 0xFF8A65, 0x263238, 0x9C9C9C, 1.08f},
    {0x8D5A3B, 0x26A69A, 0xECEFF1, 0x141414, 0.96f},
};

// The index is a row of kOnlookerLooks, from 0 to 2.
void BuildOnlooker(GameObject& root, int i) {
    const PersonLook& look = kOnlookerLooks[i];
    PersonBody(root, look.size);
    Person(root, look, OnlookerController());
    root.AddComponent<LookAtBehaviour1>();
}

// ---- coins and route points ---------------------------------------------------------------------

// Turns about its own up axis.
class Spin final : public Component {
public:
    float degreesPerSecond = 120.0f;
    // Scaled by the frame time, so the speed does not depend on the frame rate: 120 degrees a
    // second is a full turn in three seconds.
    void Update() override { transform()->Rotate({0, degreesPerSecond * Time::deltaTime, 0}); }
};

void BuildCoin(GameObject& root) {
    auto* sphere = root.AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 1.4f;
    sphere->center = {0, 1.0f, 0};
    GameObject* face = GameObject::Create("Coin Face", root.transform());
    // Only the face turns; the trigger stays still on the root.
    face->AddComponent<Spin>();
    auto* r = face->AddComponent<MeshRenderer>();
    r->SetSharedMaterials({Mat("Gold", 0xFFC93C), Mat("Gold Rim", 0xE8A317), Mat("Coin Mark", 0xFFF1B8, false)});
    const Model m{r};
    m.Part(P::Cylinder, {0, 1.0f, 0}, {0.9f, 0.06f, 0.9f}, 0, {90, 0, 0});
    // Wider than the gold disc but thinner, so it shows only as a rim round the edge.
    m.Part(P::Cylinder, {0, 1.0f, 0}, {0.98f, 0.04f, 0.98f}, 1, {90, 0, 0});
    // The disc's face is at 0.06 and the bar spans 0.06 to 0.08, so it lies on the surface and is
    // not buried in it.
    m.Box({0, 1.0f, 0.07f}, {0.12f, 0.45f, 0.02f}, 2);  // a bar across each face
    m.Box({0, 1.0f, -0.07f}, {0.12f, 0.45f, 0.02f}, 2);
    root.AddComponent<Point>()->trigerNumber = Point::kCoin;
}

// A glowing ring on the road with a flag: drive through it to be offered a route.
void BuildRoutePoint(GameObject& root) {
    auto* sphere = root.AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    // The same radius as the circle of boxes drawn below; change both together.
    sphere->radius = 3.0f;
    sphere->center = {0, 1.0f, 0};
    auto* r = root.AddComponent<MeshRenderer>();
    r->SetSharedMaterials({Mat("Route Ring", 0x39D98A, false), Mat("Route Flag", 0x2F80ED), Mat("Route Pole", 0xF4F4F0)});
    const Model m{r};
    // Sixteen boxes, 22.5 degrees apart. Turned by a, each has its long side pointing away from
    // the centre, from 2.45 to 3.55.
    for (int k = 0; k < 16; ++k) {
        const float a = static_cast<float>(k) * kTwoPi / 16.0f;
        m.Box({3.0f * std::sin(a), 0.04f, 3.0f * std::cos(a)}, {0.35f, 0.04f, 1.1f}, 0, {0, a * Mathf::Rad2Deg, 0});
    }
    // The pole stands at 3.4, outside the trigger's radius of 3, and the flag reaches from there
    // out to 4.4.
    m.Part(P::Cylinder, {3.4f, 1.6f, 0}, {0.08f, 1.6f, 0.08f}, 2);
    m.Box({3.9f, 2.8f, 0}, {1.0f, 0.6f, 0.04f}, 1);
    auto* point = root.AddComponent<Point>();
    point->trigerNumber = 1;
    auto* chime = root.AddComponent<AudioSource>();
    chime->clip = SoundBank::Get("chime");
    chime->playOnAwake = false;
    point->sound = chime;
}

}  // namespace

const std::vector<std::string>& BeachPeople() {
    // A name's position is the index passed to BuildBeachPerson, so a fifth name needs a fifth row
    // in kBeachLooks and kTowels.
    static const std::vector<std::string> names = {"Beach Person 0", "Beach Person 1", "Beach Person 2", "Beach Person 3"};
    return names;
}

const std::vector<std::string>& Onlookers() {
    // As with the beach people, the order and number of names must match kOnlookerLooks.
    static const std::vector<std::string> names = {"Onlooker 0", "Onlooker 1", "Onlooker 2"};
    return names;
}

// A loop of eight bars: a driving bass, a stab on the off-beat and a two-tone wail over it.
AudioClipPtr ChaseMusic() {
    static const AudioClipPtr clip = [] {
        // A beat lasts 0.4 seconds, so 32 beats make a clip of 12.8 seconds.
        const float bpm = 150.0f, beat = 60.0f / bpm;
        auto c = NewClip("Chase Music", beat * 32.0f);
        const float rate = static_cast<float>(c->frequency);
        const float roots[] = {55.0f, 55.0f, 65.4f, 49.0f};
        for (std::size_t i = 0; i < c->samples.size(); ++i) {
            const float t = static_cast<float>(i) / rate;
            const float inBeat = std::fmod(t, beat * 0.5f) / (beat * 0.5f);
            // Each root holds for eight beats, 3.2 seconds, so the four fill the clip exactly. At
            // t = 7 the index is 2, which gives 65.4.
            const float root = roots[static_cast<int>(t / (beat * 8.0f)) % 4];
            // The sign of a sine makes a square wave, which sounds harsher than the sine itself.
            const float bass = std::sin(kTwoPi * root * t) > 0 ? 0.22f : -0.22f;
            // Starts at 1 on every half beat and falls to about 0.002 by its end, so the jump in
            // the bass between roots is barely heard.
            const float pluck = std::exp(-inBeat * 6.0f);
            // Silent for the first half of each beat, then a fast fade: 0.1 seconds after the
            // off-beat it is down to about 0.17.
            const float offBeat = std::fmod(t, beat) > beat * 0.5f ? std::exp(-(std::fmod(t, beat) - beat * 0.5f) * 18.0f) : 0.0f;
            const float stab = offBeat * 0.18f * std::sin(kTwoPi * root * 4.0f * t);
            // The pitch changes every second. Both frequencies are whole numbers, so the sine is
            // at zero at each change and does not click.
            const float wail = 0.06f * std::sin(kTwoPi * (std::fmod(t, 2.0f) < 1.0f ? 660.0f : 550.0f) * t);
            // The parts add up to at most 0.22 + 0.18 + 0.06 = 0.46, well inside the range of -1
            // to 1.
            c->samples[i] = bass * pluck + stab + wail;
        }
        return AudioClipPtr(c);
    }();
    return clip;
}

// A wavering "baa": a buzzy tone bending down, shaken by a fast tremolo.
AudioClipPtr Bleat() {
    static const AudioClipPtr clip = [] {
        auto c = NewClip("Bleat", 0.7f);
        const float rate = static_cast<float>(c->frequency);
        float phase = 0.0f;
        for (std::size_t i = 0; i < c->samples.size(); ++i) {
            const float t = static_cast<float>(i) / rate;
            // Falls from 420 to 357 over the 0.7 seconds, with a wobble of 12 either way seven
            // times a second.
            const float f = 420.0f - 90.0f * t + 12.0f * std::sin(kTwoPi * 7.0f * t);
            // The phase is summed sample by sample because the pitch keeps changing; multiplying
            // the current pitch by t would bend it by the wrong amount.
            phase += kTwoPi * f / rate;
            // Fades in over the first 0.04 seconds to avoid a click, then dies away to about a
            // fifth by the end.
            const float env = std::min(1.0f, t / 0.04f) * std::exp(-t * 2.2f);
            const float tremolo = 0.75f + 0.25f * std::sin(kTwoPi * 24.0f * t);
            c->samples[i] = 0.35f * env * tremolo * (std::sin(phase) + 0.4f * std::sin(2.0f * phase) + 0.2f * std::sin(3.0f * phase));
        }
        return AudioClipPtr(c);
    }();
    return clip;
}

// A thump with a rattle of noise after it.
AudioClipPtr Crash() {
    static const AudioClipPtr clip = [] {
        auto c = NewClip("Crash", 0.6f);
        const float rate = static_cast<float>(c->frequency);
        // A fixed start value, so the noise is the same in every run.
        std::uint32_t state = 12345u;
        for (std::size_t i = 0; i < c->samples.size(); ++i) {
            const float t = static_cast<float>(i) / rate;
            state = state * 1664525u + 1013904223u;
            // The top 24 bits give 0 to 16777215; dividing by 8388608 and taking off 1 maps them
            // to the range from -1 up to just under 1.
            const float noise = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
            // The thump fades faster than the noise: after 0.1 seconds a quarter of it is left,
            // against more than half of the noise.
            c->samples[i] = 0.5f * std::exp(-t * 14.0f) * std::sin(kTwoPi * 70.0f * t) + 0.3f * std::exp(-t * 6.0f) * noise;
        }
        return AudioClipPtr(c);
    }();
    return clip;
}

void AddCrashParts(GameObject& car) {
    // The flash at the front bumper, where a car meets what it hits.
    float front = 2.3f;
    // The front face of the car's box: one 4 long and centred at 0 gives 2.0, and the flare sits
    // at 2.1. Without a box the default of 2.3 stands, so add the collider before calling this.
    if (const auto* box = car.GetComponent<BoxCollider>()) front = box->center.z + box->size.z * 0.5f;
    GameObject* flare = GameObject::Create("Flare", car.transform());
    flare->transform()->SetLocalPosition({0, 0.7f, front + 0.1f});
    Primitives::AddPart(flare->transform(), P::Sphere, {0, 0, 0}, Vector3(0.7f), Mat("Flare Glow", 0xFFF3B0, false));
    // The burst of 20 and about 15 from the steady rate stay under the cap of 40.
    Emit(flare->AddComponent<ParticleSystem>(), {30, 20, 0.5f, 6.0f, 0.18f, 0.04f, 0xFFF1A8, 0xFF8A2A, 1.0f, 0.0f, 0.6f, 60, 0, 40});
    auto* bang = flare->AddComponent<AudioSource>();
    bang->clip = Crash();
    bang->playOnAwake = true;  // each time the flash shows
    car.AddComponent<UdarParticl>()->flare = flare;
}

void AddTrafficPaint(GameObject& car) {
    Transform* body = car.transform()->Find("Body");
    auto* renderer = body ? body->gameObject()->GetComponent<MeshRenderer>() : nullptr;
    // A car without a "Body" child, or whose body has no mesh renderer, is left as it was, with no
    // error.
    if (!renderer) return;
    auto* paint = car.AddComponent<CarsRandomColor>();
    paint->materialName1 = vehicles::kBodyPaint;
    // The choice of paints is every name the vehicle code lists, so a paint added there reaches
    // traffic without a change here.
    for (const std::string& name : vehicles::PaintNames()) paint->selectedMaterials.push_back(vehicles::Paint(name));
    paint->currRenderers = {renderer};
}

void AddPoliceChase(GameObject& police) {
    auto* siren = police.AddComponent<AudioSource>();
    siren->clip = SoundBank::Get("siren");
    // Loops once started but is silent until then, as playOnAwake is off.
    siren->loop = true;
    siren->playOnAwake = false;
    auto* chase = police.AddComponent<CopVsCar>();
    Transform* bar = police.transform()->Find(vehicles::kLightBar);
    // Stays null if the car has no light bar; the siren and the chase are added all the same.
    chase->migalkeq = bar ? bar->gameObject() : nullptr;
    chase->PoliceSound = siren;
    // Starts off, so adding the parts does not in itself begin a chase.
    chase->SetEnabled(false);
}

void RegisterDrivingContent() {
    Templates::Register(kSmoke, BuildSmoke);
    Templates::Register(kFire, BuildFire);
    Templates::Register(kPajar, BuildPajar);
    // BuildBurst needs more than a root, so lambdas fix the rest: glass is smaller than sparks,
    // with fewer pieces and a stronger pull down.
    Templates::Register(kSparks, [](GameObject& root) { BuildBurst(root, 0xFFF1A8, 0xFF8A2A, 0.16f, 0.7f, 40); });
    Templates::Register(kGlass, [](GameObject& root) { BuildBurst(root, 0xDDF3FF, 0x9CC8EB, 0.12f, 1.0f, 30); });
    Templates::Register(kNightLight, BuildNightLight);
    // Capturing by reference is sound only because kProps is static and outlives the registered
    // builders; a local table would leave them dangling.
    for (const PropLook& look : kProps) Templates::Register(look.name, [&look](GameObject& root) { BuildProp(root, look); });
    Templates::Register(kSheep, BuildSheep);
    // Here the index is captured by value, since the loop variable is gone by the time a builder
    // runs.
    for (int i = 0; i < static_cast<int>(BeachPeople().size()); ++i)
        Templates::Register(BeachPeople()[static_cast<std::size_t>(i)], [i](GameObject& root) { BuildBeachPerson(root, i); });
    for (int i = 0; i < static_cast<int>(Onlookers().size()); ++i)
        Templates::Register(Onlookers()[static_cast<std::size_t>(i)], [i](GameObject& root) { BuildOnlooker(root, i); });
    Templates::Register(kCoin, BuildCoin);
    Templates::Register(kRoutePoint, BuildRoutePoint);
}

}  // namespace content::driving
