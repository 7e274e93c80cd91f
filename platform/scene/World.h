#pragma once
// Everything one run of the game holds: its objects grouped into scenes, the frame lists,
// routines, delayed calls, deferred destruction and the engine systems. One world is current
// at a time; tests make a fresh one each.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/System.h"
#include "platform/time/RoutineScheduler.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent() { return current; }

    // One frame of the documented order, with the given unscaled frame time.
    void Frame(float unscaledDeltaTime);
    void SetApplicationPause(bool paused);
    void SetApplicationFocus(bool focused);
    void Quit();  // raises OnApplicationQuit; the caller ends the loop

    RoutineScheduler& Routines() { return routines; }

    // Engine systems, created on first use and owned by the world.
    template <class T>
    T& Get() {
        auto it = services.find(std::type_index(typeid(T)));
        if (it != services.end()) return *static_cast<T*>(it->second.get());
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        services.emplace(std::type_index(typeid(T)), std::move(owned));
        AddSystem(raw);
        return *raw;
    }
    template <class T>
    T* Find() {
        auto it = services.find(std::type_index(typeid(T)));
        return it == services.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // Systems owned elsewhere (the backend) may join the loop too.
    void AddSystem(System* system);
    void RemoveSystem(System* system);

    // Objects created between these run their Awake and OnEnable only at the end.
    void BeginConstruction() { ++constructionDepth; }
    void EndConstruction();

    std::size_t ObjectCount() const { return objects.size(); }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    std::size_t ScheduledComponentCount() const;
    bool Paused() const { return paused; }

    // Scene services behind SceneManager.
    Scene* ActiveScene();
    Scene* BuildingScene() { return buildingScene; }
    Scene* DontDestroyScene() { return &dontDestroy; }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes; }
    void RequestLoad(std::shared_ptr<AsyncOperation> op);
    bool SetActive(Scene* scene);
    Scene* FindScene(std::string_view name);

    // Used by GameObject and Component.
    GameObject* NewObject(std::string name, Transform* parent);
    void AttachComponent(GameObject* go, Component* c);
    void ComponentEnabledChanged(Component* c);
    void QueueDestroy(GameObject* go, float delay);
    void QueueDestroy(Component* c, float delay);
    void ActivityChanged(GameObject* go, bool nowActive);
    void AddInvoke(Component* c, std::string_view method, float delay, float rate, bool repeating);
    void CancelInvokes(const Component* c, std::string_view method, bool all);
    bool HasInvoke(const Component* c, std::string_view method, bool any) const;
    void ForgetComponent(Component* c);

private:
    void Activate(Component* c);
    void Deactivate(Component* c);
    void Schedule(Component* c);
    void Unschedule(Component* c);
    void RunStartPass();
    void RunFixedStep();
    void RunInvokes();
    void FlushDestroyed();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Release(GameObject* go);
    void ProcessSceneRequests();
    bool Activate(AsyncOperation& op);
    void UnloadScene(Scene* scene);
    void Compact();
    template <class Hook>
    void ForEachScheduled(std::uint8_t bit, Hook hook);

    static inline World* current = nullptr;
    World* previous = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> scheduled;      // active, enabled and started
    std::vector<Component*> pendingStart;   // active and enabled, Start not yet run
    std::vector<Ref<Component>> pendingAwake;
    bool scheduledDirty = false;
    int constructionDepth = 0;

    struct InvokeEntry {
        Ref<Component> target;
        std::string method;
        float time;
        float rate;
        bool repeating;
        bool cancelled;
    };
    std::vector<InvokeEntry> invokes;

    struct DelayedDestroy {
        ObjectId id;
        bool isObject;
        float time;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;

    RoutineScheduler routines;
    std::unordered_map<std::type_index, std::unique_ptr<System>> services;
    std::vector<System*> systems;

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene dontDestroy;
    Scene* activeScene = nullptr;
    Scene* buildingScene = nullptr;
    int nextSceneHandle = 1;
    std::vector<std::shared_ptr<AsyncOperation>> loadQueue;

    float fixedAccumulator = 0.0f;
    bool paused = false;
};

// All live components of a type, in no particular but repeatable order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (const auto& go : World::Current().Objects()) {
        if (go->IsDestroyPending() || (!includeInactive && !go->ActiveInHierarchy())) continue;
        for (const auto& c : go->Components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& go : World::Current().Objects()) {
        if (go->IsDestroyPending() || (!includeInactive && !go->ActiveInHierarchy())) continue;
        for (const auto& c : go->Components())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

}  // namespace engine
