#pragma once
// A moment as text in UTC, for file names, mail headers and event stamps.
#include <ctime>
#include <string>

namespace engine {

// `moment` formatted by strftime's `format` in UTC (at most 63 characters).
std::string FormatUtc(std::time_t moment, const char* format);

}  // namespace engine
