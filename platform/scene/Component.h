#pragma once
// Base of every behaviour attached to a scene object. Override the lifecycle hooks you need;
// the frame loop notices which frame hooks a class leaves alone and stops calling them.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Component;

// Methods a class offers to delayed calls by name.
class MethodTable {
public:
    using Thunk = void (*)(Component*, void (Component::*)());
    struct Entry {
        std::string_view name;
        void (Component::*method)();
    };
    template <class T>
    static MethodTable Of(std::initializer_list<std::pair<std::string_view, void (T::*)()>> methods,
                          const MethodTable* parent = nullptr) {
        MethodTable t;
        t.parent = parent;
        for (const auto& [name, m] : methods) t.entries.push_back({name, static_cast<void (Component::*)()>(m)});
        return t;
    }
    void (Component::*Find(std::string_view name) const)() {
        for (const auto& e : entries)
            if (e.name == name) return e.method;
        return parent ? parent->Find(name) : nullptr;
    }

private:
    std::vector<Entry> entries;
    const MethodTable* parent = nullptr;
};

// Declares the methods of Class that Invoke("name", delay) can reach.
#define ENGINE_METHODS(Class, ...)                                                        \
    const ::engine::MethodTable* Methods() const override {                               \
        static const ::engine::MethodTable table = ::engine::MethodTable::Of<Class>({__VA_ARGS__}); \
        return &table;                                                                    \
    }

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;
    const std::string& Name() const;

    // A disabled component gets no frame hooks; its routines go on (only deactivating the object stops them).
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    bool CompareTag(std::string_view tag) const;

    // Timed routines, owned by this component. Starting one on an inactive object does nothing.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Delayed calls by name, on scaled time. They survive deactivation and die with the component.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;
    virtual const MethodTable* Methods() const { return nullptr; }

    // Lifecycle hooks, in the order the frame loop documents.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { hooks &= ~kFixedUpdate; }
    virtual void Update() { hooks &= ~kUpdate; }
    virtual void LateUpdate() { hooks &= ~kLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

private:
    friend class GameObject;
    friend class World;
    static constexpr std::uint8_t kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool scheduled = false;  // in the frame lists
    bool destroyPending = false;
    std::uint8_t hooks = kUpdate | kFixedUpdate | kLateUpdate;
    std::int32_t listSlot = -1;
    std::int32_t startSlot = -1;
};

}  // namespace engine

#include "platform/scene/GameObject.h"  // the templates above need the whole object

namespace engine {
template <class T>
T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    owner->GetComponentsInChildren(out, includeInactive);
}
}  // namespace engine
