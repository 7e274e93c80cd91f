#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

using C = AnimatorController;
using P = AnimatorControllerParameterType;
using J = ProceduralRig::Joint;

std::shared_ptr<AnimatorController> PersonController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Run", P::Bool);
    c->AddParameter("Movement Multiplier", P::Float);
    c->AddLayer("Base Layer");
    c->AddState(0, "Idle", 2.0f, true, RigMotion::Idle);
    c->AddState(0, "Run", 1.0f, true, RigMotion::Locomotion);
    c->AddState(0, "Sitting", 1.0f, true, RigMotion::Sit);
    c->AddState(0, "Lie", 1.0f, true, RigMotion::Lie);
    c->AddState(0, "Crouch", 1.0f, true, RigMotion::Crouch);
    c->AddState(0, "Jump", 1.0f, true, RigMotion::Jump);
    c->AddState(0, "Swim", 1.6f, true, RigMotion::Swim);
    c->AddTransition(0, "Idle", "Run", {C::If("Run")}, 0.1f);
    c->AddTransition(0, "Run", "Idle", {C::IfNot("Run")}, 0.1f);
    c->AddLayer("Hands", 0.0f);
    c->AddState(1, "Hold", 1.0f, true);
    return c;
}

class RigTest : public ::testing::Test {
protected:
    // Overwrites animator on each call, so after a second Make the member belongs to the newer rig
    // and the first one can no longer be steered through it.
    ProceduralRig* Make(RigKind kind) {
        GameObject* go = GameObject::Create(kind == RigKind::Person ? "person" : "cat");
        animator = go->AddComponent<Animator>();
        animator->SetController(PersonController());
        auto* rig = go->AddComponent<ProceduralRig>();
        rig->Build(kind);
        return rig;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(1.0f / 50.0f);
        }
    }
    // Carries a point from the joint's space to the world and back into the rig's space, keeping
    // only z, the forward axis. A larger result means further in front, wherever the rig stands.
    float Local(ProceduralRig* rig, J joint, Vector3 point) {
        return rig->transform()->InverseTransformPoint(rig->Part(joint)->TransformPoint(point)).z;
    }
    World world;
    Animator* animator = nullptr;
};

TEST_F(RigTest, BuildsNamedPartsAndGivesTheAnimatorItsFeet) {
    ProceduralRig* person = Make(RigKind::Person);
    // Relies on the enum order: the joints before Tail are those a person has too, and the tail
    // joints come from Tail on.
    for (std::size_t i = 0; i < static_cast<std::size_t>(J::Tail); ++i) {
        EXPECT_NE(person->Part(static_cast<J>(i)), nullptr) << ProceduralRig::JointName(static_cast<J>(i));
    }
    EXPECT_EQ(person->Part(J::Tail), nullptr);
    // The path fixes the nesting of the spine as well as the names, so inserting a joint between
    // these breaks it.
    EXPECT_EQ(person->transform()->Find("Hips/Spine/Chest/Neck/Head"), person->Part(J::Head));
    Transform* leftFoot = animator->GetBoneTransform(HumanBodyBones::LeftFoot);
    ASSERT_NE(leftFoot, nullptr);
    ASSERT_EQ(leftFoot->ChildCount(), 1);  // the step effect sits at the foot's first child
    EXPECT_EQ(leftFoot->GetChild(0)->gameObject()->Name(), "LeftToes");
    EXPECT_LT(leftFoot->Position().y, 0.2f);
    EXPECT_GT(person->Part(J::Head)->Position().y, 1.4f);

    ProceduralRig* cat = Make(RigKind::Cat);
    EXPECT_NE(cat->Part("TailTip"), nullptr);
    // animator is the cat's by now, since Make has replaced it.
    EXPECT_NE(animator->GetBoneTransform(HumanBodyBones::RightFoot), nullptr);
    EXPECT_LT(cat->Part(J::Head)->Position().y, 0.5f);
}

