/*
 * Supplies the memory for coroutine frames and the awaiters that routines suspend on. A freed
 * frame goes onto a per-thread list for its size class and is handed out again to a later routine
 * of that class. The wait functions only describe a wait; co_await stores that description in the
 * routine's promise, where the scheduler reads it.
 */
#include "platform/time/Routine.h"

#include <array>
#include <new>

#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace engine {

namespace {
// Under AddressSanitizer frames go straight to the heap, so that a use after the end stays visible.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycleFrames = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycleFrames = false;
#else
constexpr bool kRecycleFrames = true;
#endif
#else
constexpr bool kRecycleFrames = true;
#endif

constexpr std::size_t kGrain = 64;
constexpr std::size_t kBuckets = 64;  // frames up to 4 KiB are kept

struct FreeFrames {
    struct Node {
        Node* next;
    };
    std::array<Node*, kBuckets> heads{};
    bool alive = true;  // frames freed after the thread's end go straight to the heap
    ~FreeFrames() {
        alive = false;
        for (Node*& head : heads)
            while (head) {
                Node* next = head->next;
                ::operator delete(head);
                head = next;
            }
    }
};
thread_local FreeFrames freeFrames;

// Rounds up to classes of 64 bytes: 64 gives bucket 0, 65 gives bucket 1, 4096 gives 63, and 4097
// gives 64, which is past the last list and so goes to the heap.
std::size_t BucketOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t bucket = BucketOf(size);
    if (!kRecycleFrames || bucket >= kBuckets || !freeFrames.alive) return ::operator new(size);
    if (FreeFrames::Node* node = freeFrames.heads[bucket]) {
        freeFrames.heads[bucket] = node->next;
        return node;
    }
    // Allocates the full class size, not the requested one, because the block may later serve any
    // size in its bucket: a 65-byte frame takes 128 bytes.
    return ::operator new((bucket + 1) * kGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t bucket = BucketOf(size);
    if (!kRecycleFrames || bucket >= kBuckets || !freeFrames.alive) {
        ::operator delete(frame);
        return;
    }
    // The link overwrites the start of the dead frame, so the lists need no memory of their own.
    auto* node = static_cast<FreeFrames::Node*>(frame);
    node->next = freeFrames.heads[bucket];
    freeFrames.heads[bucket] = node;
}

void Routine::promise_type::unhandled_exception() noexcept {
    // Returning normally takes the coroutine to its final suspend point, so the scheduler sees it
    // as done and a parent waiting for it carries on.
    Log::Exception("A timed routine ended with an exception; it has been stopped");
}

detail::WaitAwaiter WaitForSeconds(float seconds) {
    // The deadline is absolute and fixed at the call: 0.5 seconds asked for at time 10 ends in the
    // first frame pass at 10.5 or later.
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
    // Negating the predicate lets the scheduler handle both forms with the one Until kind.
    s.predicate = [p = std::move(predicate)] { return !p(); };
    return {std::move(s)};
}

}  // namespace engine
