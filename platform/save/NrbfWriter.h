#pragma once
// Writes an nrbf::Graph as a binary object-graph stream (MS-NRBF) laid out the way .NET's
// writer lays it out: the root first, then objects breadth-first in the order they are first
// referenced, strings inline, later instances of a class as ClassWithId records.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/save/Nrbf.h"

namespace engine::nrbf {

// Appends the stream of `graph` (from graph.root) to `out`; false with a reason for a graph
// that cannot be written (a dangling node index, a member value that contradicts its type) or
// whose stream would break `limits`, the same limits the reader holds a stream to. On failure
// `out` is left as it was.
bool WriteGraph(const Graph& graph, std::vector<std::uint8_t>& out, std::string& error, const ReadLimits& limits = {});

}  // namespace engine::nrbf
