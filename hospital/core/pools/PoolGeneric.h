#pragma once
// A pool that also keeps the T component of every copy, so requests hand out the component.
// Its component lists stay parallel to the copy lists: a copy without a T holds an empty entry.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "hospital/core/pools/Pool.h"
#include "hospital/core/pools/PooledObjectSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Tarvel {

// Readable name of a type, for log lines.
std::string PoolTypeName(const std::type_info& type);

template <class T>
class PoolGeneric : public Pool {
public:
    // Initialises at once, as the copies' components are needed from the start.
    explicit PoolGeneric(const PoolSettings& settings) : Pool(settings) { Initialize(); }

    T* GetPooledComponent(bool activateObject = true) {
        return GetPooledComponent(PooledObjectSettings(activateObject, false));
    }
    T* GetPooledComponent(const engine::Vector3& position, bool activateObject = true) {
        return GetPooledComponent(PooledObjectSettings(activateObject, false).SetPosition(position));
    }
    T* GetPooledComponent(const PooledObjectSettings& settings) {
        Slot where;
        if (!Request(settings, &where)) {
            return nullptr;
        }
        return ComponentAt(where.poolIndex, where.index);
    }
    // amount components: free copies first in list order, then new copies whatever the growth setting.
    std::vector<T*> GetPooledComponents(int amount, bool activateObject = true) {
        std::vector<T*> out;
        if (amount <= 0) {
            return out;
        }
        if (Type() == PoolType::Multi) {
            for (int i = 0; i < amount; ++i) {
                if (T* c = GetPooledComponent(activateObject)) {
                    out.push_back(c);
                }
            }
            return out;
        }
        if (!Inited()) {
            Initialize();
        }
        if (!Inited()) {
            return out;
        }
        for (std::size_t i = 0; i < PooledObjects().size() && static_cast<int>(out.size()) < amount; ++i) {
            engine::GameObject* copy = LiveCopy(0, static_cast<int>(i));
            if (!copy || copy->ActiveSelf()) {
                continue;
            }
            copy->SetActive(activateObject);
            if (T* c = ComponentAt(0, static_cast<int>(i))) {
                out.push_back(c);
            }
        }
        while (static_cast<int>(out.size()) < amount) {
            const int index = AddCopy(0, " e");
            if (index < 0) {
                break;
            }
            PooledObjects()[static_cast<std::size_t>(index)]->SetActive(activateObject);
            T* c = ComponentAt(0, index);
            if (!c) {
                break;  // copies of this template have no T; more would not help
            }
            out.push_back(c);
        }
        return out;
    }
    // Every component of a single-template pool, in list order.
    void ForEach(const std::function<void(T*)>& callback) {
        if (!Inited()) {
            Initialize();
        }
        for (const auto& c : pooledComponents) {
            if (T* t = c.Get()) {
                callback(t);
            }
        }
    }

    const std::vector<engine::Ref<T>>& PooledComponents() const { return pooledComponents; }
    const std::vector<std::vector<engine::Ref<T>>>& MultiPooledComponents() const {
        return multiPooledComponents;
    }

protected:
    void InitGenericSingleObject(engine::GameObject* copy) override {
        pooledComponents.push_back(Find(copy));
    }
    void InitGenericMultiObject(int poolIndex, engine::GameObject* copy) override {
        if (multiPooledComponents.size() <= static_cast<std::size_t>(poolIndex)) {
            multiPooledComponents.resize(static_cast<std::size_t>(poolIndex) + 1);
        }
        multiPooledComponents[static_cast<std::size_t>(poolIndex)].push_back(Find(copy));
    }
    void OnPoolCleared() override {
        pooledComponents.clear();
        multiPooledComponents.clear();
    }
    // Weights of a generic pool are percentages: a total under 100 leaves draws that fall on
    // template 0 with the weights error.
    int DrawRange() const override { return 100; }
    void OnObjectReplaced(int poolIndex, int objectIndex, engine::GameObject* copy) override {
        auto& list = Type() == PoolType::Single ? pooledComponents
                                                : multiPooledComponents[static_cast<std::size_t>(poolIndex)];
        list[static_cast<std::size_t>(objectIndex)] = Find(copy);
    }

private:
    T* Find(engine::GameObject* copy) const {
        T* c = copy->GetComponent<T>();
        if (!c) {
            engine::Log::Error("There's no attached component of type: " +
                               PoolTypeName(typeid(T)) + " on prefab at pool called: " + Name());
        }
        return c;
    }
    T* ComponentAt(int poolIndex, int index) const {
        const auto& list = Type() == PoolType::Single
                               ? pooledComponents
                               : multiPooledComponents[static_cast<std::size_t>(poolIndex)];
        return list[static_cast<std::size_t>(index)].Get();
    }

    std::vector<engine::Ref<T>> pooledComponents;
    std::vector<std::vector<engine::Ref<T>>> multiPooledComponents;
};

}  // namespace Tarvel
