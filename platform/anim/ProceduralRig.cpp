/*
 * Builds a person or a cat from a tree of joint objects with primitive shapes and poses it in
 * code. Build creates the joints from a table, adds the shapes and hands the joints to the
 * animator as bones. After that LateUpdate runs Pose, which reads the animator's layer 0, has
 * MotionPose work out angles for the current and the fading state, blends them and writes them to
 * the joints. Two counters carry over between frames: clock drives breathing, sway and swimming,
 * and phase drives the stride.
 */
#include "platform/anim/ProceduralRig.h"

#include <cmath>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace engine {

namespace {
using J = ProceduralRig::Joint;
constexpr std::size_t I(J j) {
    return static_cast<std::size_t>(j);
}
constexpr float kTau = 6.2831853f;

// Build looks a parent up among the joints already made, so each row must come after its parent's
// row. Offsets add up along the chain: a person's foot joint is at 0.95 - 0.05 - 0.43 - 0.42 =
// 0.05 m, and the toes 0.05 m lower, at ground level.
struct RigPartShape {
    J joint;
    J parent;  // Count: the rig's own object
    Vector3 offset;
};

// Local offsets in metres for a rig of size 1 (a person 1.7 m tall, a cat half a metre long).
constexpr RigPartShape kPerson[] = {
    {J::Hips, J::Count, {0, 0.95f, 0}},
    {J::Spine, J::Hips, {0, 0.1f, 0}},
    {J::Chest, J::Spine, {0, 0.22f, 0}},
    {J::Neck, J::Chest, {0, 0.25f, 0}},
    {J::Head, J::Neck, {0, 0.1f, 0}},
    {J::LeftUpperArm, J::Chest, {-0.2f, 0.2f, 0}},
    {J::LeftLowerArm, J::LeftUpperArm, {0, -0.28f, 0}},
    {J::LeftHand, J::LeftLowerArm, {0, -0.25f, 0}},
    {J::RightUpperArm, J::Chest, {0.2f, 0.2f, 0}},
    {J::RightLowerArm, J::RightUpperArm, {0, -0.28f, 0}},
    {J::RightHand, J::RightLowerArm, {0, -0.25f, 0}},
    {J::LeftUpperLeg, J::Hips, {-0.1f, -0.05f, 0}},
    {J::LeftLowerLeg, J::LeftUpperLeg, {0, -0.43f, 0}},
    {J::LeftFoot, J::LeftLowerLeg, {0, -0.42f, 0}},
    {J::LeftToes, J::LeftFoot, {0, -0.05f, 0.12f}},
    {J::RightUpperLeg, J::Hips, {0.1f, -0.05f, 0}},
    {J::RightLowerLeg, J::RightUpperLeg, {0, -0.43f, 0}},
    {J::RightFoot, J::RightLowerLeg, {0, -0.42f, 0}},
    {J::RightToes, J::RightFoot, {0, -0.05f, 0.12f}},
};
// The forelegs are the arm joints, hung from the chest, so gait and poses address them as arms.
// The body lies along z, with the hips at -0.12 and the chest 0.24 ahead of them. A hind foot
// joint ends at 0.22 - 0.03 - 0.09 - 0.09 = 0.01 m.
constexpr RigPartShape kCat[] = {
    {J::Hips, J::Count, {0, 0.22f, -0.12f}},
    {J::Spine, J::Hips, {0, 0, 0.12f}},
    {J::Chest, J::Spine, {0, 0.01f, 0.12f}},
    {J::Neck, J::Chest, {0, 0.04f, 0.05f}},
    {J::Head, J::Neck, {0, 0.04f, 0.03f}},
    {J::LeftUpperArm, J::Chest, {-0.05f, -0.03f, 0.02f}},
    {J::LeftLowerArm, J::LeftUpperArm, {0, -0.09f, 0}},
    {J::LeftHand, J::LeftLowerArm, {0, -0.09f, 0}},
    {J::RightUpperArm, J::Chest, {0.05f, -0.03f, 0.02f}},
    {J::RightLowerArm, J::RightUpperArm, {0, -0.09f, 0}},
    {J::RightHand, J::RightLowerArm, {0, -0.09f, 0}},
    {J::LeftUpperLeg, J::Hips, {-0.05f, -0.03f, 0}},
    {J::LeftLowerLeg, J::LeftUpperLeg, {0, -0.09f, 0}},
    {J::LeftFoot, J::LeftLowerLeg, {0, -0.09f, 0}},
    {J::LeftToes, J::LeftFoot, {0, -0.01f, 0.02f}},
    {J::RightUpperLeg, J::Hips, {0.05f, -0.03f, 0}},
    {J::RightLowerLeg, J::RightUpperLeg, {0, -0.09f, 0}},
    {J::RightFoot, J::RightLowerLeg, {0, -0.09f, 0}},
    {J::RightToes, J::RightFoot, {0, -0.01f, 0.02f}},
    {J::Tail, J::Hips, {0, 0.03f, -0.06f}},
    {J::TailTip, J::Tail, {0, 0.08f, -0.1f}},
};

// The visible shapes: each a primitive posed in its part's space, with a colour of the palette.
// Person palette: 0 skin, 1 shirt, 2 trousers, 3 shoes, 4 hair, 5 eyes. Cat: 0 fur, 1 accent, 5 eyes, 6 nose.
struct ShapeSetup {
    J joint;
    PrimitiveType type;
    Vector3 position;
    Vector3 scale;
    Vector3 euler;
    // An index into the palette made in AddShapes. For a cat, slots 2 to 4 are null, so its rows
    // must keep to 0, 1, 5 and 6.
    int colour;
};
// A joint may have several rows, as the head does, or none: the toes are covered by the foot cubes
// but still exist as joints.
constexpr ShapeSetup kPersonShapes[] = {
    {J::Hips, PrimitiveType::Cube, {0, 0.01f, 0}, {0.34f, 0.18f, 0.21f}, {}, 2},
    {J::Spine, PrimitiveType::Cube, {0, 0.11f, 0}, {0.31f, 0.24f, 0.19f}, {}, 1},
    {J::Chest, PrimitiveType::Cube, {0, 0.12f, 0}, {0.4f, 0.3f, 0.23f}, {}, 1},
    {J::Neck, PrimitiveType::Cylinder, {0, 0.04f, 0}, {0.1f, 0.05f, 0.1f}, {}, 0},
    {J::Head, PrimitiveType::Sphere, {0, 0.13f, 0}, {0.25f, 0.27f, 0.25f}, {}, 0},
    {J::Head, PrimitiveType::Sphere, {0, 0.19f, -0.02f}, {0.26f, 0.18f, 0.26f}, {}, 4},
    {J::Head, PrimitiveType::Sphere, {-0.055f, 0.14f, 0.115f}, {0.04f, 0.05f, 0.03f}, {}, 5},
    {J::Head, PrimitiveType::Sphere, {0.055f, 0.14f, 0.115f}, {0.04f, 0.05f, 0.03f}, {}, 5},
    {J::LeftUpperArm, PrimitiveType::Capsule, {0, -0.13f, 0}, {0.1f, 0.15f, 0.1f}, {}, 1},
    {J::RightUpperArm, PrimitiveType::Capsule, {0, -0.13f, 0}, {0.1f, 0.15f, 0.1f}, {}, 1},
    {J::LeftLowerArm, PrimitiveType::Capsule, {0, -0.12f, 0}, {0.085f, 0.13f, 0.085f}, {}, 0},
    {J::RightLowerArm, PrimitiveType::Capsule, {0, -0.12f, 0}, {0.085f, 0.13f, 0.085f}, {}, 0},
    {J::LeftHand, PrimitiveType::Sphere, {0, -0.03f, 0}, {0.09f, 0.1f, 0.07f}, {}, 0},
    {J::RightHand, PrimitiveType::Sphere, {0, -0.03f, 0}, {0.09f, 0.1f, 0.07f}, {}, 0},
    {J::LeftUpperLeg, PrimitiveType::Capsule, {0, -0.21f, 0}, {0.14f, 0.23f, 0.14f}, {}, 2},
    {J::RightUpperLeg, PrimitiveType::Capsule, {0, -0.21f, 0}, {0.14f, 0.23f, 0.14f}, {}, 2},
    {J::LeftLowerLeg, PrimitiveType::Capsule, {0, -0.2f, 0}, {0.12f, 0.22f, 0.12f}, {}, 2},
    {J::RightLowerLeg, PrimitiveType::Capsule, {0, -0.2f, 0}, {0.12f, 0.22f, 0.12f}, {}, 2},
    {J::LeftFoot, PrimitiveType::Cube, {0, -0.035f, 0.05f}, {0.11f, 0.07f, 0.24f}, {}, 3},
    {J::RightFoot, PrimitiveType::Cube, {0, -0.035f, 0.05f}, {0.11f, 0.07f, 0.24f}, {}, 3},
};
// AddShapes picks out ears as cubes on the head, so another cube placed there would vanish along
// with them. The tail capsule leans by -51 degrees to lie on the line to the tip, which is 0.08 up
// and 0.1 back: atan(0.1 / 0.08) is about 51.
constexpr ShapeSetup kCatShapes[] = {
    // One long body from the hips to the chest, a lighter chest, a short neck.
    {J::Spine, PrimitiveType::Capsule, {0, 0.005f, 0}, {0.17f, 0.19f, 0.16f}, {90, 0, 0}, 0},
    {J::Chest, PrimitiveType::Sphere, {0, -0.02f, 0.04f}, {0.12f, 0.12f, 0.09f}, {}, 1},
    {J::Neck, PrimitiveType::Capsule, {0, 0.015f, 0.01f}, {0.09f, 0.045f, 0.09f}, {-30, 0, 0}, 0},
    {J::Head, PrimitiveType::Sphere, {0, 0.02f, 0.02f}, {0.14f, 0.12f, 0.13f}, {}, 0},
    {J::Head, PrimitiveType::Sphere, {0, -0.005f, 0.075f}, {0.07f, 0.05f, 0.04f}, {}, 1},
    {J::Head, PrimitiveType::Cube, {-0.04f, 0.08f, 0.01f}, {0.035f, 0.05f, 0.015f}, {0, 0, 20}, 0},
    {J::Head, PrimitiveType::Cube, {0.04f, 0.08f, 0.01f}, {0.035f, 0.05f, 0.015f}, {0, 0, -20}, 0},
    {J::Head, PrimitiveType::Sphere, {-0.032f, 0.035f, 0.075f}, {0.022f, 0.028f, 0.015f}, {}, 5},
    {J::Head, PrimitiveType::Sphere, {0.032f, 0.035f, 0.075f}, {0.022f, 0.028f, 0.015f}, {}, 5},
    {J::Head, PrimitiveType::Sphere, {0, 0.01f, 0.097f}, {0.018f, 0.014f, 0.012f}, {}, 6},
    {J::LeftUpperArm, PrimitiveType::Capsule, {0, -0.045f, 0}, {0.05f, 0.05f, 0.05f}, {}, 0},
    {J::RightUpperArm, PrimitiveType::Capsule, {0, -0.045f, 0}, {0.05f, 0.05f, 0.05f}, {}, 0},
    {J::LeftLowerArm, PrimitiveType::Capsule, {0, -0.045f, 0}, {0.042f, 0.05f, 0.042f}, {}, 0},
    {J::RightLowerArm, PrimitiveType::Capsule, {0, -0.045f, 0}, {0.042f, 0.05f, 0.042f}, {}, 0},
    {J::LeftHand, PrimitiveType::Sphere, {0, -0.005f, 0.01f}, {0.05f, 0.03f, 0.06f}, {}, 1},
    {J::RightHand, PrimitiveType::Sphere, {0, -0.005f, 0.01f}, {0.05f, 0.03f, 0.06f}, {}, 1},
    {J::LeftUpperLeg, PrimitiveType::Capsule, {0, -0.045f, 0}, {0.06f, 0.05f, 0.06f}, {}, 0},
    {J::RightUpperLeg, PrimitiveType::Capsule, {0, -0.045f, 0}, {0.06f, 0.05f, 0.06f}, {}, 0},
    {J::LeftLowerLeg, PrimitiveType::Capsule, {0, -0.045f, 0}, {0.045f, 0.05f, 0.045f}, {}, 0},
    {J::RightLowerLeg, PrimitiveType::Capsule, {0, -0.045f, 0}, {0.045f, 0.05f, 0.045f}, {}, 0},
    {J::LeftFoot, PrimitiveType::Sphere, {0, -0.005f, 0.01f}, {0.05f, 0.03f, 0.06f}, {}, 1},
    {J::RightFoot, PrimitiveType::Sphere, {0, -0.005f, 0.01f}, {0.05f, 0.03f, 0.06f}, {}, 1},
    {J::Tail, PrimitiveType::Capsule, {0, 0.04f, -0.05f}, {0.035f, 0.07f, 0.035f}, {-51, 0, 0}, 0},
    {J::TailTip, PrimitiveType::Sphere, {0, 0, 0}, {0.04f, 0.04f, 0.04f}, {}, 0},
};

// Indexed by the joint's number, so the order must follow Joint. These are also the names of the
// created objects and the ones Part(name) looks for. A missing entry would be a null pointer in
// that comparison.
const char* const kNames[ProceduralRig::kJoints] = {
    "Hips",     "Spine",         "Chest",         "Neck",      "Head",         "LeftUpperArm", "LeftLowerArm",
    "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg", "LeftLowerLeg", "LeftFoot",
    "LeftToes", "RightUpperLeg", "RightLowerLeg", "RightFoot", "RightToes",    "Tail",         "TailTip"};

// The joints an animator can be asked for. TailTip has no bone of its own, and for a person
// Part(Tail) is null, so that bone is set to null.
constexpr std::pair<J, HumanBodyBones> kBones[] = {
    {J::Hips, HumanBodyBones::Hips},
    {J::Spine, HumanBodyBones::Spine},
    {J::Chest, HumanBodyBones::Chest},
    {J::Neck, HumanBodyBones::Neck},
    {J::Head, HumanBodyBones::Head},
    {J::LeftUpperArm, HumanBodyBones::LeftUpperArm},
    {J::LeftLowerArm, HumanBodyBones::LeftLowerArm},
    {J::LeftHand, HumanBodyBones::LeftHand},
    {J::RightUpperArm, HumanBodyBones::RightUpperArm},
    {J::RightLowerArm, HumanBodyBones::RightLowerArm},
    {J::RightHand, HumanBodyBones::RightHand},
    {J::LeftUpperLeg, HumanBodyBones::LeftUpperLeg},
    {J::LeftLowerLeg, HumanBodyBones::LeftLowerLeg},
    {J::LeftFoot, HumanBodyBones::LeftFoot},
    {J::LeftToes, HumanBodyBones::LeftToes},
    {J::RightUpperLeg, HumanBodyBones::RightUpperLeg},
    {J::RightLowerLeg, HumanBodyBones::RightLowerLeg},
    {J::RightFoot, HumanBodyBones::RightFoot},
    {J::RightToes, HumanBodyBones::RightToes},
    {J::Tail, HumanBodyBones::Tail},
};
}  // namespace

