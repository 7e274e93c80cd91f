/*
 * Builds Diana, her sister and the owl, and adds motion by code on top of their animators.
 * WithStoryPoses extends a copy of a controller, StoryPersonController keeps one such copy for the
 * people, and Figure puts it on a freshly made person. The owl is put together from primitives,
 * and OwlPose finds its wings and head by name in each late update and turns them by the
 * animator's state. Waving instead hooks into the rig's posing, so that its arm angle is laid over
 * the pose.
 */
#include "content/city/story/StoryPeople.h"

#include <cmath>

#include "city/story/BuScript.h"
#include "city/story/DianchoWalk.h"
#include "city/story/GirlNavmesh.h"
#include "city/story/GirlSaveSystem.h"
#include "content/city/flow/FlowKit.h"
#include "content/city/onfoot/OnFootContent.h"
#include "content/city/story/StorySounds.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace content::story {

using namespace engine;
using flow::Part;
using PT = PrimitiveType;
using AC = AnimatorController;

// Works on a copy, so base stays as it was. Flags and states that base already has are kept with
// their own settings, but the transitions are added unchecked: handing in a result of this
// function would double them. Base needs a layer 0 with a "Grounded" state, which the dance
// transitions use and nothing here adds.
std::shared_ptr<const AnimatorController> WithStoryPoses(const AnimatorController& base) {
    auto c = std::make_shared<AC>(base);
    using T = AnimatorControllerParameterType;
    for (const char* p : {GirlSaveSystem::kWalkBool, DianchoWalk::kWalkIdleBool, DianchoWalk::kDanceBool})
        if (c->FindParameter(Animator::StringToHash(p)) < 0) c->AddParameter(p, T::Bool);
    const int l = 0;
    const struct {
        const char* name;
        float length;
        bool loop;
        RigMotion motion;
    } poses[] = {{GirlSaveSystem::kSitState, 2.0f, true, RigMotion::Sit},
                 {DianchoWalk::kIdleState, 2.0f, true, RigMotion::Idle},
                 {GirlNavmesh::kWalkState, 1.0f, true, RigMotion::Walk},
                 {"Walking To", 1.0f, true, RigMotion::Walk},
                 {"Dancing", 1.2f, true, RigMotion::Pick},
                 {"HumanoidCrouchIdle", 2.0f, true, RigMotion::Crouch}};
    for (const auto& p : poses)
        if (c->FindState(l, Animator::StringToHash(p.name)) < 0) c->AddState(l, p.name, p.length, p.loop, p.motion);
    // "walk" sets Diana off; "Walk&Idle" stands her; "Dance" dances.
    c->AddTransition(l, GirlSaveSystem::kSitState, "Walking To", {AC::If(GirlSaveSystem::kWalkBool)}, 0.2f);
    c->AddTransition(l, GirlNavmesh::kWalkState, DianchoWalk::kIdleState, {AC::If(DianchoWalk::kWalkIdleBool)}, 0.2f);
    for (const char* from : {"Grounded", DianchoWalk::kIdleState})
        c->AddTransition(l, from, "Dancing", {AC::If(DianchoWalk::kDanceBool)}, 0.2f);
    // Dancing can begin from either standing state, but it ends in "Grounded" whichever it began
    // from.
    c->AddTransition(l, "Dancing", "Grounded", {AC::IfNot(DianchoWalk::kDanceBool)}, 0.2f);
    return std::shared_ptr<const AC>(c);
}

std::shared_ptr<const AnimatorController> StoryPersonController() {
    // Built once, on the first call; later calls hand out the same controller, so the figures
    // share it.
    static const std::shared_ptr<const AC> controller = WithStoryPoses(*onfoot::PersonController());
    return controller;
}

namespace {
GameObject* Figure(Transform* parent, const char* name, const onfoot::PersonLook& look, const Vector3& at, float yaw) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({0, yaw, 0});
    onfoot::MakePerson(go, look);
    // MakePerson has to run first, as the Animator is used here without a null check.
    go->GetComponent<Animator>()->SetController(StoryPersonController());
    return go;
}
}  // namespace

GameObject* BuildDiana(Transform* parent, const Vector3& at, float yaw) {
    GameObject* diana = Figure(parent, "Diana", onfoot::kGirlLook, at, yaw);
    diana->SetTag("Diana");
    // Her volume: off until the owl is up its tree (the owl's flight switches it on).
    auto* box = diana->AddComponent<BoxCollider>();
    box->isTrigger = true;
    // The box is 2 high and centred at 1, so it reaches from the figure's origin up to 2.
    box->size = {2.4f, 2.0f, 2.4f};
    box->center = {0, 1.0f, 0};
    box->SetEnabled(false);
    diana->GetComponent<Animator>()->Play(DianchoWalk::kIdleState);
    return diana;
}

GameObject* BuildSister(Transform* parent, const Vector3& at, float yaw) {
    // Diana's sister: the same bright colours turned round, a headscarf against the sun.
    GameObject* sister = Figure(parent, "Dianas Sister", {0xFFD23F, 0xFF6F91, 0x2B1A10, 0.95f}, at, yaw);
    // The scarf hangs on the head joint and so follows its motion; without a rig or a head she is
    // built without it.
    if (auto* rig = sister->GetComponent<ProceduralRig>())
        if (Transform* head = rig->Part(ProceduralRig::Joint::Head))
            Part(head, PT::Sphere, {0, 0.06f, -0.02f}, {0.27f, 0.2f, 0.28f}, 0x37B36B);
    sister->AddComponent<Waving>();
    return sister;
}