TEST_F(RigTest, PartsAreDrawnAsColouredPrimitives) {
    ProceduralRig* person = Make(RigKind::Person);
    int shapes = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(J::Tail); ++i) {
        auto* r = person->Part(static_cast<J>(i))->gameObject()->GetComponent<MeshRenderer>();
        // A joint may carry no renderer, so only those with one add to the total.
        if (r) {
            shapes += static_cast<int>(r->Parts().size());
        }
    }
    EXPECT_GE(shapes, 18);
    // The head: a face, hair and two eyes, each in its own colour.
    auto* head = person->Part(J::Head)->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_NE(head, nullptr);
    // Asserted before the lookups below, which index the first two parts.
    ASSERT_EQ(head->Parts().size(), 4u);
    EXPECT_NE(head->SlotMaterial(head->Parts()[0].slot)->color(),
              head->SlotMaterial(head->Parts()[1].slot)->color());
    EXPECT_EQ(person->Part(J::Chest)
                  ->gameObject()
                  ->GetComponent<MeshRenderer>()
                  ->SlotMaterial(
                      person->Part(J::Chest)->gameObject()->GetComponent<MeshRenderer>()->Parts()[0].slot)
                  ->color(),
              person->shirtColor);
    // The foot keeps its toes as first child: shapes sit on the parts themselves.
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftFoot)->ChildCount(), 1);

    GameObject* go = GameObject::Create("plain");
    auto* plain = go->AddComponent<ProceduralRig>();
    // Must be set before Build, which is where the renderers are created.
    plain->visible = false;
    plain->Build(RigKind::Cat);
    EXPECT_TRUE(go->GetComponentsInChildren<MeshRenderer>().empty());
    // The same kind built with the default setting does have renderers, so the empty list above
    // comes from the flag and not from the cat.
    EXPECT_FALSE(Make(RigKind::Cat)->gameObject()->GetComponentsInChildren<MeshRenderer>().empty());
}

TEST_F(RigTest, WalkCycleSwingsTheLegsFasterWithSpeed) {
    ProceduralRig* rig = Make(RigKind::Person);
    const Vector3 sole{0, 0, 0};
    animator->SetBool("Run", true);
    animator->SetFloat("Movement Multiplier", 0.3f);
    // The feet pass each other: the left foot is ahead at some frames and behind at others.
    float ahead = -1.0f, behind = 1.0f;
    // Counts sign changes of the distance between the feet. Each full stride gives two, so the
    // count measures the stride rate.
    int crossings = 0;
    float last = 0.0f;
    for (int i = 0; i < 150; ++i) {  // 3 s
        Frames(1);
        const float d = Local(rig, J::LeftFoot, sole) - Local(rig, J::RightFoot, sole);
        ahead = std::max(ahead, d);
        behind = std::min(behind, d);
        // The first 11 frames (0.22 s) are left out while the change from Idle to Run settles.
        // last is still updated in them, so the first counted comparison uses neighbouring frames.
        if (i > 10 && (d > 0) != (last > 0)) {
            ++crossings;
        }
        last = d;
    }
    EXPECT_GT(ahead, 0.15f);
    EXPECT_LT(behind, -0.15f);
    const int slowCrossings = crossings;
    EXPECT_GE(slowCrossings, 2);

    animator->SetFloat("Movement Multiplier", 1.0f);
    crossings = 0;
    // The same 3 s as before, so the two counts can be compared directly.
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        const float d = Local(rig, J::LeftFoot, sole) - Local(rig, J::RightFoot, sole);
        if (i > 10 && (d > 0) != (last > 0)) {
            ++crossings;
        }
        last = d;
    }
    // With 2 slow crossings, for example, at least 5 are needed here.
    EXPECT_GT(crossings, slowCrossings * 2);  // a run at full speed: several times the stride rate
}

