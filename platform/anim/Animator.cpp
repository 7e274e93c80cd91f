/*
 * Runs a state machine per controller layer: each Step advances the current state's time, raises
 * the events passed and then takes at most one transition. Callers steer it through parameters,
 * which transitions test and state speeds may read, or jump to a state with Play. `values` and
 * `layers` run parallel to the controller's parameter and layer lists, so SetController rebuilds
 * both and has to come before parameters are set. No pose is written here; the current and
 * previous states, their times and the fade weight are exposed through getters.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return Animator::StringToHash(name) == shortNameHash;
}

Animator::~Animator() {
    if (AnimationSystem* s = AnimationSystem::Find()) {
        s->Remove(this);
    }
}

void Animator::OnEnable() {
    World::Current().Get<AnimationSystem>().Add(this);
}

void Animator::OnDisable() {
    if (AnimationSystem* s = AnimationSystem::Find()) {
        s->Remove(this);
    }
}

// Drops all run state, so setting even the same controller again returns parameters to their
// defaults and layers to their default states. Clearing the warned hashes lets a new controller
// report its own missing names.
void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller = std::move(c);
    values.clear();
    layers.clear();
    warnedHashes.clear();
    if (!controller) {
        return;
    }
    for (const AnimatorParameter& p : controller->Parameters()) {
        // Pushed in the controller's order, because the index from FindParameter is used directly
        // on `values`.
        values.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    for (const AnimatorLayer& l : controller->Layers()) {
        LayerRun r;
        r.weight = l.defaultWeight;
        if (!l.states.empty()) {
            // A default state out of range falls back to the nearest valid one: with 3 states, 5
            // becomes 2.
            r.state = std::clamp(l.defaultState, 0, static_cast<int>(l.states.size()) - 1);
            r.entered = true;
        }
        layers.push_back(r);
    }
}

// ---- parameters ---------------------------------------------------------------------------

int Animator::Param(int hash, bool warn) const {
    // Returns -1 without a controller as well, so setters then do nothing and getters give false
    // or zero. The stepping code passes false for `warn`, as it looks parameters up every frame.
    const int i = controller ? controller->FindParameter(hash) : -1;
    if (i < 0 && warn && std::find(warnedHashes.begin(), warnedHashes.end(), hash) == warnedHashes.end()) {
        // Once per name: a missing parameter set every frame must not flood the log.
        warnedHashes.push_back(hash);
        Log::Warning("[Animator] Parameter with hash " + std::to_string(hash) + " does not exist on '" +
                     (gameObject() ? Name() : std::string("?")) + "'.");
    }
    return i;
}

bool Animator::HasParameter(int hash) const {
    return Param(hash, false) >= 0;
}

void Animator::SetBool(int hash, bool value) {
    if (const int i = Param(hash, true); i >= 0) {
        values[static_cast<std::size_t>(i)].b = value;
    }
}
bool Animator::GetBool(int hash) const {
    const int i = Param(hash, true);
    return i >= 0 && values[static_cast<std::size_t>(i)].b;
}
void Animator::SetFloat(int hash, float value) {
    const int i = Param(hash, true);
    if (i < 0) {
        return;
    }
    if (!std::isfinite(value)) {
        value = 0.0f;  // a NaN speed would freeze the rig for good
    }
    values[static_cast<std::size_t>(i)].f = value;
    // The integer copy is kept in step because Equals and NotEqual compare integers: after setting
    // 2.7, GetInteger gives 2 and a test for 2 holds.
    values[static_cast<std::size_t>(i)].i = static_cast<int>(value);
}
float Animator::GetFloat(int hash) const {
    const int i = Param(hash, true);
    return i >= 0 ? values[static_cast<std::size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(int hash, int value) {
    const int i = Param(hash, true);
    if (i < 0) {
        return;
    }
    values[static_cast<std::size_t>(i)].i = value;
    // StateSpeed reads the float copy whatever the parameter's type, so an integer has to be
    // mirrored there.
    values[static_cast<std::size_t>(i)].f = static_cast<float>(value);
}
int Animator::GetInteger(int hash) const {
    const int i = Param(hash, true);
    return i >= 0 ? values[static_cast<std::size_t>(i)].i : 0;
}
// Triggers and bools share their storage, so a bool may be fired like a trigger (and the reverse).
void Animator::SetTrigger(int hash) {
    // The flag stays up until a transition that tests it with If is taken, or until ResetTrigger,
    // so a trigger fired too early waits for its transition.
    SetBool(hash, true);
}
void Animator::ResetTrigger(int hash) {
    SetBool(hash, false);
}

// ---- states and layers --------------------------------------------------------------------

bool Animator::EnterStateByHash(int stateHash, int layer, float normalizedTime) {
    const int count = static_cast<int>(layers.size());
    // A negative layer searches all layers from 0 up; otherwise only the given one is tried. An
    // index past the end leaves the range empty, so the call reports a miss.
    for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? count : std::min(layer + 1, count)); ++l) {
        const int s = controller->FindState(l, stateHash);
        if (s < 0) {
            continue;
        }
        const float length =
            controller->Layers()[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(s)].length;
        // Turns the normalized time into seconds: 0.5 of a 2 second state starts it at 1. Negative
        // input starts it at 0.
        Enter(l, s, std::max(0.0f, normalizedTime) * length, 0.0f);
        layers[static_cast<std::size_t>(l)].previous = -1;
        return true;
    }
    return false;
}

bool Animator::FirstMissOf(int stateHash) const {
    // State misses share the list with parameter misses but are stored as the complement, so hash
    // 5 is kept as -6. Without that, a warning about a parameter would silence one about a state
    // of the same hash.
    if (std::find(warnedHashes.begin(), warnedHashes.end(), ~stateHash) != warnedHashes.end()) {
        return false;
    }
    warnedHashes.push_back(~stateHash);  // once per name: content may ask every frame
    return true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller) {
        return;
    }
    const int hash = StringToHash(stateName);
    if (!EnterStateByHash(hash, layer, normalizedTime) && FirstMissOf(hash)) {
        Log::Warning("[Animator] Play: state '" + std::string(stateName) + "' could not be found on '" + Name() +
                     "'.");
    }
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!controller) {
        return;
    }
    if (!EnterStateByHash(stateHash, layer, normalizedTime) && FirstMissOf(stateHash)) {
        Log::Warning("[Animator] Play: state with hash " + std::to_string(stateHash) + " could not be found.");
    }
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller ? controller->FindLayer(layerName) : -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) {
        Log::Warning("[Animator] SetLayerWeight: no layer " + std::to_string(layer) + ".");
        return;
    }
    // The finite test comes before the clamp, so an infinite weight also ends at 0, not at 1.
    layers[static_cast<std::size_t>(layer)].weight = std::isfinite(weight) ? Mathf::Clamp01(weight) : 0.0f;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) {
        return 0.0f;
    }
    return layers[static_cast<std::size_t>(layer)].weight;
}

// The result points into the controller's own data, so it must not be kept beyond a change of
// controller.
const AnimatorState* Animator::CurrentState(int layer) const {
    if (!controller || layer < 0 || layer >= static_cast<int>(layers.size())) {
        return nullptr;
    }
    const int s = layers[static_cast<std::size_t>(layer)].state;
    return s < 0 ? nullptr
                 : &controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(s)];
}

const AnimatorState* Animator::PreviousState(int layer) const {
    if (!controller || layer < 0 || layer >= static_cast<int>(layers.size())) {
        return nullptr;
    }
    const int s = layers[static_cast<std::size_t>(layer)].previous;
    return s < 0 ? nullptr
                 : &controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(s)];
}

// The current state's share of the blend: 0.1 seconds into a 0.4 second fade gives 0.25, leaving
// 0.75 to the previous state. An invalid layer reads 1, which IsInTransition takes as no
// transition.
float Animator::TransitionWeight(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) {
        return 1.0f;
    }
    const LayerRun& r = layers[static_cast<std::size_t>(layer)];
    return r.previous < 0 || r.fadeLength <= 0.0f ? 1.0f : Mathf::Clamp01(r.fade / r.fadeLength);
}

float Animator::StateTime(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers.size())
               ? layers[static_cast<std::size_t>(layer)].time
               : 0.0f;
}
float Animator::PreviousStateTime(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers.size())
               ? layers[static_cast<std::size_t>(layer)].previousTime
               : 0.0f;
}

bool Animator::IsInTransition(int layer) const {
    return TransitionWeight(layer) < 1.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* s = CurrentState(layer);
    if (!s) {
        return info;
    }
    info.shortNameHash = s->nameHash;
    info.length = s->length;
    info.loop = s->loop;
    // Time is not wrapped for looping states, so this passes 1: 5 seconds into a 2 second loop
    // reads 2.5, two full passes and a half.
    info.normalizedTime = layers[static_cast<std::size_t>(layer)].time / s->length;
    return info;
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const auto i = static_cast<std::size_t>(bone);
    // A negative value turns into a huge index in the cast, so this one test covers both ends of
    // the range.
    if (i >= bones.size()) {
        return nullptr;
    }
    GameObject* go = bones[i].Get();
    return go ? go->transform() : nullptr;
}

void Animator::SetBoneTransform(HumanBodyBones bone, Transform* t) {
    const auto i = static_cast<std::size_t>(bone);
    if (i < bones.size()) {
        bones[i] = t ? t->gameObject() : nullptr;
    }
}

// ---- stepping ----------------------------------------------------------------------------

void Animator::Enter(int layer, int state, float time, float fadeLength) {
    LayerRun& r = layers[static_cast<std::size_t>(layer)];
    // Only one outgoing state is remembered. Entering a state during a fade makes the state that
    // was fading in the new previous one, and the older one drops out of the blend at once.
    if (fadeLength > 0.0f && r.state >= 0) {
        r.previous = r.state;
        r.previousTime = r.time;
    } else {
        r.previous = -1;
    }
    r.state = state;
    r.time = time;
    r.fade = 0.0f;
    r.fadeLength = fadeLength;
    // Marks a start from the beginning, so that the next Step also raises events placed at time 0.
    // A state entered part way skips whatever lies at or before its entry time.
    r.entered = time <= 0.0f;
}

float Animator::StateSpeed(const AnimatorState& s) const {
    float v = s.speed;
    // A hash of 0 means no speed parameter. A parameter the controller lacks leaves the state's
    // own speed in force; otherwise the two multiply, so 1.5 with a parameter of 2 runs at 3.
    if (s.speedParameterHash != 0) {
        if (const int i = Param(s.speedParameterHash, false); i >= 0) {
            v *= values[static_cast<std::size_t>(i)].f;
        }
    }
    return v;
}

// All conditions have to hold, so a transition with none passes at once, while one naming an
// unknown parameter cannot be taken. Nothing is changed here, which lets Step test several
// transitions before it settles on one.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const int i = Param(c.parameterHash, false);
        if (i < 0) {
            return false;
        }
        const Value& v = values[static_cast<std::size_t>(i)];
        // The default float and integer come separately from the controller and need not agree
        // until a setter is called, so the type decides which one is compared.
        const bool isFloat = controller->Parameters()[static_cast<std::size_t>(i)].type ==
                             AnimatorControllerParameterType::Float;
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold loses its fraction here, so 2.9 is compared as 2.
                ok = v.i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Called only for the transition being taken, so triggers tested by rejected ones stay set. Plain
// bools keep their value even though SetTrigger can raise them too.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        const int i = Param(c.parameterHash, false);
        if (i >= 0 && c.mode == AnimatorConditionMode::If &&
            controller->Parameters()[static_cast<std::size_t>(i)].type ==
                AnimatorControllerParameterType::Trigger) {
            values[static_cast<std::size_t>(i)].b = false;
        }
    }
}

void Animator::Raise(const std::string& name) {
    // Sent by name to every component of the object that offers the method, as delayed calls are.
    GameObject* go = gameObject();
    // The size is read on each turn because a called method may add or remove components.
    for (std::size_t i = 0; go && i < go->Components().size(); ++i) {
        Component* c = go->Components()[i].get();
        const MethodTable* table = c->Methods();
        if (!table) {
            continue;
        }
        if (auto method = table->Find(name)) {
            (c->*method)();
        }
    }
    // Listeners hear of the event after the object's own components, and also when no component
    // offers the method.
    eventRaised.Invoke(name);
}

void Animator::RaiseEvents(const AnimatorState& s, float from, float to, bool includeStart) {
    // A state held at its end, or one running backwards, has `to` at or below `from` and raises
    // nothing, save on the first step after entry.
    if (s.events.empty() || (to <= from && !includeStart)) {
        return;
    }
    const float len = s.length;
    int first = 0, last = 0;
    if (s.loop) {
        // Finds the passes the step touches. In a 2 second loop going from 1.9 to 4.1 these are 0
        // to 2, and an event at 0.5 falls due at 0.5, 2.5 and 4.5, of which only 2.5 lies inside
        // the step.
        first = static_cast<int>(std::floor(from / len));
        last = static_cast<int>(std::floor(to / len));
        first = std::max(first, last - 8);  // a huge step raises a few passes, not thousands
    }
    // Copy the names first: a handler may change the controller under us.
    for (int pass = first; pass <= last; ++pass) {
        for (std::size_t e = 0; e < s.events.size(); ++e) {
            const float at = static_cast<float>(pass) * len + s.events[e].time;
            // `from` itself is normally left out, since the previous step already covered it;
            // right after entry no step has, so it counts.
            const bool after = at > from || (includeStart && at >= from);
            if (after && at <= to) {
                const std::string name = s.events[e].functionName;
                Raise(name);
            }
        }
    }
}

void Animator::Step(float deltaTime, float) {
    if (!controller) {
        return;
    }
    const std::shared_ptr<const AnimatorController> keep = controller;  // handlers may swap it
    const float dt = deltaTime * speed;
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const AnimatorLayer& def = keep->Layers()[l];
        if (layers[l].state < 0) {
            continue;
        }
        const int stateBefore = layers[l].state;
        const AnimatorState& st = def.states[static_cast<std::size_t>(stateBefore)];
        const float advance = dt * StateSpeed(st);
        const float from = layers[l].time;
        float to = from + advance;
        // Holding the time at the end makes later steps empty, so end events are not repeated.
        // Looping states run on unwrapped, which RaiseEvents needs to count passes.
        if (!st.loop) {
            to = std::min(to, st.length);
        }
        layers[l].time = to;
        if (layers[l].previous >= 0) {
            LayerRun& r = layers[l];
            const AnimatorState& prev = def.states[static_cast<std::size_t>(r.previous)];
            // The outgoing state keeps moving while it fades, so the blend does not freeze, but
            // its events are no longer raised.
            r.previousTime += dt * StateSpeed(prev);
            if (!prev.loop) {
                r.previousTime = std::min(r.previousTime, prev.length);
            }
            // The fade follows the animator's speed and not the state's: at speed 2, a 0.4 second
            // fade takes 0.2 seconds.
            r.fade += dt;
            if (r.fade >= r.fadeLength) {
                r.previous = -1;
            }
        }
        const bool includeStart = layers[l].entered;
        // Cleared before the events go out, because a handler may call Play, and the mark Enter
        // then sets has to last until the next step.
        layers[l].entered = false;
        RaiseEvents(st, from, to, includeStart);
        // If a handler chose another state, `st` no longer describes the layer, and the exit times
        // below would be measured against the wrong length.
        if (controller != keep || l >= layers.size() || layers[l].state != stateBefore) {
            continue;  // a handler moved it
        }

        // List order is priority: the first transition that passes every test wins, and the break
        // limits a layer to one per step.
        for (const AnimatorTransition& t : def.transitions) {
            const int current = layers[l].state;
            // A negative `from` matches any state except the target itself; otherwise a condition
            // that stays true would restart the target on every step. A transition with a set
            // `from` may lead back to its own state.
            if (t.from >= 0 ? t.from != current : t.to == current) {
                continue;
            }
            // Exit time is a fraction of the length: 1.5 seconds into a 2 second state is 0.75, so
            // an exit time of 0.9 still waits. As looping time is not wrapped, the test stays
            // passed once reached, also in later passes.
            if (t.hasExitTime && layers[l].time / st.length < t.exitTime) {
                continue;
            }
            if (!ConditionsHold(t)) {
                continue;
            }
            ConsumeTriggers(t);
            // The new state starts at 0 and first advances in the next step, which also raises its
            // events at time 0.
            Enter(static_cast<int>(l), t.to, 0.0f, t.duration);
            break;
        }
    }
}

}  // namespace engine
