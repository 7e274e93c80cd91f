/*
 * Holds the table of scene builders and the build order, and turns load and unload calls into
 * requests passed to World. A load by index becomes a name, the name is checked against the
 * builders, and the resulting operation is shared between World and the caller. Builders and order
 * are set separately, so a name can be in one and not the other. Calls about the active or loaded
 * scenes read World directly.
 */
#include "platform/scene/SceneManager.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace engine {
namespace {
struct Registry {
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::vector<std::string> order;
};
// Built on first use, so scenes can register during static initialisation whatever the order of
// source files.
Registry& Reg() {
    static Registry r;
    return r;
}
}  // namespace

// Registering a name again replaces its builder.
void SceneRegistry::Register(std::string name, SceneBuilder builder) { Reg().builders[std::move(name)] = std::move(builder); }
void SceneRegistry::SetBuildOrder(std::vector<std::string> names) { Reg().order = std::move(names); }
const std::vector<std::string>& SceneRegistry::BuildOrder() { return Reg().order; }
int SceneRegistry::IndexOf(std::string_view name) {
    const auto& o = Reg().order;
    for (std::size_t i = 0; i < o.size(); ++i)
        if (o[i] == name) return static_cast<int>(i);
    return -1;
}
// An index outside the order gives an empty string, which the load by index treats as failure.
std::string SceneRegistry::NameOf(int index) {
    const auto& o = Reg().order;
    return index >= 0 && index < static_cast<int>(o.size()) ? o[static_cast<std::size_t>(index)] : std::string();
}
bool SceneRegistry::Exists(std::string_view name) { return Reg().builders.find(name) != Reg().builders.end(); }
// The pointer leads into the map, so it must not be kept across Clear.
const SceneBuilder* SceneRegistry::Find(std::string_view name) {
    auto it = Reg().builders.find(name);
    return it == Reg().builders.end() ? nullptr : &it->second;
}
void SceneRegistry::Clear() {
    Reg().builders.clear();
    Reg().order.clear();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!SceneRegistry::Exists(name)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build settings");
        // Marked finished at once, so a caller polling the operation does not wait for a load that
        // never starts.
        op->isDone = true;
        op->progress = 1.0f;
        return op;
    }
    op->sceneName = std::string(name);
    op->mode = mode;
    World::Current().RequestLoad(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const std::string name = SceneRegistry::NameOf(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: no such index");
        auto op = std::make_shared<AsyncOperation>();
        op->isDone = true;
        op->progress = 1.0f;
        return op;
    }
    // The name may still lack a builder; the overload by name reports that.
    return LoadSceneAsync(name, mode);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { LoadSceneAsync(name, mode); }
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { LoadSceneAsync(buildIndex, mode); }

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    op->unload = true;
    // The name is not checked against the registry here; the unload flag tells this request from a
    // load.
    World::Current().RequestLoad(op);
    return op;
}

Scene* SceneManager::GetActiveScene() { return World::Current().ActiveScene(); }
bool SceneManager::SetActiveScene(Scene* scene) { return World::Current().SetActive(scene); }
Scene* SceneManager::GetSceneByName(std::string_view name) { return World::Current().FindScene(name); }
int SceneManager::SceneCount() { return static_cast<int>(World::Current().LoadedScenes().size()); }
Scene* SceneManager::GetSceneAt(int index) {
    const auto& s = World::Current().LoadedScenes();
    return index >= 0 && index < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(index)].get() : nullptr;
}
std::string SceneManager::ActiveSceneName() { return GetActiveScene()->Name(); }

Event<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() {
    static Event<Scene*, LoadSceneMode> e;
    return e;
}
Event<Scene*>& SceneManager::SceneUnloaded() {
    static Event<Scene*> e;
    return e;
}
Event<Scene*>& SceneManager::SceneUnloading() {
    static Event<Scene*> e;
    return e;
}

}  // namespace engine
