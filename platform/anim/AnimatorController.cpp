/*
 * Builder calls append parameters, layers, states, events and transitions to nested vectors and
 * return positions in them, which Animator uses to play them. Names are hashed with
 * Animator::StringToHash, and the Find functions turn a hash or layer name back into an index.
 * Transitions and default states are resolved to indices at the call, so a layer must exist before
 * its states, and states before whatever refers to them. Conditions keep a bare hash and may be
 * made before their parameter is declared. Nothing here removes or reorders entries, so an index
 * stays good.
 */
#include "platform/anim/AnimatorController.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"

namespace engine {

// A second declaration returns the first one's index and leaves its type and default as they were.
// The test is on the hash, so two different names with the same hash also count as one.
int AnimatorController::AddParameter(std::string_view name, AnimatorControllerParameterType type,
                                     float defaultValue) {
    const int hash = Animator::StringToHash(name);
    if (FindParameter(hash) >= 0) {
        Log::Warning("[Animator] Parameter '" + std::string(name) + "' is declared twice.");
        return FindParameter(hash);
    }
    AnimatorParameter p;
    p.name = std::string(name);
    p.nameHash = hash;
    p.type = type;
    p.defaultFloat = defaultValue;
    // The cast drops the fraction: a default of 2.7 is stored as the integer 2.
    p.defaultInt = static_cast<int>(defaultValue);
    // A trigger starts unset here, even with a non-zero default.
    p.defaultBool = defaultValue != 0.0f && type == AnimatorControllerParameterType::Bool;
    parameters.push_back(std::move(p));
    return static_cast<int>(parameters.size()) - 1;
}

int AnimatorController::AddLayer(std::string_view name, float defaultWeight) {
    AnimatorLayer l;
    l.name = std::string(name);
    l.defaultWeight = defaultWeight;
    layers.push_back(std::move(l));
    return static_cast<int>(layers.size()) - 1;
}

// Logs on failure, for the builders. FindState does the same range check silently, since a lookup
// may simply miss.
bool AnimatorController::ValidLayer(int layer) const {
    if (layer >= 0 && layer < static_cast<int>(layers.size())) {
        return true;
    }
    Log::Error("[Animator] No layer " + std::to_string(layer) + " in the controller.");
    return false;
}

// Names are not checked for duplicates: a second state of the same name is added, but FindState
// stops at the first.
int AnimatorController::AddState(int layer, std::string_view name, float length, bool loop,
                                 RigMotion motion) {
    if (!ValidLayer(layer)) {
        return -1;
    }
    AnimatorState s;
    s.name = std::string(name);
    s.nameHash = Animator::StringToHash(name);
    // A state needs a positive length for its normalised time; a broken one plays as one second.
    s.length = std::isfinite(length) && length > 1e-4f ? length : 1.0f;
    s.loop = loop;
    s.motion = motion;
    auto& states = layers[static_cast<std::size_t>(layer)].states;
    states.push_back(std::move(s));
    return static_cast<int>(states.size()) - 1;
}

void AnimatorController::SetStateSpeed(int layer, int state, float speed,
                                       std::string_view multiplierParameter) {
    // ValidLayer must come first, because the size test after it indexes layers.
    if (!ValidLayer(layer) || state < 0 ||
        state >= static_cast<int>(layers[static_cast<std::size_t>(layer)].states.size())) {
        return;
    }
    AnimatorState& s = layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    s.speed = speed;
    // 0 is the mark for no multiplier, so an empty name is not hashed.
    s.speedParameterHash = multiplierParameter.empty() ? 0 : Animator::StringToHash(multiplierParameter);
}

// The time is stored unchecked against the state's length, and events stay in the order they were
// added.
void AnimatorController::AddEvent(int layer, int state, float time, std::string_view functionName) {
    if (!ValidLayer(layer) || state < 0 ||
        state >= static_cast<int>(layers[static_cast<std::size_t>(layer)].states.size())) {
        return;
    }
    layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].events.push_back(
        AnimationEventSetup{time, std::string(functionName)});
}

// Returns -1 for an empty name and for an unknown one; AddTransition has to tell the two apart.
int AnimatorController::StateIndex(int layer, std::string_view name) const {
    if (name.empty()) {
        return -1;  // any state
    }
    return FindState(layer, Animator::StringToHash(name));
}

int AnimatorController::AddTransition(int layer, std::string_view from, std::string_view to,
                                      std::vector<AnimatorCondition> conditions, float duration) {
    if (!ValidLayer(layer)) {
        return -1;
    }
    AnimatorTransition t;
    t.from = StateIndex(layer, from);
    t.to = StateIndex(layer, to);
    // A -1 source is accepted when the name was empty, meaning any state. The target must exist,
    // so an empty target is refused.
    if ((!from.empty() && t.from < 0) || t.to < 0) {
        Log::Error("[Animator] Transition " + std::string(from) + " -> " + std::string(to) +
                   " names a missing state.");
        return -1;
    }
    t.conditions = std::move(conditions);
    t.duration = std::max(0.0f, duration);
    auto& list = layers[static_cast<std::size_t>(layer)].transitions;
    list.push_back(std::move(t));
    return static_cast<int>(list.size()) - 1;
}

// AddTransition does the checking and storing; the stored entry is then completed in place. With a
// state 2 seconds long, an exitTime of 0.75 lies 1.5 seconds into it.
int AnimatorController::AddExitTransition(int layer, std::string_view from, std::string_view to,
                                          float exitTime, std::vector<AnimatorCondition> conditions,
                                          float duration) {
    const int i = AddTransition(layer, from, to, std::move(conditions), duration);
    if (i < 0) {
        return i;
    }
    AnimatorTransition& t = layers[static_cast<std::size_t>(layer)].transitions[static_cast<std::size_t>(i)];
    t.hasExitTime = true;
    t.exitTime = exitTime;
    return i;
}

void AnimatorController::SetDefaultState(int layer, std::string_view name) {
    if (!ValidLayer(layer)) {
        return;
    }
    const int s = StateIndex(layer, name);
    // An unknown or empty name leaves the old default, at first state 0, without logging.
    if (s >= 0) {
        layers[static_cast<std::size_t>(layer)].defaultState = s;
    }
}

AnimatorCondition AnimatorController::If(std::string_view p) {
    return {AnimatorConditionMode::If, Animator::StringToHash(p), 0};
}
AnimatorCondition AnimatorController::IfNot(std::string_view p) {
    return {AnimatorConditionMode::IfNot, Animator::StringToHash(p), 0};
}
AnimatorCondition AnimatorController::Greater(std::string_view p, float v) {
    return {AnimatorConditionMode::Greater, Animator::StringToHash(p), v};
}
AnimatorCondition AnimatorController::Less(std::string_view p, float v) {
    return {AnimatorConditionMode::Less, Animator::StringToHash(p), v};
}
// The value travels as a float, exact for whole numbers up to 16777216.
AnimatorCondition AnimatorController::Equals(std::string_view p, int v) {
    return {AnimatorConditionMode::Equals, Animator::StringToHash(p), static_cast<float>(v)};
}

int AnimatorController::FindParameter(int hash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) {
        return -1;
    }
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Compares the names themselves, as layers carry no hash; the first match wins.
int AnimatorController::FindLayer(std::string_view name) const {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine
