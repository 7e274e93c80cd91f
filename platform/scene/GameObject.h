#pragma once
// A scene object: a name, a transform, components, an own and an effective active flag,
// a tag and a layer. Objects are created into a scene and destroyed at the end of a frame.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject final : public Object {
public:
    // Into the scene being built, else the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string t) { tag = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag == t; }
    int Layer() const { return layer; }
    void SetLayer(int l) { layer = l; }
    // Sets the layer of this object and every descendant.
    void SetLayerRecursively(int l);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool IsDestroyPending() const { return destroyPending; }

    Transform* transform() { return &transformData; }
    const Transform* transform() const { return &transformData; }
    Scene* GetScene() const { return scene; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentDestroyPending(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentDestroyPending(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transformData.Children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // The same into a kept list (cleared first), which then grows once and is reused.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        CollectInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transformData; t; t = t->Parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Used by Transform and World; not for game code.
    void DetachFromParentOrScene();
    void AttachToParentOrScene();
    void OnParentChanged();
    std::vector<Transform*>& SceneRootList();

private:
    friend class World;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject*);
    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> c);
    static bool ComponentDestroyPending(const Component* c);
    void UpdateActivity(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentDestroyPending(c.get())) out.push_back(t);
        for (Transform* child : transformData.Children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyPending = false;
    bool keptAcrossLoads = false;
    Transform transformData{this};
    std::vector<std::unique_ptr<Component>> components;
    Scene* scene = nullptr;
    std::size_t worldSlot = 0;
};

// Destroys the object (with its children) or component at the end of this frame, or after a delay.
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
// Keeps a root object (and its children) alive across whole-scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