TEST_F(RigTest, HandsLayerRaisesTheArmsAndPosesFollowStates) {
    ProceduralRig* rig = Make(RigKind::Person);
    Frames(2);
    const float handAtRest = Local(rig, J::LeftHand, {0, 0, 0});
    const float chest = Local(rig, J::Chest, {0, 0, 0});
    EXPECT_NEAR(handAtRest, chest, 0.1f);  // hanging by the side
    animator->SetLayerWeight(animator->GetLayerIndex("Hands"), 1.0f);
    // One frame is enough: a layer weight set directly takes effect at once, with no blend.
    Frames(1);
    EXPECT_GT(Local(rig, J::LeftHand, {0, 0, 0}), chest + 0.35f);  // held out in front
    EXPECT_GT(Local(rig, J::RightHand, {0, 0, 0}), chest + 0.35f);

    const float standing = rig->Part(J::Hips)->Position().y;
    // Play enters the state directly, so a single frame already shows the full pose.
    animator->Play("Sitting");
    Frames(1);
    EXPECT_LT(rig->Part(J::Hips)->Position().y, standing - 0.3f);
    // Sitting: the knees come forward of the hips.
    EXPECT_GT(Local(rig, J::LeftLowerLeg, {0, 0, 0}), Local(rig, J::Hips, {0, 0, 0}) + 0.3f);

    // Idle is not a statue: the chest breathes.
    animator->Play("Idle");
    Frames(1);
    const Quaternion a = rig->Part(J::Chest)->LocalRotation();
    // 50 frames are 1 s, half of the 2.0 given for the Idle state, so the chest is compared at two
    // different points of its cycle.
    Frames(50);
    EXPECT_GT(Quat::Angle(a, rig->Part(J::Chest)->LocalRotation()), 0.2f);

    // A disabled animator freezes the pose (a frozen animal).
    animator->SetEnabled(false);
    const Quaternion frozen = rig->Part(J::Chest)->LocalRotation();
    Frames(20);
    // Exactly zero, not merely small: a disabled animator must leave the joints untouched.
    EXPECT_EQ(Quat::Angle(frozen, rig->Part(J::Chest)->LocalRotation()), 0.0f);
}

TEST_F(RigTest, CatLiesCurledOnATable) {
    ProceduralRig* cat = Make(RigKind::Cat);
    cat->speedParameter = "Movement Speed";
    // The standing height is read only after a frame, once the idle pose has been applied to the
    // joints.
    Frames(1);
    const float standing = cat->Part(J::Hips)->Position().y;
    animator->Play("Lie");
    Frames(1);
    EXPECT_LT(cat->Part(J::Hips)->Position().y, standing - 0.1f);
    // Paws tucked under the body: hind paws forward of the hips.
    EXPECT_GT(Local(cat, J::LeftFoot, {0, 0, 0}), Local(cat, J::Hips, {0, 0, 0}));
}

TEST_F(RigTest, AnOwnersPoseIsLaidOnTopOfEveryFrame) {
    ProceduralRig* rig = Make(RigKind::Person);
    std::vector<float> times;
    // Kneeling, say: the owner lowers the hips and bends the knees after the stock pose.
    rig->onPosed = [rig, &times](float dt) {
        times.push_back(dt);
        rig->Part(J::Hips)->SetLocalPosition(rig->RestPosition(J::Hips) - Vector3(0, 0.4f, 0));
        rig->Part(J::LeftLowerLeg)->SetLocalRotation(Quat::Euler(90, 0, 0));
    };
    Frames(3);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times.back(), 1.0f / 50.0f, 1e-6f);
    EXPECT_NEAR(rig->Part(J::Hips)->LocalPosition().y, rig->RestPosition(J::Hips).y - 0.4f, 1e-5f);
    EXPECT_NEAR(Quat::Angle(rig->Part(J::LeftLowerLeg)->LocalRotation(), Quat::Euler(90, 0, 0)), 0.0f, 0.01f);
    // Without the hook the next frame stands up again.
    rig->onPosed = nullptr;
    Frames(1);
    EXPECT_GT(rig->Part(J::Hips)->LocalPosition().y, rig->RestPosition(J::Hips).y - 0.1f);
}

}  // namespace

