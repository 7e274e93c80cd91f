#pragma once
// Reads a binary object-graph stream (MS-NRBF) from outside input into an nrbf::Graph.
// Every length and count is checked against the bytes that remain, nesting and totals are
// bounded, and only the class names the caller expects are accepted: nothing is created by name.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/save/Nrbf.h"

namespace engine::nrbf {

struct ReadOptions {
    ReadLimits limits;
    // Class names (System classes included) that may appear; empty accepts any name, for tools.
    std::vector<std::string> allowedClasses;
};

// Fills `out` and returns true, or returns false with a reason (and the byte offset) in `error`.
bool ReadGraph(std::span<const std::uint8_t> bytes, Graph& out, std::string& error, const ReadOptions& options = {});

}  // namespace engine::nrbf