const char* ProceduralRig::JointName(Joint joint) {
    const std::size_t i = I(joint);
    // Gives a printable string even for a number outside the table.
    return i < kJoints ? kNames[i] : "?";
}

// Can be called again to change kind or size: the old joints and skin go first, and everything is
// made anew. Transforms taken from Part before the call belong to the old joints.
void ProceduralRig::Build(RigKind k) {
    kind = k;
    for (auto& p : parts) {
        if (GameObject* go = p.Get()) {
            Destroy(go);
        }
    }
    parts = {};
    rest = {};
    // The skin sits on a holder object beside the joints, not in parts, so the loop above does not
    // reach it.
    if (SkinnedMeshRenderer* old = skin.Get()) {
        Destroy(old->gameObject());
    }
    skin.Reset();
    const RigPartShape* shapes = k == RigKind::Person ? kPerson : kCat;
    const std::size_t count = k == RigKind::Person ? std::size(kPerson) : std::size(kCat);
    for (std::size_t i = 0; i < count; ++i) {
        const RigPartShape& s = shapes[i];
        // Count stands for the rig's own transform, which makes the hips the root of the tree.
        Transform* parent = s.parent == J::Count ? transform() : Part(s.parent);
        GameObject* go = GameObject::Create(kNames[I(s.joint)], parent);
        // The layer is copied once, here and for the skin holder; a later change on the rig's
        // object is not passed on by this code.
        go->SetLayer(gameObject()->Layer());
        go->transform()->SetLocalPosition(s.offset * size);
        parts[I(s.joint)] = go;
        // Kept already scaled, because Pose adds the hip offset to it: at size 2 a person's hips
        // rest at y = 1.9. A new size reaches these offsets only through another Build.
        rest[I(s.joint)] = s.offset * size;
    }
    // Without shapes the joints still exist and are still posed, so they can serve as attachment
    // points.
    if (visible) {
        AddShapes();
    }
    // An animator given earlier through SetAnimator is kept. If the search finds none either, the
    // rig plays the idle pose.
    if (!animator) {
        SetAnimator(GetComponentInParent<Animator>());
    }
    if (animator) {
        for (const auto& [joint, bone] : kBones) {
            animator->SetBoneTransform(bone, Part(joint));
        }
    }
}

