#include "platform/time/Routine.h"

#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    Log::Exception("A timed routine ended with an exception; it has been stopped");
}

detail::WaitAwaiter WaitForSeconds(float seconds) {
    return {WaitState{WaitKind::Seconds, Time::time + seconds}};
}
detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {WaitState{WaitKind::RealSeconds, Time::unscaledTime + seconds}};
}
detail::WaitAwaiter NextFrame() { return {WaitState{WaitKind::NextFrame}}; }
detail::WaitAwaiter WaitForFixedUpdate() { return {WaitState{WaitKind::FixedStep}}; }
detail::WaitAwaiter WaitForEndOfFrame() { return {WaitState{WaitKind::EndOfFrame}}; }
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    WaitState s{WaitKind::Until};
    s.predicate = std::move(predicate);
    return {std::move(s)};
}
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    WaitState s{WaitKind::Until};
    s.predicate = [p = std::move(predicate)] { return !p(); };
    return {std::move(s)};
}

}  // namespace engine
