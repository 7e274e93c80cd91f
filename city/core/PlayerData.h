#pragma once
// The record of the city's progress file: one class record `PlayerData` with the single boolean
// member `saved`, in the binary object-graph format. The reader accepts that one shape only.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct PlayerData {
    bool saved = false;

    enum class ReadResult { Read, Missing, Refused };

    bool Encode(std::vector<std::uint8_t>& out, std::string& error) const;
    static bool Decode(std::span<const std::uint8_t> bytes, PlayerData& out, std::string& error);

    // Crash-safe: a temporary file, synced and renamed over the old one.
    bool WriteFile(const std::string& path, std::string& error) const;
    static ReadResult ReadFile(const std::string& path, PlayerData& out, std::string& error);

    static constexpr std::size_t kMaxFileBytes = 64 * 1024;  // the real file is a few hundred bytes
};
