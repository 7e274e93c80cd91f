/*
 * Builds two JSON pictures of the same saves, one from the running game and one from the files,
 * and compares them key by key. Held and Files shape their parts with the same helpers, so a
 * difference comes from the data and not from the form. A null part in the wanted picture means
 * there is nothing to compare. The checkpoint functions carry the held picture over a restart, as
 * a small JSON file.
 */
#include "app/tour/TourReadBack.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "city/core/PlayerData.h"
#include "city/core/SaveSystem.h"
#include "platform/app/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/save/GlobalSave.h"
#include "platform/save/SaveController.h"

namespace app::TourReadBack {
namespace {

using Json = nlohmann::json;

Json Point(bool saved, engine::Vector3 pos, engine::Vector3 rot, int city, const std::string& level) {
    return {{"saved", saved}, {"pos", {pos.x, pos.y, pos.z}}, {"rot", {rot.x, rot.y, rot.z}}, {"city", city}, {"level", level}};
}

Json Containers(const std::vector<std::shared_ptr<engine::SavedDataContainer>>& list) {
    Json out = Json::object();
    // A container without data is kept as null under its hash, so losing the whole container still
    // shows as a missing key.
    for (const auto& c : list)
        if (c) out[std::to_string(c->hash)] = c->json ? Json(*c->json) : Json();
    return out;
}

Json Prefs(const engine::PlayerPrefs::Entries& entries) {
    Json out = Json::object();
    for (const auto& [key, value] : entries) out[key] = value;
    return out;
}

}  // namespace

Json Held() {
    Json held;
    held["prefs"] = Prefs(engine::PlayerPrefs::Snapshot());
    const SaveSystem* save = SaveSystem::instance.Get();
    // Null when no progress has been saved yet, which makes Differences pass over the part.
    held["playerInfo"] = save && save->saved ? Point(true, save->pos, save->rot, save->city, save->level) : Json();
    // With changes still unwritten the file rightly lags behind the game, so comparing the two
    // then would report a false difference.
    held["save"] = engine::SaveController::IsSaveLoaded() && !engine::SaveController::HasUnsavedChanges()
                       ? Containers(engine::SaveController::Store().saveObjects)
                       : Json();
    return held;
}

Json Files(std::string& error) {
    Json files;
    engine::PlayerPrefs::Entries prefs;
    std::string why;
    // A failed read adds to `error` and leaves the key out of the result; Differences then also
    // calls the part missing if the game held one.
    if (engine::PlayerPrefs::ReadFile(engine::PlayerPrefs::Path(), prefs, why)) {
        files["prefs"] = Prefs(prefs);
    } else {
        error += (error.empty() ? "" : "; ") + why;
    }
    PlayerData data;
    switch (PlayerData::ReadFile(SaveSystem::FilePath(), data, why)) {
        case PlayerData::ReadResult::Read:
            files["playerInfo"] = data.saved && data.hasPoint ? Point(true, data.pos, data.rot, data.city, data.level) : Json();
            break;
        // A missing file is no error in itself. It shows as a difference only when the game holds
        // a saved point.
        case PlayerData::ReadResult::Missing: break;
        case PlayerData::ReadResult::Refused: error += (error.empty() ? "" : "; ") + SaveSystem::FilePath() + ": " + why; break;
    }
    const std::string path = engine::SaveController::FilePath();
    if (!path.empty() && std::filesystem::exists(path)) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        engine::GlobalSave store;
        if (engine::GlobalSave::Decode(bytes, store, why)) {
            files["save"] = Containers(store.saveObjects);
        } else {
            error += (error.empty() ? "" : "; ") + path + ": " + why;
        }
    }
    return files;
}

// The comparison runs one way: keys that only `got` has are ignored. With "i:5" wanted for a
// preference `a` and "i:6" found, the line is: prefs a reads back "i:6", held "i:5".
std::string Differences(const Json& want, const Json& got) {
    std::string out;
    auto note = [&out](const std::string& what) { out += (out.empty() ? "" : "; ") + what; };
    for (const char* part : {"prefs", "playerInfo", "save"}) {
        if (!want.contains(part) || want[part].is_null()) continue;
        const Json& w = want[part];
        const Json g = got.contains(part) ? got[part] : Json();
        if (!w.is_object() || !g.is_object()) {
            note(std::string(part) + " is " + (g.is_null() ? std::string("missing") : g.dump()));
            continue;
        }
        for (const auto& [key, value] : w.items()) {
            if (!g.contains(key)) {
                note(std::string(part) + " " + key + " is missing (held " + value.dump() + ")");
            } else if (g[key] != value) {
                note(std::string(part) + " " + key + " reads back " + g[key].dump() + ", held " + value.dump());
            }
        }
    }
    return out;
}

std::string CheckpointPath() { return engine::Application::persistentDataPath() + "/tour-checkpoint.json"; }

bool WriteCheckpoint(const std::string& stop, const Json& held, std::string& error) {
    // The text goes to a temporary file that is then renamed over the checkpoint, so a write that
    // fails halfway leaves the earlier checkpoint in place. The inner block closes the stream
    // before the rename.
    const std::string path = CheckpointPath(), tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << Json{{"stop", stop}, {"held", held}}.dump() << '\n';
        if (!out.flush()) {
            error = "cannot write " + tmp;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) error = "cannot rename " + tmp + ": " + ec.message();
    return !ec;
}

bool ReadCheckpoint(std::string& stop, Json& held, std::string& error) {
    std::ifstream in(CheckpointPath());
    if (!in) {
        error = "there is no " + CheckpointPath() + ": the stops before were not played in this data folder";
        return false;
    }
    // Parsing without exceptions turns broken text into a discarded value, which the is_object
    // test below rejects together with JSON of the wrong shape.
    const Json j = Json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("stop") || !j["stop"].is_string() || !j.contains("held")) {
        error = CheckpointPath() + " is not a tour checkpoint";
        return false;
    }
    stop = j["stop"].get<std::string>();
    held = j["held"];
    return true;
}

}  // namespace app::TourReadBack