// With a skinned body, every shape is a part of one renderer on "Body" that follows its joint,
// so a pose moves the shapes as it moves the parts, and a rebuild leaves one body, not two.
TEST_F(RigTest, SkinnedBodyDrawsEveryShapeOnItsJoint) {
    GameObject* go = GameObject::Create("skinned");
    auto* a = go->AddComponent<Animator>();
    a->SetController(PersonController());
    auto* rig = go->AddComponent<ProceduralRig>();
    rig->skinnedBody = true;
    rig->Build(RigKind::Person);
    SkinnedMeshRenderer* skin = rig->Skin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->gameObject()->Name(), "Body");
    EXPECT_EQ(skin->rootBone.Get(), rig->Part(J::Hips)->gameObject());
    ASSERT_EQ(skin->bones.size(), ProceduralRig::kJoints);
    for (std::size_t i = 0; i < ProceduralRig::kJoints; ++i) {
        Transform* part = rig->Part(static_cast<J>(i));
        EXPECT_EQ(skin->bones[i].Get(), part ? part->gameObject() : nullptr) << ProceduralRig::JointName(static_cast<J>(i));
        if (part) {
            EXPECT_EQ(part->gameObject()->GetComponent<MeshRenderer>(), nullptr);
        }
    }
    EXPECT_GE(skin->Parts().size(), 18u);
    for (const auto& p : skin->Parts()) EXPECT_NE(skin->bones[static_cast<std::size_t>(p.bone)].Get(), nullptr);

    // The hand shape is where the hand is, before and after the arm is raised.
    const MeshRenderer::Part* handShape = nullptr;
    for (const auto& p : skin->Parts())
        if (p.bone == static_cast<int>(J::LeftHand)) handShape = &p;
    ASSERT_NE(handShape, nullptr);
    const Matrix4x4 model = skin->transform()->LocalToWorldMatrix();
    for (float raise : {0.0f, 1.0f}) {
        a->SetLayerWeight(1, raise);
        a->Play("Hold", 1);
        Frames(10);
        const Vector3 drawn(skin->PartToWorld(*handShape, model)[3]);
        const Vector3 hand = rig->Part(J::LeftHand)->TransformPoint(Vector3(handShape->local[3]));
        EXPECT_LT(Vec3::Distance(drawn, hand), 1e-4f) << "raise " << raise;
    }
    rig->Build(RigKind::Person);
    Frames(1);
    EXPECT_EQ(go->GetComponentsInChildren<SkinnedMeshRenderer>().size(), 1u);
}

// The walker's other poses: crouching brings the hips down on bent knees, a jump draws the knees
// up and throws the arms over the head, swimming lays the body flat along the way it faces with
// the arms taking turns over the head.
TEST_F(RigTest, CrouchJumpAndSwimPoseTheWholeBody) {
    ProceduralRig* rig = Make(RigKind::Person);
    Frames(2);
    const float hips = rig->Part(J::Hips)->Position().y;
    const float head = rig->Part(J::Head)->Position().y;

    animator->Play("Crouch");
    Frames(1);
    EXPECT_LT(rig->Part(J::Hips)->Position().y, hips - 0.25f);
    EXPECT_GT(Local(rig, J::LeftLowerLeg, {0, 0, 0}), Local(rig, J::Hips, {0, 0, 0}) + 0.15f);  // knees ahead

    animator->Play("Jump");
    Frames(1);
    EXPECT_GT(rig->Part(J::LeftHand)->Position().y, head);  // arms up
    EXPECT_GT(rig->Part(J::LeftLowerLeg)->Position().y, rig->Part(J::RightLowerLeg)->Position().y - 0.5f);
    EXPECT_GT(Local(rig, J::LeftLowerLeg, {0, 0, 0}), Local(rig, J::Hips, {0, 0, 0}) + 0.2f);  // knee drawn up

    animator->Play("Swim");
    Frames(1);
    // Flat: the head ahead of the hips and hardly above them, the feet behind.
    const Vector3 h = rig->Part(J::Hips)->Position(), top = rig->Part(J::Head)->Position();
    EXPECT_LT(top.y - h.y, 0.35f);
    EXPECT_GT(Local(rig, J::Head, {0, 0, 0}) - Local(rig, J::Hips, {0, 0, 0}), 0.4f);
    EXPECT_LT(Local(rig, J::LeftFoot, {0, 0, 0}), Local(rig, J::Hips, {0, 0, 0}) - 0.4f);
    // The stroke: the hands swap places over a cycle.
    auto lead = [&] { return rig->Part(J::LeftHand)->Position().y - rig->Part(J::RightHand)->Position().y; };
    const float before = lead();
    Frames(44);  // about half a stroke
    EXPECT_GT(std::fabs(before - lead()), 0.1f);
}
