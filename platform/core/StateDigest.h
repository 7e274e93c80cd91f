#pragma once
// A digest of simulation state for determinism checks (the physics and navigation worlds' state
// hashes): each float is mixed in by its bits, byte by byte, so two runs agree only when every
// value does.
#include <cstdint>
#include <cstring>

namespace engine {

class StateDigest {
public:
    void Add(float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        for (int i = 0; i < 4; ++i) {
            h ^= (u >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    }
    std::uint64_t Value() const { return h; }

private:
    // FNV-1a's prime, from this start: the hashes that runs are compared by were made so.
    std::uint64_t h = 1469598103934665603ull;
};

}  // namespace engine
