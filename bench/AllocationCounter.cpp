#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <execinfo.h>

namespace {
std::atomic<long> gAllocations{0};
std::atomic<bool> gTrace{false};
thread_local bool gInTrace = false;
}  // namespace

long bench::AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

void bench::TraceAllocations(bool on) {
    if (on) {
        void* warm[1];
        ::backtrace(warm, 1);  // loads the unwinder before tracing, so that loading it is not traced
    }
    gTrace.store(on, std::memory_order_relaxed);
}

// Counts every heap allocation of the process, to show what a steady frame allocates.
void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gTrace.load(std::memory_order_relaxed) && !gInTrace) {
        gInTrace = true;
        void* frames[24];
        const int depth = ::backtrace(frames, 24);
        std::fprintf(stderr, "-- allocation of %zu bytes\n", n);
        ::backtrace_symbols_fd(frames, depth, 2);
        gInTrace = false;
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
