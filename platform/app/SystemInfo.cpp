/*
 * Answers questions about the machine from small system files and kernel calls, stepping down to a
 * plainer source when a better one is missing or holds nothing useful. The helpers report a
 * missing file or entry as an empty string, which callers take as the cue to move on. The text
 * queries end in a fixed string and the memory query in 0, so callers get a value even when every
 * source fails. Results are not cached.
 */
#include "platform/app/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>

#include "platform/core/Log.h"

namespace engine {
namespace {

// First line of a small system file, without trailing blanks or NULs; empty when unreadable.
std::string ReadLine(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) {
        return {};
    }
    // Device-tree strings end in a NUL without a newline, so getline keeps it; left in, it would
    // become part of the reported text.
    while (!line.empty() &&
           (line.back() == '\0' || line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) {
        line.pop_back();
    }
    return line;
}

// Firmware tables carry placeholders when the maker left them empty.
bool Meaningful(const std::string& s) {
    return !s.empty() && s != "To be filled by O.E.M." && s != "System Product Name" &&
           s != "Default string" && s != "System manufacturer";
}

std::string OsReleaseName() {
    // The first file with a non-empty PRETTY_NAME wins; the second is read when the first is
    // missing or has none.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("PRETTY_NAME=", 0) != 0) {
                continue;
            }
            std::string v = line.substr(12);
            // The size test keeps a lone quote from counting as both the opening and the closing
            // mark.
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
                v = v.substr(1, v.size() - 2);
            }
            if (!v.empty()) {
                return v;
            }
        }
    }
    return {};
}

}  // namespace

std::string SystemInfo::deviceModel() {
    std::string vendor = ReadLine("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string product = ReadLine("/sys/devices/virtual/dmi/id/product_name");
    // The vendor alone names no model, so it only ever prefixes a usable product name.
    if (Meaningful(product)) {
        return Meaningful(vendor) ? vendor + " " + product : product;
    }
    if (std::string board = ReadLine("/proc/device-tree/model"); !board.empty()) {
        return board;
    }
    utsname u{};
    if (uname(&u) == 0) {
        return std::string("PC (") + u.machine + ")";
    }
    return "PC";
}

std::string SystemInfo::operatingSystem() {
    utsname u{};
    const bool haveKernel = uname(&u) == 0;
    const std::string kernel =
        haveKernel ? std::string(u.sysname) + " " + u.release + " " + u.machine : "Linux";
    const std::string name = OsReleaseName();
    return name.empty() ? kernel : name + " (" + kernel + ")";
}

int SystemInfo::systemMemorySize() {
    if (systemMemorySizeOverride > 0) {
        return systemMemorySizeOverride;
    }
    if (const char* env = std::getenv("SORVIK_SYSTEM_MEMORY_MB"); env && *env) {
        int mb = 0;
        const char* end = env + std::char_traits<char>::length(env);
        // The whole text must be a number that fits an int: 4096 is taken, while 4096MB, 0 and -1
        // are warned about and the real size is used.
        if (auto r = std::from_chars(env, end, mb); r.ec == std::errc() && r.ptr == end && mb > 0) {
            return mb;
        }
        Log::Warning(
            "[SystemInfo] Ignoring SORVIK_SYSTEM_MEMORY_MB: not a positive whole number of megabytes");
    }
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || size <= 0) {
        return 0;
    }
    // Multiplying in long long keeps the byte count from overflowing a 32-bit long: 2000000 pages
    // of 4096 bytes give 7812, the half megabyte dropped.
    return static_cast<int>(static_cast<long long>(pages) * size / (1024LL * 1024));
}

}  // namespace engine
