#pragma once
// The scene's pool registry (one component, a singleton): pools declared in the editor and pools added
// at run time, found by name. Every pool copy is made through it, which numbers the copies.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "hospital/core/pools/Pool.h"
#include "hospital/core/pools/PoolGeneric.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"

namespace Tarvel {

class PoolManager : public engine::Component {
public:
    engine::Transform* objectsContainer = nullptr;  // default parent of copies returned with a reset
    std::vector<PoolSettings> poolsList;            // pools declared in the editor

    // The registry of the running scene, or null.
    static PoolManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Builds the registry from poolsList and initialises every listed pool; once.
    void Initialise();
    // Creates, registers and initialises a pool; null (with a log line) when the name is taken.
    Pool* AddPool(const PoolSettings& poolSettings);
    template <class T>
    PoolGeneric<T>* AddGenericPool(const PoolSettings& poolSettings) {
        if (!CanRegister(poolSettings.name)) {
            return nullptr;
        }
        auto pool = std::make_unique<PoolGeneric<T>>(poolSettings);
        auto* raw = pool.get();
        Register(std::move(pool));
        return raw;
    }
    Pool* GetPoolByName(std::string_view name) const;
    template <class T>
    PoolGeneric<T>* GetGenericPool(std::string_view name) const {
        Pool* pool = GetPoolByName(name);
        if (!pool) {
            return nullptr;
        }
        auto* generic = dynamic_cast<PoolGeneric<T>*>(pool);
        if (!generic) {
            engine::Log::Error("[PoolManager] Could not convert pool with name " + std::string(name) +
                               " to " + PoolTypeName(typeid(T)));
        }
        return generic;
    }
    bool PoolExists(std::string_view name) const;
    // Instantiates a copy under parent and counts it.
    engine::GameObject* SpawnObject(const engine::Template& templateObject, engine::Transform* parent);
    int SpawnedObjectsAmount() const { return spawnedObjectAmount; }
    engine::Transform* ObjectsContainerTransform() const { return objectsContainer; }
    // Takes back every copy of every registered pool under its container.
    void Unload();
    bool IsInited() const { return isInited; }

    // Copies made without a registry in the scene are numbered by this counter.
    static engine::GameObject* Spawn(const engine::Template& templateObject, engine::Transform* parent,
                                     int& number);

private:
    bool CanRegister(const std::string& name) const;
    void Register(std::unique_ptr<Pool> pool);

    std::vector<std::unique_ptr<Pool>> pools;
    std::unordered_map<std::string, Pool*> poolsDictionary;
    bool isInited = false;
    int spawnedObjectAmount = 0;
};

}  // namespace Tarvel
