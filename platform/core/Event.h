#pragma once
// Multicast callback held by its publisher. Subscribers may add or remove themselves
// (or others) while the event is being raised: additions wait for the next raise,
// removals take effect at once.
#include <cstdint>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Token = std::uint64_t;

    Token Add(std::function<void(Args...)> fn, const void* owner = nullptr) {
        const Token t = nextToken++;
        // While raising, the slot vector must not move under the running callback.
        (depth > 0 ? pending : slots).push_back(Slot{t, owner, std::move(fn)});
        return t;
    }
    void Remove(Token token) {
        for (auto& s : slots)
            if (s.token == token) Kill(s);
        std::erase_if(pending, [token](const Slot& s) { return s.token == token; });
        Compact();
    }
    // Removes every callback registered with this owner.
    void RemoveOwner(const void* owner) {
        if (!owner) return;
        for (auto& s : slots)
            if (s.owner == owner) Kill(s);
        std::erase_if(pending, [owner](const Slot& s) { return s.owner == owner; });
        Compact();
    }
    void Clear() {
        for (auto& s : slots) Kill(s);
        pending.clear();
        Compact();
    }
    void Invoke(Args... args) const {
        ++depth;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].token == 0 || !slots[i].fn) continue;
            slots[i].fn(args...);
        }
        --depth;
        const_cast<Event*>(this)->Compact();
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }
    std::size_t Count() const {
        std::size_t c = 0;
        for (auto& s : slots) c += s.token != 0;
        return c + pending.size();
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Slot {
        Token token;
        const void* owner;
        std::function<void(Args...)> fn;
    };
    void Kill(Slot& s) {
        s.token = 0;
        s.owner = nullptr;
        dirty = true;
        // A callback removed while the event is raised must stay alive until the raise ends.
        if (depth == 0) s.fn = nullptr;
    }
    void Compact() {
        if (depth > 0) return;
        if (dirty) std::erase_if(slots, [](const Slot& s) { return s.token == 0; });
        dirty = false;
        if (!pending.empty()) {
            for (auto& p : pending) slots.push_back(std::move(p));
            pending.clear();
        }
    }
    std::vector<Slot> slots;
    std::vector<Slot> pending;
    mutable int depth = 0;
    bool dirty = false;
    Token nextToken = 1;
};

// A callback with no arguments and no result, used for completion hooks.
using SimpleCallback = std::function<void()>;

}  // namespace engine
