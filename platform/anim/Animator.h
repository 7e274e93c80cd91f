#pragma once
// Plays an animator controller on a scene object: parameters by name or hash, a state graph per
// layer, layer weights, animation events sent by name to the object's components, and the bone
// transforms of the object's rig.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace engine {

enum class HumanBodyBones : std::uint8_t {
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
    LastBone
};

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0.0f;  // passes so far: 1.5 is halfway through the second pass
    float length = 0.0f;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

class Animator : public Component, public AnimationSystem::Client {
public:
    Animator() = default;
    ~Animator() override;

    // The hash of a parameter or state name. Compute it once per name and keep it (at compile time
    // where the name is a constant). FNV-1a: stable across runs and platforms, so hashes may be stored.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t h = 2166136261u;
        for (char c : name) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return static_cast<int>(h);
    }

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller.get(); }

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    bool HasParameter(int hash) const;

    // Jumps to a state at once. Layer -1 searches every layer.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);

    int LayerCount() const { return static_cast<int>(layers.size()); }
    int GetLayerIndex(std::string_view layerName) const;
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // For rigs: the state playing, the one fading out and how far the fade has got (1 when none).
    const AnimatorState* CurrentState(int layer) const;
    const AnimatorState* PreviousState(int layer) const;
    float TransitionWeight(int layer) const;
    float StateTime(int layer) const;  // seconds into the current state
    float PreviousStateTime(int layer) const;

    Transform* GetBoneTransform(HumanBodyBones bone) const;
    void SetBoneTransform(HumanBodyBones bone, Transform* transform);

    float speed = 1.0f;
    bool applyRootMotion = false;

    // Raised for every animation event, after it has been sent to the object's components.
    Event<const std::string&>& AnimationEventRaised() { return eventRaised; }

    void OnEnable() override;
    void OnDisable() override;
    void Step(float deltaTime, float unscaledDeltaTime) override;

private:
    // Enters the state on the given layer (or the first layer that has it, for -1); false if none has it.
    bool EnterStateByHash(int stateHash, int layer, float normalizedTime);
    // True the first time a missing state is asked for, so the warning is logged once.
    bool FirstMissOf(int stateHash) const;
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int state = -1;
        int previous = -1;
        float time = 0.0f;  // seconds into the state
        float previousTime = 0.0f;
        float fade = 0.0f;  // seconds of the running cross-fade
        float fadeLength = 0.0f;
        float weight = 1.0f;
        bool entered = false;  // events at time 0 fire on entry
    };
    int Param(int hash, bool warn) const;
    void Enter(int layer, int state, float time, float fadeLength);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void RaiseEvents(const AnimatorState& state, float from, float to, bool includeStart);
    void Raise(const std::string& name);
    float StateSpeed(const AnimatorState& state) const;

    std::shared_ptr<const AnimatorController> controller;
    std::vector<Value> values;
    std::vector<LayerRun> layers;
    mutable std::vector<int> warnedHashes;
    std::array<Ref<GameObject>, static_cast<std::size_t>(HumanBodyBones::LastBone)> bones{};
    Event<const std::string&> eventRaised;
};

}  // namespace engine