// Works in two ways. With skinnedBody, one renderer on a holder object takes all shapes, each tied
// to a joint by its index; otherwise each joint that has shapes gets a MeshRenderer of its own.
void ProceduralRig::AddShapes() {
    // One palette of materials shared by every part of this character.
    const Color eyes{0.08f, 0.08f, 0.1f, 1};
    const Color nose{0.95f, 0.55f, 0.6f, 1};
    // The position in the list is the colour number in the shape tables. The cat's null entries
    // hold places open so that eyes stay at 5 and nose at 6 for both kinds.
    const std::vector<MaterialPtr> palette =
        kind == RigKind::Person ? std::vector<MaterialPtr>{Material::Create("Skin", skinColor),
                                                           Material::Create("Shirt", shirtColor),
                                                           Material::Create("Trousers", pantsColor),
                                                           Material::Create("Shoes", shoeColor),
                                                           Material::Create("Hair", hairColor),
                                                           Material::Create("Eyes", eyes)}
                                : std::vector<MaterialPtr>{Material::Create("Fur", furColor),
                                                           Material::Create("Fur Light", accentColor),
                                                           nullptr,
                                                           nullptr,
                                                           nullptr,
                                                           Material::Create("Eyes", eyes),
                                                           Material::Create("Nose", nose)};
    const ShapeSetup* shapes = kind == RigKind::Person ? kPersonShapes : kCatShapes;
    const std::size_t count = kind == RigKind::Person ? std::size(kPersonShapes) : std::size(kCatShapes);
    SkinnedMeshRenderer* body = nullptr;
    if (skinnedBody) {
        GameObject* holder = GameObject::Create("Body", transform());
        holder->SetLayer(gameObject()->Layer());
        body = holder->AddComponent<SkinnedMeshRenderer>();
        body->SetSharedMaterials(palette);
        // Copied slot by slot in joint order, empty ones included, so that the joint number given
        // to AddBonePart below is also the bone's index. Leaving out a person's empty tail slots
        // would break that match.
        body->bones.assign(parts.begin(), parts.end());
        body->rootBone = parts[I(J::Hips)];
        skin = body;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const ShapeSetup& s = shapes[i];
        // Dropping the shapes leaves the tail joints in place, so the poses need no special case
        // for a cat without a tail.
        if (kind == RigKind::Cat && ((!catEars && s.joint == J::Head && s.type == PrimitiveType::Cube) ||
                                     (!catTail && (s.joint == J::Tail || s.joint == J::TailTip)))) {
            continue;
        }
        Transform* part = Part(s.joint);
        if (!part) {
            continue;
        }
        // The shape's pose in its joint's space. Position and scale grow with size, the angles do
        // not: at size 2 a part 0.1 wide becomes 0.2 wide and keeps its tilt.
        const Matrix4x4 local = TRS(s.position * size, Quat::Euler(s.euler), s.scale * size);
        if (body) {
            body->AddBonePart(&Mesh::Primitive(s.type), local, s.colour, static_cast<int>(I(s.joint)));
            continue;
        }
        // The first shape of a joint creates the renderer and sets the palette; later ones, such
        // as hair and eyes on the head, are added to the same renderer.
        auto* r = part->gameObject()->GetComponent<MeshRenderer>();
        if (!r) {
            r = part->gameObject()->AddComponent<MeshRenderer>();
            r->SetSharedMaterials(palette);
        }
        r->AddPart(&Mesh::Primitive(s.type), local, s.colour);
    }
}

