#pragma once
// Reports on a store file for the command line: its containers as JSON, or why it is invalid.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save/GlobalSave.h"

namespace engine {

class SaveFileReport {
public:
    // Reads and decodes the file; false with a reason.
    static bool Check(const std::string& path, GlobalSave& out, std::string& error, const SaveFormat& format = {});
    // The store as JSON: every container's hash, its name where the game registered one
    // (SaveNames), its text.
    static std::string Dump(const GlobalSave& store);
};

}  // namespace engine
