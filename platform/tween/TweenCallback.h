#pragma once
// The completion of a tween or a delayed call. Callables of up to kInlineSize bytes (a few handles
// and numbers, or a whole std::function) live inside it, so a steady frame that starts tweens takes
// nothing from the heap; larger ones are kept on the heap. Move-only: a tween runs its completion once.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

class TweenCallback {
public:
    static constexpr std::size_t kInlineSize = 48;

    TweenCallback() noexcept = default;
    TweenCallback(std::nullptr_t) noexcept {}
    template <class F, class D = std::decay_t<F>>
        requires(!std::is_same_v<D, TweenCallback> && std::is_invocable_v<D&>)
    TweenCallback(F&& f) {
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> ||
                      std::is_same_v<D, std::function<void()>>) {
            if (!f) return;  // an empty callable stays an empty callback
        }
        if constexpr (Inline<D>) {
            ::new (static_cast<void*>(storage)) D(std::forward<F>(f));
        } else {
            ::new (static_cast<void*>(storage)) D*(new D(std::forward<F>(f)));
        }
        ops = &OpsFor<D>;
    }
    TweenCallback(TweenCallback&& o) noexcept { TakeFrom(o); }
    TweenCallback& operator=(TweenCallback&& o) noexcept {
        if (this != &o) {
            Reset();
            TakeFrom(o);
        }
        return *this;
    }
    TweenCallback& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    TweenCallback(const TweenCallback&) = delete;
    TweenCallback& operator=(const TweenCallback&) = delete;
    ~TweenCallback() { Reset(); }

    explicit operator bool() const noexcept { return ops != nullptr; }
    void operator()() { ops->call(storage); }

private:
    template <class D>
    static constexpr bool Inline = sizeof(D) <= kInlineSize && alignof(D) <= alignof(std::max_align_t) &&
                                   std::is_nothrow_move_constructible_v<D>;

    struct Ops {
        void (*call)(void* self);
        void (*move)(void* from, void* to) noexcept;  // leaves `from` destroyed
        void (*destroy)(void* self) noexcept;
    };
    template <class D>
    static D& Target(void* self) noexcept {
        if constexpr (Inline<D>) return *std::launder(static_cast<D*>(self));
        else return **std::launder(static_cast<D**>(self));
    }
    template <class D>
    static constexpr Ops OpsFor = {
        [](void* self) { std::invoke(Target<D>(self)); },
        [](void* from, void* to) noexcept {
            if constexpr (Inline<D>) {
                D& d = Target<D>(from);
                ::new (to) D(std::move(d));
                d.~D();
            } else {
                ::new (to) D*(*std::launder(static_cast<D**>(from)));
            }
        },
        [](void* self) noexcept {
            if constexpr (Inline<D>) Target<D>(self).~D();
            else delete &Target<D>(self);
        },
    };

    void TakeFrom(TweenCallback& o) noexcept {
        if (!o.ops) return;
        o.ops->move(o.storage, storage);
        ops = o.ops;
        o.ops = nullptr;
    }
    void Reset() noexcept {
        if (!ops) return;
        const Ops* was = ops;
        ops = nullptr;
        was->destroy(storage);
    }

    alignas(std::max_align_t) unsigned char storage[kInlineSize];
    const Ops* ops = nullptr;
};

}  // namespace engine
