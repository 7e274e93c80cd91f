#pragma once
// The save store's record: every container, with the play-time bookkeeping, and its encoding
// as the binary object-graph file that .NET's reader reads and writes.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/save/Nrbf.h"
#include "platform/save/NrbfReader.h"
#include "platform/save/SavedDataContainer.h"

namespace engine {

// How the store's classes are named on the wire.
struct SaveFormat {
    std::string libraryName{nrbf::kDefaultLibraryName};
    std::string globalSaveClass = "Tarvel.GlobalSave";
    std::string containerClass = "Tarvel.SavedDataContainer";
};

class GlobalSave {
public:
    std::optional<std::string> buildId;
    std::int32_t levelId = 0;
    std::vector<std::shared_ptr<SavedDataContainer>> saveObjects;      // the stored containers
    std::vector<std::shared_ptr<SavedDataContainer>> saveObjectsList;  // the working list
    float gameTime = 0.0f;
    nrbf::DateTime lastExitTime;
    float lastFlushTime = 0.0f;
    float Time = 0.0f;  // the store time; not stored

    // Reads a store file. Containers shared by the array and the list stay shared; null slots
    // stay null.
    static bool Decode(std::span<const std::uint8_t> bytes, GlobalSave& out, std::string& error,
                       const SaveFormat& format = {}, const nrbf::ReadLimits& limits = {});
    // Writes `saveObjects` and `saveObjectsList` the way .NET's writer would; false with a reason
    // for a store beyond `limits`, which Decode would refuse.
    bool Encode(std::vector<std::uint8_t>& out, std::string& error, const SaveFormat& format = {},
                const nrbf::ReadLimits& limits = {}) const;

    std::shared_ptr<SavedDataContainer> Find(std::int32_t hash) const;
};

}  // namespace engine
