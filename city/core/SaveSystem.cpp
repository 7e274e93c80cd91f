#include "city/core/SaveSystem.h"

#include "city/core/PlayerData.h"
#include "platform/app/Application.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/save/SaveWriter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <cstdio>

namespace {

// The engine's text form of a vector: two decimals, in brackets.
std::string VectorText(engine::Vector3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buf;
}

}  // namespace

void SaveSystem::setPos(engine::Vector3 p) {
    engine::Vector3 out = p;  // y is always kept
    // The destinations are told apart by name first; the perfume shop shares the city rule.
    if (level == "Depi Pub") {
        out.z = p.z + 5.0f;
    } else if (level == "Depi Gymn" || level == "DepiClub2") {
        out.x = p.x - 3.0f;
        out.z = p.z - 6.0f;
    } else if (level == "Depi Parfume Shop" || city == 1 || city == 2) {
        out.z = p.z - 3.0f;
    } else {
        out.x = p.x - 5.0f;
    }
    pos = out;
    saved = true;
}

void SaveSystem::Update() {
    if (scenesToUnload.empty()) {
        return;
    }
    // An unknown name is passed on unchanged; the unloader logs it. The list is cleared regardless.
    for (const std::string& name : scenesToUnload) {
        engine::SceneManager::UnloadSceneAsync(name);
    }
    scenesToUnload.clear();
}

std::string SaveSystem::FilePath() {
    return engine::Application::persistentDataPath() + "/playerInfo.dat";
}

bool SaveSystem::Save() {
    engine::Log::Info("SAVE");
    PlayerData data;
    data.saved = saved;
    data.hasPoint = saved;
    data.pos = pos;
    data.rot = rot;
    data.city = city;
    data.level = level;
    std::string error;
    if (!data.WriteFile(FilePath(), error)) {
        engine::Log::Error("[Save System]: " + FilePath() + " could not be written: " + error);
        return false;
    }
    engine::Trace::Event("returnPointSaved", {{"saved", saved}, {"level", level}, {"city", city},
                                               {"x", pos.x}, {"y", pos.y}, {"z", pos.z}});
    return true;
}

bool SaveSystem::Load() {
    bool ok = true;
    PlayerData data;
    std::string error;
    switch (PlayerData::ReadFile(FilePath(), data, error)) {
        case PlayerData::ReadResult::Missing:
            break;
        case PlayerData::ReadResult::Read:
            // A flag without a point is no return point: the player starts at the city's spawn
            // rather than at the city's origin.
            saved = data.saved && data.hasPoint;
            if (saved) {
                pos = data.pos;
                rot = data.rot;
                city = data.city;
                level = data.level;
            }
            break;
        case PlayerData::ReadResult::Refused: {
            // Set aside, as the hospital's save is, so the next write cannot destroy what it holds.
            const std::string kept = engine::SaveWriter::KeepAside(FilePath());
            engine::Log::Error("[Save System]: " + FilePath() + " could not be read (" + error + ")" +
                               (kept.empty() ? std::string("; it could not be moved aside")
                                             : "; it is kept as " + kept) +
                               ", and the city starts from its spawn");
            ok = false;
            break;
        }
    }
    engine::Log::Info("LOAD : " + VectorText(pos));
    return ok;
}
