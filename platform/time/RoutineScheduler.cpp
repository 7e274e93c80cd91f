/*
 * Keeps started routines in a table of slots and resumes those whose wait is over. Start and Run
 * both go through Resume, after which AfterResume releases the routine, finishes it, or starts the
 * nested routine it has just awaited. A finishing child resumes its parent at once, so a whole
 * chain can advance within one call. A slot's generation changes when it is released, which is how
 * handles and parent links notice that a slot has been reused. Resumed code may start or stop
 * routines and so move the table, hence slots are carried across such calls by index.
 */
#include "platform/time/RoutineScheduler.h"

#include "platform/time/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

std::uint32_t RoutineScheduler::Allocate() {
    std::uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(entries.size());
        entries.emplace_back();
        // Every entry may be free at once; making room now keeps a later release from allocating.
        freeList.reserve(entries.capacity());
    }
    // The generation is left as Release set it; resetting it here would make old handles to this
    // slot match again.
    Entry& e = entries[index];
    e.alive = true;
    e.running = false;
    e.stopRequested = false;
    e.waiterIndex = 0;
    e.waiterGeneration = 0;
    ++live;
    return index;
}

RoutineHandle RoutineScheduler::Start(const void* owner, Routine routine, std::string name) {
    // From here the table owns the coroutine frame, and Release is what destroys it.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const std::uint32_t index = Allocate();
    Entry& e = entries[index];
    e.handle = h;
    e.owner = owner;
    e.name = std::move(name);
    // Built before Resume, since the routine may finish, be stopped, or move the table during its
    // first run.
    const RoutineHandle handle{index, e.generation};
    Resume(index);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.index == 0 || handle.index >= entries.size()) return false;
    const Entry& e = entries[handle.index];
    return e.alive && !e.stopRequested && e.generation == handle.generation;
}

void RoutineScheduler::Resume(std::uint32_t index) {
    // While this is set, StopIndex only marks the routine, because a coroutine must not be
    // destroyed while it is executing.
    entries[index].running = true;
    Routine::Handle h = entries[index].handle;
    h.resume();  // may start or stop routines: entries can move, so look them up again
    entries[index].running = false;
    AfterResume(index);
}

void RoutineScheduler::AfterResume(std::uint32_t index) {
    Entry& e = entries[index];
    // Tested before done(), so a routine that was stopped during its last run is released without
    // waking its parent.
    if (e.stopRequested) {
        Release(index);
        return;
    }
    if (e.handle.done()) {
        Finish(index);
        return;
    }
    auto& promise = e.handle.promise();
    // A routine that suspends in frame 7 is marked for frame 8, which keeps a NextFrame wait from
    // ending in the pass that began it.
    e.readyFrame = currentFrame + 1;
    e.readyFixed = currentFixed + 1;
    if (promise.pendingChild) {
        promise.pendingChild = false;
        Routine::Handle child = promise.child;
        promise.child = {};
        const std::uint32_t childIndex = Allocate();
        Entry& c = entries[childIndex];  // `e` may be stale from here on
        c.handle = child;
        // The child takes its parent's owner, so StopAll and CountOwnedBy include it. The link is
        // kept on both sides: the child's waiter fields serve Finish, the parent's child fields
        // serve StopIndex.
        c.owner = entries[index].owner;
        c.waiterIndex = index;
        c.waiterGeneration = entries[index].generation;
        auto& parentWait = entries[index].handle.promise().wait;
        parentWait.childIndex = childIndex;
        parentWait.childGeneration = c.generation;
        Resume(childIndex);
    }
}

void RoutineScheduler::Finish(std::uint32_t index) {
    // Copied before Release, whose destructors may start a routine that reuses this slot and
    // clears these fields.
    const std::uint32_t waiter = entries[index].waiterIndex;
    const std::uint32_t waiterGen = entries[index].waiterGeneration;
    Release(index);
    if (waiter != 0 && waiter < entries.size()) {
        Entry& p = entries[waiter];
        // The parent may have been stopped or its slot given to another routine in the meantime;
        // the generation tells the two apart.
        if (p.alive && !p.stopRequested && p.generation == waiterGen && !p.running &&
            p.handle.promise().wait.kind == WaitKind::Child) {
            // With the wait cleared, stopping the parent during its next run does not go looking
            // for the finished child.
            p.handle.promise().wait = WaitState{};
            Resume(waiter);
        }
    }
}