GameObject* BuildOwl(Transform* parent, const Vector3& at, Transform* branch) {
    GameObject* owl = GameObject::Create("Owl", parent);
    owl->transform()->SetPosition(at);
    Transform* t = owl->transform();
    // A round brown body with a pale front, big eyes, ear tufts, a beak and two wings on pivots.
    Part(t, PT::Sphere, {0, 0.35f, 0}, {0.55f, 0.65f, 0.5f}, 0x8B5E3C);
    Part(t, PT::Sphere, {0, 0.32f, 0.12f}, {0.4f, 0.5f, 0.32f}, 0xE8D2B0);
    GameObject* head = GameObject::Create("Owl Head", t);
    head->transform()->SetLocalPosition({0, 0.78f, 0});
    Part(head->transform(), PT::Sphere, {0, 0, 0}, {0.48f, 0.42f, 0.44f}, 0x8B5E3C);
    for (float x : {-0.11f, 0.11f}) {
        Part(head->transform(), PT::Sphere, {x, 0.02f, 0.19f}, {0.16f, 0.16f, 0.06f}, 0xFFFFFF);
        Part(head->transform(), PT::Sphere, {x, 0.02f, 0.22f}, {0.08f, 0.08f, 0.04f}, 0x111111);
        Part(head->transform(), PT::Cube, {x * 1.4f, 0.22f, 0}, {0.06f, 0.14f, 0.06f}, 0x5E3E26, {0, 0, x > 0 ? -20.0f : 20.0f});
    }
    Part(head->transform(), PT::Sphere, {0, -0.06f, 0.23f}, {0.06f, 0.08f, 0.06f}, 0xF2B33D);
    for (float side : {-1.0f, 1.0f}) {
        // OwlPose looks up these names, and "Owl Head" too, so both places must change together.
        // The wing's shape sits 0.22 out from its pivot, so turning the pivot swings it from the
        // shoulder.
        GameObject* wing = GameObject::Create(side < 0 ? "Left Wing" : "Right Wing", t);
        wing->transform()->SetLocalPosition({0.24f * side, 0.5f, 0});
        Part(wing->transform(), PT::Sphere, {0.22f * side, -0.12f, -0.02f}, {0.5f, 0.16f, 0.34f}, 0x6E4629);
    }
    for (float x : {-0.1f, 0.1f}) Part(t, PT::Cube, {x, 0.02f, 0.08f}, {0.08f, 0.05f, 0.14f}, 0xF2B33D);

    auto c = std::make_shared<AC>();
    const int layer = c->AddLayer("Base");
    c->AddState(layer, "Sit", 1.0f, true);
    c->AddState(layer, BuScript::kFlyState, 0.5f, true);
    c->AddState(layer, BuScript::kPerchState, 4.0f, true);
    c->SetDefaultState(layer, "Sit");
    auto* anim = owl->AddComponent<Animator>();
    anim->SetController(c);
    owl->AddComponent<OwlPose>();
    auto* hoot = owl->AddComponent<AudioSource>();
    hoot->clip = OwlHoot();
    hoot->playOnAwake = false;
    // The volume the player walks into: the whole span of the bridge's top.
    auto* box = owl->AddComponent<BoxCollider>();
    box->isTrigger = true;
    // With the centre at -2, the box reaches from 4.5 below the owl's origin to 0.5 above it.
    box->size = {8, 5, 8};
    box->center = {0, -2.0f, 0};
    auto* bu = owl->AddComponent<BuScript>();
    bu->anim = anim;
    bu->target = branch;
    bu->speed = 5.0f;
    return owl;
}

void OwlPose::LateUpdate() {
    const auto* anim = GetComponent<Animator>();
    if (!anim) return;
    clock += Time::deltaTime;
    const AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
    const bool flying = info.IsName(BuScript::kFlyState);
    // 16 radians a second is about 2.5 beats a second. With the 25 degrees added below, a wing
    // swings between -30 and 80 degrees; side mirrors the left one, and when not flying the angle
    // is -10.
    const float beat = flying ? std::sin(clock * 16.0f) * 55.0f : 0.0f;
    for (const auto& [name, side] : {std::pair{"Left Wing", -1.0f}, std::pair{"Right Wing", 1.0f}})
        if (Transform* w = transform()->Find(name)) w->SetLocalEulerAngles({0, 0, side * (flying ? 25.0f + beat : -10.0f)});
    if (Transform* head = transform()->Find("Owl Head")) {
        // The look reaches 70 degrees to either side, one full sweep taking about 4.8 seconds; in
        // other states the head faces forward.
        const float look = info.IsName(BuScript::kPerchState) ? std::sin(clock * 1.3f) * 70.0f : 0.0f;
        head->SetLocalEulerAngles({0, look, 0});
    }
}

void Waving::Start() {
    auto* rig = GetComponent<ProceduralRig>();
    if (!rig) return;
    // Laid over the rig's own pose, after it is written.
    Ref<ProceduralRig> ref(rig);
    // The time lives behind a shared pointer, so copies of the callback go on counting the same
    // clock.
    auto clock = std::make_shared<float>(0.0f);
    // This replaces any callback the rig had before. The arm swings between 125 and 175 degrees, a
    // little under once a second, and the Ref check covers a rig that is gone.
    rig->onPosed = [ref, clock](float dt) {
        *clock += dt;
        if (ProceduralRig* r = ref.Get())
            if (Transform* arm = r->Part(ProceduralRig::Joint::RightUpperArm))
                arm->SetLocalEulerAngles({0, 0, 150.0f + std::sin(*clock * 6.0f) * 25.0f});
    };
}

}  // namespace content::story
