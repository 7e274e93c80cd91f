#pragma once
// Heap allocations made by the whole benchmark process so far. The one replaced global operator
// new that counts them lives in AllocationCounter.cpp, which every benchmark executable compiles;
// every suite reads it through here.
namespace bench {
long AllocationCount();
// While on, every allocation prints its call stack to stderr (times taken meanwhile mean nothing),
// to find what a frame that should allocate nothing takes from the heap.
void TraceAllocations(bool on);
}  // namespace bench
