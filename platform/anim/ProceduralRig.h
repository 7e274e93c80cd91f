#pragma once
// A character built from named parts (transforms under the object) and posed every frame from
// its animator: idle breathing, walk and run cycles scaled by a speed parameter, arms raised by
// the "Hands" layer, sitting, lying down and bending to put something down. People and cats.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class Animator;
class SkinnedMeshRenderer;

enum class RigKind : std::uint8_t { Person, Cat };

class ProceduralRig : public Component {
public:
    // The parts, by name. Cats use the arm parts as front legs and the leg parts as hind legs.
    enum class Joint : std::uint8_t {
        Hips,
        Spine,
        Chest,
        Neck,
        Head,
        LeftUpperArm,
        LeftLowerArm,
        LeftHand,
        RightUpperArm,
        RightLowerArm,
        RightHand,
        LeftUpperLeg,
        LeftLowerLeg,
        LeftFoot,
        LeftToes,
        RightUpperLeg,
        RightLowerLeg,
        RightFoot,
        RightToes,
        Tail,
        TailTip,
        Count
    };
    static constexpr std::size_t kJoints = static_cast<std::size_t>(Joint::Count);
    static const char* JointName(Joint joint);

    // Editor values: the speed parameter and its value at full speed, the run flag, the arms layer.
    std::string speedParameter = "Movement Multiplier";
    float fullSpeed = 1.0f;
    std::string runParameter = "Run";
    std::string handsLayer = "Hands";
    float size = 1.0f;
    // Colours of the visible shapes. People: skin, shirt, trousers, shoes, hair; cats: fur and
    // the lighter muzzle, chest and paws.
    Color skinColor{0.96f, 0.78f, 0.64f, 1};
    Color shirtColor{0.36f, 0.62f, 0.92f, 1};
    Color pantsColor{0.26f, 0.3f, 0.46f, 1};
    Color shoeColor{0.22f, 0.2f, 0.22f, 1};
    Color hairColor{0.36f, 0.22f, 0.12f, 1};
    Color furColor{0.96f, 0.62f, 0.3f, 1};
    Color accentColor{1.0f, 0.96f, 0.9f, 1};
    bool visible = true;  // false: only the posed transforms, no renderers
    // Not posed while it stands out of the main camera's view (posed again the frame it comes
    // back): the pose only shows. Kept posed when it is not visible or an owner poses on top.
    bool cullWhenUnseen = true;
    // Cats: false leaves out the stock ears or tail, for breeds that bring their own shapes.
    bool catEars = true;
    bool catTail = true;
    // Runs at the end of every pose, after the parts are written, with the frame time: an owner's
    // poses beyond the stock ones (a crouch, a stance with a gun) are laid on top of them there.
    std::function<void(float deltaTime)> onPosed;
    // True: the visible shapes are the parts of one skinned renderer on the child "Body" whose
    // bones are the rig's parts in Joint order (root bone: Hips), so that meshes made for the
    // skeleton, such as clothes, can take its bones. False: a mesh renderer on every part.
    bool skinnedBody = false;

    // Makes the parts under this object and hands the animator (on this object or a parent) its bones.
    void Build(RigKind kind);
    RigKind Kind() const { return kind; }
    Transform* Part(Joint joint) const;
    Transform* Part(std::string_view name) const;
    // Where a part sits in its parent when nothing moves it.
    Vector3 RestPosition(Joint joint) const;
    Animator* GetAnimator() const { return animator; }
    // The skinned body (null unless built with skinnedBody and visible).
    SkinnedMeshRenderer* Skin() const;
    void SetAnimator(Animator* a);

    // One pose from the animator; LateUpdate calls it with the frame time.
    void Pose(float deltaTime);
    void LateUpdate() override;
    // The last LateUpdate left the pose alone: the rig was out of view.
    bool WasCulled() const { return culled; }
    // Whether a point is in or near the main camera's view (a margin of a quarter of the view).
    static bool NearView(const Vector3& world);

private:
    struct PoseData {
        std::array<Vector3, kJoints> euler{};
        Vector3 hips{0.0f};
    };
    PoseData MotionPose(RigMotion motion, float stateTime, float stateLength, float speedFactor,
                        bool running) const;
    void Gait(PoseData& p, float amount, bool run) const;
    void Idle(PoseData& p) const;
    void AddShapes();

    RigKind kind = RigKind::Person;
    Animator* animator = nullptr;
    Ref<Component> animatorRef;
    std::array<Ref<GameObject>, kJoints> parts{};
    Ref<SkinnedMeshRenderer> skin;
    std::array<Vector3, kJoints> rest{};
    float phase = 0.0f;  // of the gait, radians
    float clock = 0.0f;  // for breathing and idle sway
    int speedHash = 0, runHash = 0;
    bool culled = false;
};

}  // namespace engine
