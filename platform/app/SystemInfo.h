#pragma once
// Facts about the machine that the error report and the device tiers ask for.
#include <string>

namespace engine {

class SystemInfo {
public:
    // Maker and model from the firmware tables ("LENOVO 20XW0055GE"), else the architecture.
    static std::string deviceModel();
    // The distribution's name with the kernel ("Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-13-amd64
    // x86_64)").
    static std::string operatingSystem();
    // Physical memory in megabytes. SORVIK_SYSTEM_MEMORY_MB in the environment, or a positive
    // systemMemorySizeOverride, stands in for it so scripted runs can try every device tier.
    static int systemMemorySize();
    static inline int systemMemorySizeOverride = 0;
};

}  // namespace engine
