#pragma once
// The generic state machine of animals, visitors and nurses. K is the owner's component type, T its
// state enumeration. A concrete machine registers one state object per key in RegisterStates; the owner
// forwards its frame and trigger events to ActiveStateBehaviour.
//
// Unlike a plain "skip when the key is current" rule, the first SetState always enters its state, so a
// machine whose default state is the enumeration's zero value still has an active state. Unknown keys,
// duplicate registrations and a change of state from inside an exit handler are refused with a log line.
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "hospital/core/states/BaseStateBehaviour.h"
#include "platform/core/Log.h"

namespace Tarvel {

template <class K, class T>
class StateMachineController {
public:
    StateMachineController() = default;
    StateMachineController(const StateMachineController&) = delete;
    StateMachineController& operator=(const StateMachineController&) = delete;
    virtual ~StateMachineController() = default;

    T CurrentState() const { return currentState; }
    BaseStateBehaviour* ActiveStateBehaviour() const { return activeStateBehaviour; }
    K* ParentBehaviour() const { return parentBehaviour; }
    int StatesCount() const { return statesCount; }
    // Registration index of a key, or -1.
    int IndexOf(T state) const {
        auto it = stateBehavioursLink.find(state);
        return it == stateBehavioursLink.end() ? -1 : it->second;
    }

    // A machine initialised before (a pooled actor taken again) builds its state objects afresh in the
    // storage they already have, so that reuse allocates nothing.
    void Initialise(K* owner, T defaultState) {
        parentBehaviour = owner;
        activeStateBehaviour = nullptr;
        currentState = T{};
        leaving = false;
        renewing = statesCount > 0;
        statesCount = 0;
        RegisterStates();
        StopRenewing();
        SetState(defaultState);
    }

    // Builds the state objects without entering a state, for a copy made ahead of its use: its first
    // Initialise then renews them in place and allocates nothing.
    void Prepare(K* owner) {
        if (statesCount > 0) {
            return;
        }
        parentBehaviour = owner;
        RegisterStates();
        StopRenewing();
    }

    void SetState(T state) {
        if (activeStateBehaviour && state == currentState) {
            return;
        }
        if (leaving) {
            engine::Log::Error("[State Machine]: State " + KeyText(state) +
                               " requested while leaving a state; the request is ignored.");
            return;
        }
        BaseStateBehaviour* next = GetState(state);
        if (!next) {
            return;
        }
        if (activeStateBehaviour) {
            leaving = true;
            activeStateBehaviour->OnStateDisabled();
            leaving = false;
        }
        currentState = state;
        activeStateBehaviour = next;
        next->OnStateActivated();
    }

    BaseStateBehaviour* GetState(T state) const {
        const int index = IndexOf(state);
        if (index < 0) {
            engine::Log::Error("[State Machine]: State " + KeyText(state) + " isn't registered!");
            return nullptr;
        }
        return stateBehaviours[static_cast<std::size_t>(index)].get();
    }

protected:
    // Constructs an S from args; on a renewal it is built in the storage of the S registered at this
    // place before.
    template <class S, class... A>
    void RegisterState(T state, A&&... args) {
        static_assert(std::is_base_of_v<BaseStateBehaviour, S>);
        if (!renewing) {
            RegisterState(std::make_unique<S>(std::forward<A>(args)...), state);
            return;
        }
        const auto index = static_cast<std::size_t>(statesCount);
        const auto it = stateBehavioursLink.find(state);
        if (it == stateBehavioursLink.end() || it->second != statesCount || index >= stateBehaviours.size() ||
            typeid(*stateBehaviours[index]) != typeid(S)) {
            StopRenewing();
            RegisterState(std::make_unique<S>(std::forward<A>(args)...), state);
            return;
        }
        S* old = static_cast<S*>(stateBehaviours[index].release());
        std::destroy_at(old);
        S* fresh = std::construct_at(old, std::forward<A>(args)...);
        stateBehaviours[index].reset(fresh);
        ++statesCount;
        fresh->OnStateRegistered();
    }

    // Takes ownership; a key registered twice keeps its first state object.
    void RegisterState(std::unique_ptr<BaseStateBehaviour> stateBehaviour, T state) {
        StopRenewing();
        if (!stateBehaviour) {
            return;
        }
        if (stateBehavioursLink.count(state)) {
            engine::Log::Error("[State Machine]: State " + KeyText(state) + " is registered twice!");
            return;
        }
        BaseStateBehaviour* raw = stateBehaviour.get();
        stateBehaviours.push_back(std::move(stateBehaviour));
        stateBehavioursLink.emplace(state, statesCount);
        ++statesCount;
        raw->OnStateRegistered();
    }
    virtual void RegisterStates() = 0;

private:
    // Drops the states not renewed so far; what follows registers as on a fresh machine.
    void StopRenewing() {
        if (!renewing) {
            return;
        }
        renewing = false;
        stateBehaviours.resize(static_cast<std::size_t>(statesCount));
        std::erase_if(stateBehavioursLink, [this](const auto& entry) { return entry.second >= statesCount; });
    }
    static std::string KeyText(T state) { return std::to_string(static_cast<long long>(state)); }

    T currentState{};
    std::vector<std::unique_ptr<BaseStateBehaviour>> stateBehaviours;
    std::map<T, int> stateBehavioursLink;
    int statesCount = 0;
    BaseStateBehaviour* activeStateBehaviour = nullptr;
    K* parentBehaviour = nullptr;
    bool leaving = false;
    bool renewing = false;
};

}  // namespace Tarvel
