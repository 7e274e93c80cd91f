#pragma once
// A small pool of components made at run time: maxCount copies up front, one more whenever all are in
// use (no upper bound). A component is free while its object is inactive.
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace Tarvel {

template <class T>
class RuntimeGenericPool {
public:
    RuntimeGenericPool(engine::Template templateObject, int maxCount, engine::Transform* parent)
        : templateObject(std::move(templateObject)), parent(parent ? parent->gameObject() : nullptr) {
        for (int i = 0; i < maxCount; ++i) {
            if (T* c = Make()) {
                c->gameObject()->SetActive(false);
            }
        }
    }

    // The first component whose object is inactive, activated; else a new active copy's.
    T* GetComponent() {
        for (std::size_t i = 0; i < pooledComponents.size(); ++i) {
            T* c = pooledComponents[i].Get();
            if (!c || c->gameObject()->IsDestroyPending()) {
                continue;  // destroyed from outside: skipped
            }
            if (c->gameObject()->ActiveSelf()) {
                continue;
            }
            c->gameObject()->SetActive(true);
            return c;
        }
        return Make();
    }

    const std::vector<engine::Ref<T>>& PooledComponents() const { return pooledComponents; }

private:
    T* Make() {
        if (brokenTemplate) {
            return nullptr;
        }
        engine::GameObject* parentObject = parent.Get();
        engine::GameObject* copy =
            engine::Instantiate(templateObject, parentObject ? parentObject->transform() : nullptr);
        T* c = copy ? copy->GetComponent<T>() : nullptr;
        if (!c) {
            // Reported once: every later copy would fail the same way.
            if (copy) {
                engine::Log::Error("[Pool Manager] Template " + templateObject.name +
                                   " has no component for its runtime pool");
                engine::Destroy(copy);
            }
            brokenTemplate = true;
            return nullptr;
        }
        pooledComponents.emplace_back(c);
        return c;
    }

    std::vector<engine::Ref<T>> pooledComponents;
    engine::Template templateObject;
    engine::Ref<engine::GameObject> parent;
    bool brokenTemplate = false;
};

}  // namespace Tarvel