// Null when the rig was built without skinnedBody or while not visible.
SkinnedMeshRenderer* ProceduralRig::Skin() const {
    return skin.Get();
}

// Keeps the animator twice: a plain pointer for use and a Ref by which Pose notices that it was
// destroyed. The hashes are taken here, so after changing speedParameter or runParameter this must
// be called again.
void ProceduralRig::SetAnimator(Animator* a) {
    animator = a;
    animatorRef = a;
    speedHash = Animator::StringToHash(speedParameter);
    runHash = Animator::StringToHash(runParameter);
}

// Null for a number out of range, a joint this kind lacks, such as a person's tail, a rig not yet
// built, or a joint object that is gone.
Transform* ProceduralRig::Part(Joint joint) const {
    const std::size_t i = I(joint);
    if (i >= kJoints) {
        return nullptr;
    }
    GameObject* go = parts[i].Get();
    return go ? go->transform() : nullptr;
}

// Needs the exact spelling of the table, capitals included, as in "LeftHand".
Transform* ProceduralRig::Part(std::string_view name) const {
    for (std::size_t i = 0; i < kJoints; ++i) {
        if (name == kNames[i]) {
            return Part(static_cast<Joint>(i));
        }
    }
    return nullptr;
}

bool ProceduralRig::NearView(const Vector3& world) {
    // Looked up once a frame: every rig asks.
    static std::int64_t frame = -1;
    static Ref<Camera> cached;
    // The statics are shared by all rigs: the first to ask in a frame fetches the camera, the rest
    // reuse it.
    if (frame != Time::frameCount) {
        frame = Time::frameCount;
        cached = Camera::main();
    }
    Camera* camera = cached.Get();
    if (!camera) {
        return true;  // nothing to judge by: pose
    }
    const Vector3 v = camera->WorldToViewportPoint(world);
    constexpr float kMargin = 0.25f;
    // Only one point of the figure is tested, so the bounds are wider than the screen: x and y
    // from -0.25 to 1.25, and z down to 1 behind the camera. Otherwise a figure with its origin
    // just outside would freeze while its limbs still showed.
    return v.z > -1.0f && v.x > -kMargin && v.x < 1.0f + kMargin && v.y > -kMargin && v.y < 1.0f + kMargin;
}

