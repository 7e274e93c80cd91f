/*
 * Forwards log messages and scene changes into the engine's trace while a trace is open. Open
 * starts the trace first and then subscribes three listeners, keeping a token for each. Close
 * removes those listeners before it shuts the trace, so none of them is left feeding a closed one.
 * The destructor goes through Close too, so the listeners do not outlast the session.
 */
#include "app/TraceSession.h"

#include "platform/app/AppSettings.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/core/Redact.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace app {
namespace {

const char* LevelName(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
            return "error";
        case engine::LogType::Assert:
            return "assert";
        case engine::LogType::Warning:
            return "warning";
        case engine::LogType::Exception:
            return "exception";
        case engine::LogType::Log:
            return "info";
    }
    return "info";
}

}  // namespace

TraceSession::~TraceSession() {
    Close();
}

bool TraceSession::Open(const std::string& path) {
    // Drops the listeners of an earlier Open first; otherwise they would stay subscribed with
    // their tokens lost.
    Close();
    if (!engine::Trace::Open(path)) {
        return false;
    }
    logToken = engine::Log::MessageReceived().Add(
        [](const std::string& text, const std::string&, engine::LogType type) {
            // Plain log lines stop here, so the trace's "log" events hold warnings and worse.
            if (type == engine::LogType::Log) {
                return;
            }
            // The mail password must not reach the trace even if some message carries it.
            const std::string message = engine::Redacted(text, engine::AppSettings::Current().smtpPassword);
            engine::Trace::Event("log", {{"level", LevelName(type)}, {"message", message}});
        },
        this);
    loadedToken = engine::SceneManager::SceneLoaded().Add(
        [](engine::Scene* scene, engine::LoadSceneMode mode) {
            if (!scene) {
                return;
            }
            engine::Trace::Event("sceneLoaded",
                                 {{"scene", scene->Name()},
                                  {"buildIndex", scene->BuildIndex()},
                                  {"mode", mode == engine::LoadSceneMode::Additive ? "additive" : "single"}});
        },
        this);
    unloadedToken = engine::SceneManager::SceneUnloaded().Add(
        [](engine::Scene* scene) {
            if (scene) {
                engine::Trace::Event("sceneUnloaded", {{"scene", scene->Name()}});
            }
        },
        this);
    return true;
}

void TraceSession::Close() {
    // Zero means no listener is held, so a Close without a successful Open, or a second Close, has
    // nothing to remove.
    if (logToken) {
        engine::Log::MessageReceived().Remove(logToken);
    }
    if (loadedToken) {
        engine::SceneManager::SceneLoaded().Remove(loadedToken);
    }
    if (unloadedToken) {
        engine::SceneManager::SceneUnloaded().Remove(unloadedToken);
    }
    logToken = loadedToken = unloadedToken = 0;
    engine::Trace::Close();
}

}  // namespace app
