#pragma once
// Heap allocations made by the whole benchmark process so far. The one replaced global
// operator new that counts them lives in LoopBench.cpp; every suite reads it through here.
namespace bench {
long AllocationCount();
}  // namespace bench