void ProceduralRig::LateUpdate() {
    // Skipping needs all four conditions. A rig with an onPosed callback is posed every frame
    // because the callback runs from Pose, and an invisible one because its joints may still be in
    // use. The view test comes last, so it runs only when the cheap checks leave the question
    // open.
    culled = cullWhenUnseen && visible && !onPosed && !NearView(transform()->Position());
    if (culled) {
        clock += Time::deltaTime;  // the breathing goes on where nobody looks
        return;
    }
    Pose(Time::deltaTime);
}

// ---- poses ------------------------------------------------------------------------------
// Angles are Euler degrees about each part's own axes. A positive x angle swings a hanging
// limb backwards and tips an upright one forwards.

void ProceduralRig::Idle(PoseData& p) const {
    // One breath takes 4 seconds, a quarter turn of the sine per second. MotionPose starts every
    // motion from this pose, so whatever a motion does not overwrite, such as the turning head in
    // a walk, goes on from here.
    const float breath = std::sin(clock * kTau * 0.25f);
    if (kind == RigKind::Person) {
        p.euler[I(J::Chest)].x = 1.5f * breath;
        p.euler[I(J::Head)].y = 6.0f * std::sin(clock * 0.7f);
        p.euler[I(J::Head)].x = -1.0f * breath;
        p.euler[I(J::LeftUpperArm)].z = -4.0f - 1.0f * breath;
        p.euler[I(J::RightUpperArm)].z = 4.0f + 1.0f * breath;
        p.euler[I(J::LeftLowerArm)].x = p.euler[I(J::RightLowerArm)].x = -8.0f;
    } else {
        p.euler[I(J::Chest)].x = 1.0f * breath;
        p.euler[I(J::Head)].y = 12.0f * std::sin(clock * 0.9f);
        p.euler[I(J::Tail)].x = -35.0f;
        p.euler[I(J::Tail)].y = 20.0f * std::sin(clock * 1.3f);
        // The tip follows the tail's own swing 0.8 radians late, about 0.6 seconds at this rate,
        // which makes the tail bend like a whip.
        p.euler[I(J::TailTip)].y = 25.0f * std::sin(clock * 1.3f - 0.8f);
    }
    // An offset from the rest position, not a height: 4 mm up and down at size 1.
    p.hips.y = 0.004f * size * breath;
}

// One turn of phase is a full stride, a step with each leg. Values are mostly assigned, not added,
// so this replaces the idle values it touches and must run before a motion adds its own offsets.
// The amount scales the swing: a walk at 0.5 swings the legs 13 degrees either way.
void ProceduralRig::Gait(PoseData& p, float amount, bool run) const {
    const float s = std::sin(phase), c = std::cos(phase);
    const float swing = (run ? 42.0f : 26.0f) * amount;
    if (kind == RigKind::Person) {
        const float knee = (run ? 75.0f : 35.0f) * amount;
        // Negative is forwards for a hanging limb. At a quarter turn, s = 1 and a full walk has
        // the left leg at -26 and the right at 26, while the left arm is at 20.8, against the leg
        // on its side.
        p.euler[I(J::LeftUpperLeg)].x = -swing * s;
        p.euler[I(J::RightUpperLeg)].x = swing * s;
        // The cosine is positive while the left leg travels forwards, so the knee bends just for
        // that half of the stride and is straight while the leg moves back. The right leg takes
        // the other half.
        p.euler[I(J::LeftLowerLeg)].x = knee * std::max(0.0f, c);
        p.euler[I(J::RightLowerLeg)].x = knee * std::max(0.0f, -c);
        p.euler[I(J::LeftUpperArm)].x = 0.8f * swing * s;
        p.euler[I(J::RightUpperArm)].x = -0.8f * swing * s;
        p.euler[I(J::LeftLowerArm)].x = p.euler[I(J::RightLowerArm)].x = run ? -70.0f : -15.0f;
        p.euler[I(J::Spine)].x = (run ? 12.0f : 3.0f) * amount;
        // Undoes half the lean of the back, so the face stays up: 12 degrees forward in a run
        // gives -6 here.
        p.euler[I(J::Head)].x = -0.5f * p.euler[I(J::Spine)].x;
        p.euler[I(J::Hips)].y = 5.0f * amount * s;  // the hips turn with the stride
        // The absolute value gives two rises per stride, one for each step. At size 1 and full
        // amount a run moves the hips between -0.04 and 0.01 m.
        p.hips.y = size * ((run ? 0.05f : 0.025f) * std::fabs(s) - (run ? 0.04f : 0.01f)) * amount;
    } else {
        // Walk: diagonal pairs. Run: a bound, the front pair against the hind pair.
        const float hind = run ? std::sin(phase + Mathf::PI) : -s;
        // The value of hind is -s in both gaits, as sin(phase + PI) = -sin(phase). The right side
        // makes the difference: in a walk it mirrors the left, so left front and right hind move
        // together; in a run it copies the left, so each pair moves as one.
        p.euler[I(J::LeftUpperArm)].x = -swing * s;
        p.euler[I(J::RightUpperArm)].x = run ? -swing * s : swing * s;
        p.euler[I(J::LeftUpperLeg)].x = -swing * hind;
        p.euler[I(J::RightUpperLeg)].x = run ? -swing * hind : swing * hind;
        p.euler[I(J::LeftLowerArm)].x = -20.0f * amount * std::max(0.0f, c);
        p.euler[I(J::RightLowerArm)].x = -20.0f * amount * std::max(0.0f, -c);
        // The whole body hangs from the hips, so this rocks the cat from end to end; the head
        // below turns back 0.6 of it.
        p.euler[I(J::Hips)].x = (run ? 8.0f : 2.0f) * amount * c;
        p.euler[I(J::Head)].x = -0.6f * p.euler[I(J::Hips)].x;
        p.euler[I(J::Tail)].x = -20.0f + (run ? -20.0f : 0.0f) * amount;
        // Half the stride's rate: one sway takes two strides. The wrap of phase in Pose has to
        // allow for this.
        p.euler[I(J::Tail)].y = 15.0f * std::sin(phase * 0.5f);
        p.hips.y = size * (run ? 0.03f : 0.01f) * std::fabs(c) * amount;
    }
}

