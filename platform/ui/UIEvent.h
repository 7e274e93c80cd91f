/*
 * Gives UI controls their listener calls by passing each one straight to a single private core
 * Event.
 */
#pragma once
// The listeners of a UI control (a button's onClick, a slider's onValueChanged).
#include <functional>
#include <utility>

#include "platform/core/Event.h"

namespace engine::ui {

template <class... Args>
class UIEvent {
public:
    using Token = typename Event<Args...>::Token;
    Token AddListener(std::function<void(Args...)> fn, const void* owner = nullptr) {
        return event.Add(std::move(fn), owner);
    }
    void RemoveListener(Token token) { event.Remove(token); }
    // Drops the listeners added with this owner pointer, so an object can detach without having
    // kept its tokens.
    void RemoveListeners(const void* owner) { event.RemoveOwner(owner); }
    void RemoveAllListeners() { event.Clear(); }
    void Invoke(Args... args) const { event.Invoke(std::forward<Args>(args)...); }
    std::size_t ListenerCount() const { return event.Count(); }

private:
    Event<Args...> event;
};

}  // namespace engine::ui
