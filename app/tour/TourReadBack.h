#pragma once
// The saves of a run as the game holds them and as their files give them back: the preferences
// (read from the store file on a connection of its own), the city's progress file (decoded by its
// own reader) and the hospital's store (decoded from "save"). The tour compares the two after
// every stop, and keeps what was held in a checkpoint file that a restarted tour compares with.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace app::TourReadBack {

// {"prefs": {key: "i:5" ...}, "playerInfo": {...} or null, "save": {hash: json} or null}. The
// hospital's store is left null while it is not loaded or holds changes not yet written.
nlohmann::json Held();
// The same read from the files; `error` names a file that could not be read.
nlohmann::json Files(std::string& error);
// Every difference of `got` from `want`, in a line; empty when `got` holds all of `want` (a null
// part of `want` is not compared).
std::string Differences(const nlohmann::json& want, const nlohmann::json& got);

// The checkpoint in the data folder: the stop that wrote it and what was held then.
std::string CheckpointPath();
bool WriteCheckpoint(const std::string& stop, const nlohmann::json& held, std::string& error);
bool ReadCheckpoint(std::string& stop, nlohmann::json& held, std::string& error);

}  // namespace app::TourReadBack