// Works out a pose without touching joints or counters, so Pose can call it twice in a frame, for
// the new and the fading state. The time and length arguments matter only to Pick; the other
// motions run on clock, phase or fixed angles.
ProceduralRig::PoseData ProceduralRig::MotionPose(RigMotion motion, float t, float length, float speedFactor,
                                                  bool running) const {
    PoseData p;
    Idle(p);
    switch (motion) {
        case RigMotion::Idle:
        case RigMotion::Custom:
            break;
        case RigMotion::Walk:
            // The floor of 0.3 keeps the legs moving even at speed 0: a walk then swings 26 * 0.3
            // = 7.8 degrees.
            Gait(p, std::min(1.0f, std::max(0.3f, speedFactor)), false);
            break;
        case RigMotion::Run:
            Gait(p, std::min(1.0f, std::max(0.3f, speedFactor)), true);
            break;
        case RigMotion::Locomotion: {
            // Idle below a tenth of full speed, a walk that turns into a run towards full speed.
            const float a = Mathf::Clamp(speedFactor, 0.0f, 1.5f);
            // Under 0.02 the idle pose stands alone. Above it the walk grows with speed and
            // reaches its full swing at 0.4.
            if (a < 0.02f) {
                break;
            }
            // Both copies start from the idle pose and use the same phase, so the legs are in step
            // when the two are mixed.
            PoseData walk = p, run = p;
            Gait(walk, std::min(1.0f, a / 0.4f), false);
            Gait(run, std::min(1.0f, a), true);
            // The share of the run goes from 0 at a = 0.4 to 1 at 0.9. The run flag lifts it to at
            // least 0.6: at a = 0.5 it is 0.2 without the flag and 0.6 with it.
            const float w = running ? std::max(Mathf::Clamp01((a - 0.4f) / 0.5f), 0.6f)
                                    : Mathf::Clamp01((a - 0.4f) / 0.5f);
            for (std::size_t i = 0; i < kJoints; ++i) {
                p.euler[i] = Vec3::Lerp(walk.euler[i], run.euler[i], w);
            }
            p.hips = Vec3::Lerp(walk.hips, run.hips, w);
            break;
        }
        case RigMotion::Sit:
            if (kind == RigKind::Person) {
                // Lowers the hips from 0.95 to 0.5 m at size 1. The thighs then point forwards at
                // -90 and the lower legs turn back by 90, which leaves the shins upright.
                p.hips.y = -0.45f * size;
                p.euler[I(J::LeftUpperLeg)].x = p.euler[I(J::RightUpperLeg)].x = -90.0f;
                p.euler[I(J::LeftLowerLeg)].x = p.euler[I(J::RightLowerLeg)].x = 90.0f;
                p.euler[I(J::LeftUpperArm)].x = p.euler[I(J::RightUpperArm)].x = -35.0f;
                p.euler[I(J::LeftLowerArm)].x = p.euler[I(J::RightLowerArm)].x = -30.0f;
            } else {
                p.hips.y = -0.08f * size;
                p.euler[I(J::Hips)].x = -30.0f;  // rear down, chest up
                p.euler[I(J::LeftUpperLeg)].x = p.euler[I(J::RightUpperLeg)].x = -60.0f;
                p.euler[I(J::LeftLowerLeg)].x = p.euler[I(J::RightLowerLeg)].x = 100.0f;
                p.euler[I(J::LeftUpperArm)].x = p.euler[I(J::RightUpperArm)].x = 30.0f;
                p.euler[I(J::Head)].x = -20.0f;
            }
            break;
        case RigMotion::Lie:
            if (kind == RigKind::Person) {
                // The hips end 0.35 m above the rig's origin at size 1.
                p.hips.y = -0.6f * size;
                p.euler[I(J::Hips)].x = -90.0f;  // on the back
                p.euler[I(J::LeftUpperArm)].z = -12.0f;
                p.euler[I(J::RightUpperArm)].z = 12.0f;
            } else {
                // Curled up on the table: legs tucked, head low, tail round the body.
                p.hips.y = -0.14f * size;
                p.euler[I(J::LeftUpperArm)].x = p.euler[I(J::RightUpperArm)].x = 80.0f;
                p.euler[I(J::LeftUpperLeg)].x = p.euler[I(J::RightUpperLeg)].x = -80.0f;
                p.euler[I(J::LeftLowerLeg)].x = p.euler[I(J::RightLowerLeg)].x = 60.0f;
                p.euler[I(J::Head)].x = 15.0f;
                p.euler[I(J::Tail)].x = 60.0f;
                p.euler[I(J::Tail)].y = 60.0f + 6.0f * std::sin(clock * 1.1f);
            }
            break;
        case RigMotion::Crouch: {
            // Low on bent knees, the back tipped forward; the stride shortens as it creeps.
            const float a = Mathf::Clamp(speedFactor, 0.0f, 1.0f);
            // The stride has to come first: Gait assigns its angles, and the crouch is then added
            // on top with += and -=. The amount reaches its limit of 0.6 at half speed, a swing of
            // at most 15.6 degrees.
            if (a > 0.02f) Gait(p, std::min(1.0f, a / 0.5f) * 0.6f, false);
            if (kind == RigKind::Person) {
                p.hips.y += -0.38f * size;
                p.euler[I(J::Spine)].x += 28.0f;
                p.euler[I(J::Head)].x -= 18.0f;
                p.euler[I(J::LeftUpperLeg)].x -= 70.0f;
                p.euler[I(J::RightUpperLeg)].x -= 70.0f;
                p.euler[I(J::LeftLowerLeg)].x += 100.0f;
                p.euler[I(J::RightLowerLeg)].x += 100.0f;
                p.euler[I(J::LeftUpperArm)].x -= 20.0f;
                p.euler[I(J::RightUpperArm)].x -= 20.0f;
            } else {
                p.hips.y -= 0.06f * size;
                p.euler[I(J::Head)].x -= 10.0f;
            }
            break;
        }
        case RigMotion::Jump:
            if (kind == RigKind::Person) {
                // Knees drawn up, arms thrown up and out.
                p.euler[I(J::LeftUpperLeg)].x = -55.0f;
                p.euler[I(J::RightUpperLeg)].x = -25.0f;
                p.euler[I(J::LeftLowerLeg)].x = 80.0f;
                p.euler[I(J::RightLowerLeg)].x = 50.0f;
                // An arm at -90 points straight ahead, so -140 raises it 50 degrees above that.
                p.euler[I(J::LeftUpperArm)].x = p.euler[I(J::RightUpperArm)].x = -140.0f;
                p.euler[I(J::LeftUpperArm)].z = -25.0f;
                p.euler[I(J::RightUpperArm)].z = 25.0f;
                p.euler[I(J::LeftLowerArm)].x = p.euler[I(J::RightLowerArm)].x = -20.0f;
                p.euler[I(J::Spine)].x = -6.0f;
            } else {
                p.euler[I(J::LeftUpperArm)].x = p.euler[I(J::RightUpperArm)].x = -50.0f;
                p.euler[I(J::LeftUpperLeg)].x = p.euler[I(J::RightUpperLeg)].x = 50.0f;
            }
            break;
        case RigMotion::Swim: {
            // Face down along the water, arms taking turns over the head, legs kicking.
            const float a = 0.35f + 0.65f * Mathf::Clamp(speedFactor, 0.0f, 1.0f);
            // Runs on clock because Pose does not advance phase for Swim. With a between 0.35 and
            // 1 the rate lies between about 0.57 and 0.8 strokes a second.
            const float stroke = clock * kTau * (0.45f + 0.35f * a);
            if (kind == RigKind::Person) {
                p.hips.y = 0.0f;
                // Tips the whole body almost flat, face down; the head bends back by 55 to look
                // ahead.
                p.euler[I(J::Hips)].x = 78.0f;
                p.euler[I(J::Head)].x = -55.0f;
                // At full speed the arm goes from -180, stretched past the head, to -20, nearly
                // along the body. At a = 0.35 it comes down only to -124. The other arm is half a
                // stroke behind.
                p.euler[I(J::LeftUpperArm)].x = -180.0f + 160.0f * (0.5f + 0.5f * std::sin(stroke)) * a;
                p.euler[I(J::RightUpperArm)].x = -180.0f + 160.0f * (0.5f + 0.5f * std::sin(stroke + Mathf::PI)) * a;
                p.euler[I(J::LeftUpperArm)].z = -10.0f;
                p.euler[I(J::RightUpperArm)].z = 10.0f;
                p.euler[I(J::LeftLowerArm)].x = p.euler[I(J::RightLowerArm)].x = -10.0f;
                // Three kicks to one arm stroke, the legs in opposite directions.
                const float kick = 18.0f * std::sin(stroke * 3.0f);
                p.euler[I(J::LeftUpperLeg)].x = kick;
                p.euler[I(J::RightUpperLeg)].x = -kick;
                p.euler[I(J::LeftLowerLeg)].x = p.euler[I(J::RightLowerLeg)].x = 10.0f;
            } else {
                Gait(p, a, false);
                p.euler[I(J::Head)].x = -25.0f;
            }
            break;
        }
        case RigMotion::Pick: {
            // Clamped, so after the end of the clip the figure stays upright instead of bending
            // again; a length of 0 also gives the upright pose.
            const float u = length > 0.0f ? Mathf::Clamp01(t / length) : 0.0f;
            // Goes from 0 to 1 and back to 0, deepest halfway: a 2-second clip has the back at the
            // full 45 degrees after 1 second.
            const float bend = std::sin(Mathf::PI * u);
            if (kind == RigKind::Person) {
                p.euler[I(J::Spine)].x = 45.0f * bend;
                p.euler[I(J::LeftUpperArm)].x = p.euler[I(J::RightUpperArm)].x = -60.0f * bend;
                p.euler[I(J::LeftUpperLeg)].x = p.euler[I(J::RightUpperLeg)].x = -25.0f * bend;
                p.euler[I(J::LeftLowerLeg)].x = p.euler[I(J::RightLowerLeg)].x = 40.0f * bend;
                p.hips.y = -0.1f * size * bend;
            } else {
                p.euler[I(J::Head)].x = 35.0f * bend;
            }
            break;
        }
    }
    return p;
}

