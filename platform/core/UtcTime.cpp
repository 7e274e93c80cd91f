/*
 * Formats a moment through UTC calendar fields on the stack; a result over 63 characters comes
 * back empty.
 */
#include "platform/core/UtcTime.h"

namespace engine {

std::string FormatUtc(std::time_t moment, const char* format) {
    std::tm utc{};
    gmtime_r(&moment, &utc);
    char buffer[64];
    const std::size_t n = std::strftime(buffer, sizeof buffer, format, &utc);
    return std::string(buffer, n);
}

}  // namespace engine
