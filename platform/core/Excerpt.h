#pragma once
// Outside text quoted in a log line or an error message: short, on one line, and unable to forge
// another line (controls, quotes and bytes outside printable ASCII escaped).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` escaped ("\n", "\"", "\\", "\xNN"), cut to at most `max` characters of what it prints
// (an escape counts as all it prints), followed by "..." when something was cut.
std::string Excerpt(std::string_view text, std::size_t max = 60);

}  // namespace engine
