#pragma once
// The data an animator plays: parameters, layers of states with their clip lengths and events,
// and transitions on conditions. Built once (by content) and shared by every animator using it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType : std::uint8_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode : std::uint8_t {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameterHash = 0;
    float threshold = 0.0f;
};

// What a procedural rig shows while a state plays. Crouch walks low by the speed parameter, Jump
// is the pose in the air, Swim strokes through the water by the speed parameter.
enum class RigMotion : std::uint8_t { Idle, Walk, Run, Locomotion, Sit, Lie, Pick, Custom, Crouch, Jump, Swim };

// A named point of a state's clip, in seconds from its start; raised once per pass.
struct AnimationEventSetup {
    float time = 0.0f;
    std::string functionName;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    float length = 1.0f;  // seconds of one pass at speed 1
    bool loop = true;
    float speed = 1.0f;
    int speedParameterHash = 0;  // a float parameter multiplying the speed, 0 for none
    RigMotion motion = RigMotion::Idle;
    std::vector<AnimationEventSetup> events;
};

struct AnimatorTransition {
    int from = -1;  // a state index, or -1 for any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
    float duration = 0.1f;  // seconds of cross-fade
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;
};

class AnimatorController {
public:
    // Every builder returns an index; a bad reference logs and returns -1.
    int AddParameter(std::string_view name, AnimatorControllerParameterType type, float defaultValue = 0.0f);
    int AddLayer(std::string_view name, float defaultWeight = 1.0f);
    int AddState(int layer, std::string_view name, float length, bool loop,
                 RigMotion motion = RigMotion::Idle);
    void SetStateSpeed(int layer, int state, float speed, std::string_view multiplierParameter = {});
    void AddEvent(int layer, int state, float time, std::string_view functionName);
    int AddTransition(int layer, std::string_view from, std::string_view to,
                      std::vector<AnimatorCondition> conditions, float duration = 0.1f);
    int AddExitTransition(int layer, std::string_view from, std::string_view to, float exitTime,
                          std::vector<AnimatorCondition> conditions = {}, float duration = 0.1f);
    void SetDefaultState(int layer, std::string_view name);

    static AnimatorCondition If(std::string_view parameter);
    static AnimatorCondition IfNot(std::string_view parameter);
    static AnimatorCondition Greater(std::string_view parameter, float threshold);
    static AnimatorCondition Less(std::string_view parameter, float threshold);
    static AnimatorCondition Equals(std::string_view parameter, int value);

    int FindParameter(int hash) const;
    int FindState(int layer, int hash) const;
    int FindLayer(std::string_view name) const;
    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return layers; }

private:
    bool ValidLayer(int layer) const;
    int StateIndex(int layer, std::string_view name) const;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

}  // namespace engine
