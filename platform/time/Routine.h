#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   engine::Routine Blink() {
//       for (;;) { co_await engine::WaitForSeconds(0.5f); Toggle(); }
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first co_await. Keep parameters by value and let each
// co_await stand alone in its statement.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine {

enum class WaitKind : std::uint8_t {
    None,           // runnable now (only while being started)
    NextFrame,      // resumes in the next frame's routine pass
    Seconds,        // scaled time
    RealSeconds,    // unscaled time
    FixedStep,      // after the next physics step
    EndOfFrame,     // after the frame is drawn
    Until,          // predicate checked each frame
    Child,          // another routine finishing
};

struct WaitState {
    WaitKind kind = WaitKind::None;
    float until = 0.0f;
    std::function<bool()> predicate;
    std::uint32_t childIndex = 0;
    std::uint32_t childGeneration = 0;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        bool pendingChild = false;  // a nested routine handed over by co_await, to be started by the scheduler
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        // Frames come from kept free lists by size, so that starting a routine in a steady frame
        // allocates nothing once its size has been used before.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }
    Handle Release() { return std::exchange(handle, {}); }
    bool Valid() const { return static_cast<bool>(handle); }

    // co_await on a routine runs it as a nested routine and resumes once it has finished.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent) noexcept {
            parent.promise().wait = WaitState{WaitKind::Child};
            parent.promise().pendingChild = true;
            parent.promise().child = child;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{Release()}; }

private:
    Handle handle;
};

namespace detail {
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given seconds of scaled time: stands still while the time scale is 0.
detail::WaitAwaiter WaitForSeconds(float seconds);
// Waits the given seconds of unscaled time.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resumes in the next frame.
detail::WaitAwaiter NextFrame();
// Resumes after the next physics step.
detail::WaitAwaiter WaitForFixedUpdate();
// Resumes after the current frame has been drawn.
detail::WaitAwaiter WaitForEndOfFrame();
// Resumes in the first frame in which the predicate holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);

// Identifies a started routine; stale handles stop nothing.
struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
};

}  // namespace engine
