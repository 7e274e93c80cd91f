#pragma once
// The record of the city's progress file: one class record `PlayerData` in the binary
// object-graph format. `saved` comes first, as the first versions wrote it alone; the return point
// follows it (position, rotation, city variant, destination). A file holding `saved` alone is
// still read, and then has no point: a flag without a point is no return point.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct PlayerData {
    bool saved = false;
    bool hasPoint = false;  // the file held a whole, finite position
    engine::Vector3 pos{0.0f};
    engine::Vector3 rot{0.0f};
    int city = 0;
    std::string level;

    enum class ReadResult { Read, Missing, Refused };

    bool Encode(std::vector<std::uint8_t>& out, std::string& error) const;
    static bool Decode(std::span<const std::uint8_t> bytes, PlayerData& out, std::string& error);

    // Crash-safe: a temporary file, synced and renamed over the old one.
    bool WriteFile(const std::string& path, std::string& error) const;
    static ReadResult ReadFile(const std::string& path, PlayerData& out, std::string& error);

    static constexpr std::size_t kMaxFileBytes = 64 * 1024;  // the real file is a few hundred bytes
    static constexpr std::size_t kMaxLevelBytes = 256;      // a scene name
};
