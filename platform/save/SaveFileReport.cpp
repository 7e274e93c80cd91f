/*
 * Reads a store file into a GlobalSave and renders a GlobalSave as readable JSON. Check refuses a
 * file by its size before loading it, then leaves the judgement of the bytes to
 * GlobalSave::Decode. Dump works on a decoded store and asks SaveNames for the name behind each
 * hash, so names show up just for what was registered beforehand.
 */
#include "platform/save/SaveFileReport.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/save/SaveNames.h"

namespace engine {

bool SaveFileReport::Check(const std::string& path, GlobalSave& out, std::string& error, const SaveFormat& format) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // On failure file_size returns the largest value of its type, so the error is tested before
    // the size is used.
    if (ec) {
        error = path + ": " + ec.message();
        return false;
    }
    // These are the default limits; SaveController reads and writes with the ones in its settings.
    const nrbf::ReadLimits limits;
    if (size > limits.maxBytes) {
        error = path + ": larger than " + std::to_string(limits.maxBytes) + " bytes";
        return false;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = path + ": cannot read";
        return false;
    }
    return GlobalSave::Decode(bytes, out, error, format, limits);
}

std::string SaveFileReport::Dump(const GlobalSave& store) {
    using Json = nlohmann::ordered_json;
    Json root = Json::object();
    root["buildId"] = store.buildId ? Json(*store.buildId) : Json(nullptr);
    root["levelId"] = store.levelId;
    root["gameTime"] = store.gameTime;
    root["lastFlushTime"] = store.lastFlushTime;
    root["lastExitTime"] = {{"ticks", store.lastExitTime.ticks},
                            {"kind", store.lastExitTime.kind == nrbf::DateTimeKind::Utc     ? "utc"
                                     : store.lastExitTime.kind == nrbf::DateTimeKind::Local ? "local"
                                                                                            : "unspecified"}};
    Json containers = Json::array();
    for (const auto& c : store.saveObjects) {
        // A null slot is printed as null, so positions in the output match those in saveObjects.
        if (!c) {
            containers.push_back(nullptr);
            continue;
        }
        Json e = Json::object();
        e["hash"] = c->hash;
        const std::string_view name = SaveNames::Find(c->hash);
        e["name"] = name.empty() ? Json(nullptr) : Json(std::string(name));
        e["restored"] = c->Restored;
        // The text goes in as one JSON string and is not parsed, so a damaged save object can
        // still be dumped.
        e["json"] = c->json ? Json(*c->json) : Json(nullptr);
        containers.push_back(std::move(e));
    }
    root["containers"] = std::move(containers);
    // With `replace`, bytes that are not valid UTF-8 come out as U+FFFD; the library's default
    // handler would throw.
    return root.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
