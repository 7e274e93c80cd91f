#pragma once
// Loads scenes by name or build index, whole or additively, at once or asynchronously.
// Scenes are C++ builders registered under their names, with the build order kept in one list.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Progress of an asynchronous load. Progress stops at 0.9 while activation is held back.
class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    Event<> completed;

private:
    friend class World;
    friend class SceneManager;
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    int framesWaited = 0;
    int requestedFrom = 0;  // an additive load: the handle of the scene active when it was asked for
};

using SceneBuilder = std::function<void(Scene& scene)>;

class SceneRegistry {
public:
    static void Register(std::string name, SceneBuilder builder);
    // The build order: a scene's index is its place in this list.
    static void SetBuildOrder(std::vector<std::string> names);
    static const std::vector<std::string>& BuildOrder();
    static int IndexOf(std::string_view name);  // -1 if not in the build order
    static std::string NameOf(int index);       // empty if out of range
    static bool Exists(std::string_view name);
    static const SceneBuilder* Find(std::string_view name);
    static void Clear();
};

class SceneManager {
public:
    // Takes effect at the start of the next frame.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    static std::string ActiveSceneName();

    static Event<Scene*, LoadSceneMode>& SceneLoaded();
    static Event<Scene*>& SceneUnloaded();
    // Raised just before a scene's objects are destroyed, while they can still be read.
    static Event<Scene*>& SceneUnloading();
};

}  // namespace engine