void RoutineScheduler::Release(std::uint32_t index) {
    Entry& e = entries[index];
    if (!e.alive) return;
    // The slot is given back completely before the frame is destroyed, so destructors that start
    // or stop routines find the table consistent.
    Routine::Handle h = e.handle;
    e.handle = {};
    e.alive = false;
    e.stopRequested = false;
    e.owner = nullptr;
    e.name.clear();
    // Skips 0 on wrap-around, since 0 is the generation of an empty handle.
    if (++e.generation == 0) e.generation = 1;
    freeList.push_back(index);
    --live;
    if (h) h.destroy();  // may run destructors of the routine's locals
}

void RoutineScheduler::StopIndex(std::uint32_t index) {
    Entry& e = entries[index];
    if (!e.alive || e.stopRequested) return;
    // A nested routine that this one waits for goes with it.
    const auto& wait = e.handle.promise().wait;
    // Copied now because the wait lives in the coroutine frame, which Release destroys below.
    const std::uint32_t child = wait.kind == WaitKind::Child ? wait.childIndex : 0;
    const std::uint32_t childGen = wait.childGeneration;
    if (e.running) {
        e.stopRequested = true;  // destroyed once it suspends
    } else {
        Release(index);
    }
    // The child is released directly rather than through Finish, so it does not try to resume its
    // parent. The recursion carries on down a chain of nested routines.
    if (child != 0 && child < entries.size() && entries[child].alive && entries[child].generation == childGen)
        StopIndex(child);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (IsRunning(handle)) StopIndex(handle.index);
}

void RoutineScheduler::StopByName(const void* owner, std::string_view name) {
    // The size is read again on each turn because destructors run by StopIndex may add entries.
    // Nested routines have no name of their own and are stopped through their parent.
    for (std::uint32_t i = 1; i < entries.size(); ++i)
        if (entries[i].alive && entries[i].owner == owner && entries[i].name == name) StopIndex(i);
}

void RoutineScheduler::StopAll(const void* owner) {
    for (std::uint32_t i = 1; i < entries.size(); ++i)
        if (entries[i].alive && entries[i].owner == owner) StopIndex(i);
}

void RoutineScheduler::StopEverything() {
    for (std::uint32_t i = 1; i < entries.size(); ++i)
        if (entries[i].alive) StopIndex(i);
}

std::size_t RoutineScheduler::CountOwnedBy(const void* owner) const {
    std::size_t n = 0;
    for (std::uint32_t i = 1; i < entries.size(); ++i)
        n += entries[i].alive && !entries[i].stopRequested && entries[i].owner == owner;
    return n;
}

void RoutineScheduler::Run(Phase phase, std::int64_t frame, std::int64_t fixedStep) {
    currentFrame = frame;
    currentFixed = fixedStep;
    // Routines started during this pass sit in new or reused slots with a later ready mark.
    for (std::uint32_t i = 1; i < entries.size(); ++i) {
        Entry& e = entries[i];
        if (!e.alive || e.running || e.stopRequested) continue;
        // Refers into the coroutine frame, not the table, so it stays in place if the predicate
        // starts routines and the table grows.
        const WaitState& w = e.handle.promise().wait;
        bool ready = false;
        switch (phase) {
            case Phase::Frame:
                if (e.readyFrame > frame) break;
                switch (w.kind) {
                    case WaitKind::NextFrame:
                    case WaitKind::None: ready = true; break;
                    case WaitKind::Seconds: ready = Time::time >= w.until; break;
                    case WaitKind::RealSeconds: ready = Time::unscaledTime >= w.until; break;
                    // An empty predicate counts as fulfilled.
                    case WaitKind::Until: ready = !w.predicate || w.predicate(); break;
                    // Child waits stay here untouched, as Finish resumes them; the fixed-step and
                    // end-of-frame kinds have their own phases.
                    default: break;
                }
                break;
            case Phase::FixedStep:
                ready = w.kind == WaitKind::FixedStep && e.readyFixed <= fixedStep;
                break;
            case Phase::EndOfFrame:
                // A wait begun in frame 7 carries the mark 8, and the extra 1 lets it end after
                // that same frame is drawn.
                ready = w.kind == WaitKind::EndOfFrame && e.readyFrame <= frame + 1;
                break;
        }
        if (!ready) continue;
        // Still alive after the predicate ran?
        if (!entries[i].alive || entries[i].stopRequested) continue;
        Resume(i);
    }
}

}  // namespace engine