void ProceduralRig::Pose(float dt) {
    // This test must come before any use of the plain pointer. From then on the rig idles as if it
    // had no animator.
    if (animator && !animatorRef) {
        animator = nullptr;  // the animator was destroyed
    }
    // Counted before the return for a disabled animator, so breathing time passes even while the
    // pose is frozen.
    clock += dt;
    float speedFactor = 1.0f;
    bool running = false;
    RigMotion motion = RigMotion::Idle, previousMotion = RigMotion::Idle;
    // These defaults hold without an animator or a current state: idle, no fade and free hands.
    float stateTime = 0, stateLength = 1, prevTime = 0, prevLength = 1, blend = 1.0f, hands = 0.0f;
    bool hasPrevious = false;
    if (animator) {
        if (!animator->IsActiveAndEnabled()) {
            // Leaves before onPosed too, so the callback gets no call while the animator is
            // disabled.
            return;  // a disabled animator freezes the pose
        }
        if (animator->HasParameter(speedHash)) {
            // A share of full speed: 2 with fullSpeed 4 gives 0.5. A fullSpeed of 0 or less counts
            // as standing instead of dividing by it, and a controller without the parameter leaves
            // the factor at 1.
            speedFactor = fullSpeed > 0.0f ? animator->GetFloat(speedHash) / fullSpeed : 0.0f;
        }
        running = animator->HasParameter(runHash) && animator->GetBool(runHash);
        // Motions come from layer 0 alone. Of the hands layer only the weight is read, further
        // down, not its states.
        if (const AnimatorState* s = animator->CurrentState(0)) {
            motion = s->motion;
            stateTime = animator->StateTime(0);
            stateLength = s->length;
        }
        if (const AnimatorState* s = animator->PreviousState(0)) {
            hasPrevious = true;
            previousMotion = s->motion;
            prevTime = animator->PreviousStateTime(0);
            prevLength = s->length;
            blend = animator->TransitionWeight(0);
        }
        const int handsIndex = animator->GetLayerIndex(handsLayer);
        if (handsIndex >= 0) {
            hands = animator->GetLayerWeight(handsIndex);
        }
    }
    // Only the current motion counts. When a walk fades into idle, phase stands still and the old
    // stride is blended out from where it stopped.
    const bool moving = motion == RigMotion::Walk || motion == RigMotion::Run || motion == RigMotion::Locomotion ||
                        motion == RigMotion::Crouch;
    if (moving) {
        const bool run =
            motion == RigMotion::Run || (motion == RigMotion::Locomotion && (running || speedFactor > 0.6f));
        // Strides per second, faster for smaller figures: a run at full speed makes 1.45 at size 1
        // and 2.9 at size 0.5. The floor under size avoids a division by zero and limits the rate
        // of tiny rigs.
        const float strides =
            (run ? 1.45f : 0.95f) * Mathf::Clamp(speedFactor, 0.3f, 1.5f) / std::max(0.3f, size);
        // Wrapped so the float does not grow until small steps are lost. The limit is an even
        // number of turns because the cat's tail uses half the phase: 64 turns are 32 whole sways,
        // so nothing jumps at the wrap.
        phase = std::fmod(phase + dt * kTau * strides, kTau * 64.0f);
    }
    PoseData p = MotionPose(motion, stateTime, stateLength, speedFactor, running);
    // The second pose is computed only during a cross-fade. Angles are mixed one by one: from a
    // thigh at -90 to one at 0, a blend of 0.25 gives -67.5.
    if (hasPrevious && blend < 1.0f) {
        const PoseData q = MotionPose(previousMotion, prevTime, prevLength, speedFactor, running);
        for (std::size_t i = 0; i < kJoints; ++i) {
            p.euler[i] = Vec3::Lerp(q.euler[i], p.euler[i], blend);
        }
        p.hips = Vec3::Lerp(q.hips, p.hips, blend);
    }
    // Applied after the fade so that it holds over any motion. The weight works as a dial: at 0.5
    // an arm at 0 degrees goes to -40. For a cat these joints are forelegs, so it is left out.
    if (kind == RigKind::Person && hands > 0.0f) {
        // Carrying: both arms held forward, elbows a little bent, whatever the legs do.
        for (J arm : {J::LeftUpperArm, J::RightUpperArm}) {
            p.euler[I(arm)].x = Mathf::Lerp(p.euler[I(arm)].x, -80.0f, hands);
            p.euler[I(arm)].z = Mathf::Lerp(p.euler[I(arm)].z, 0.0f, hands);
        }
        for (J fore : {J::LeftLowerArm, J::RightLowerArm}) {
            p.euler[I(fore)].x = Mathf::Lerp(p.euler[I(fore)].x, -20.0f, hands);
        }
    }
    for (std::size_t i = 0; i < kJoints; ++i) {
        GameObject* go = parts[i].Get();
        if (!go) {
            continue;
        }
        go->transform()->SetLocalRotation(Quat::Euler(p.euler[i]));
        if (i == I(J::Hips)) {
            // Only the hips change position; the other joints keep the offsets from Build.
            // Starting from rest each time keeps the offset from adding up over frames.
            go->transform()->SetLocalPosition(rest[i] + p.hips);
        }
    }
    // Comes last, when all joints have their final values, so the callback can read them or adjust
    // them for this frame.
    if (onPosed) {
        onPosed(dt);
    }
}

// The offset from the parent joint, scaled by the size at Build and without the hip movement of
// the current pose. A number out of range gives zero.
Vector3 ProceduralRig::RestPosition(Joint joint) const {
    const std::size_t i = I(joint);
    return i < kJoints ? rest[i] : Vector3(0.0f);
}

}  // namespace engine
