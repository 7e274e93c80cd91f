/*
 * Keeps the object tree, each object's effective active flag and the scene root lists in step. An
 * activity change starts at one object and runs down its subtree, telling World of each object
 * that flips. Moving an object takes a detach, a change of parent or scene, then an attach, in
 * that order, because both ends pick their list from the current parent and scene. Lookups scan
 * World's object list.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <deque>

#include "platform/core/Log.h"
#include "platform/core/ScratchLists.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace engine {

GameObject::GameObject(std::string n, Scene* s) : name(std::move(n)), scene(s) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().NewObject(std::move(name), parent);
}

void GameObject::SetLayerRecursively(int l) {
    layer = l;
    for (Transform* c : transformData.Children()) c->gameObject()->SetLayerRecursively(l);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner = this;
    components.push_back(std::move(c));
    World::Current().AttachComponent(this, raw);
}

bool GameObject::ComponentDestroyPending(const Component* c) { return c->destroyPending; }

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    const Transform* p = transformData.Parent();
    UpdateActivity(p ? p->gameObject()->activeInHierarchy : true);
}

// An unchanged effective flag ends the walk, as nothing below it has a new parent state. Under an
// inactive parent, SetActive(true) alters activeSelf only: false && true stays false.
void GameObject::UpdateActivity(bool parentActive) {
    const bool now = parentActive && activeSelf;
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    World::Current().ActivityChanged(this, now);
    // Children may have been re-parented by the callbacks; walk a copy.
    ScratchLists<Transform*, GameObject>::Lease kids;
    kids->assign(transformData.Children().begin(), transformData.Children().end());
    // A child moved away by a callback is skipped, and the flag is read afresh because a callback
    // may have toggled this object again.
    for (Transform* child : *kids)
        if (child->Parent() == &transformData) child->gameObject()->UpdateActivity(activeInHierarchy);
}

void GameObject::DetachFromParentOrScene() {
    Transform* p = transformData.parent;
    auto& list = p ? p->children : SceneRootList();
    std::erase(list, &transformData);
}

void GameObject::AttachToParentOrScene() {
    Transform* p = transformData.parent;
    if (p) {
        p->children.push_back(&transformData);
        // A child lives in its parent's scene.
        Scene* s = p->gameObject()->scene;
        // Scene pointers are rewritten for the whole moved subtree, with an explicit stack in
        // place of recursion.
        ScratchLists<Transform*, GameObject>::Lease stack;
        stack->push_back(&transformData);
        while (!stack->empty()) {
            Transform* t = stack->back();
            stack->pop_back();
            t->gameObject()->scene = s;
            for (Transform* c : t->children) stack->push_back(c);
        }
    } else {
        // A kept object that becomes a root again returns to the kept scene rather than staying in
        // its former parent's.
        if (keptAcrossLoads) scene = World::Current().DontDestroyScene();
        SceneRootList().push_back(&transformData);
    }
}

void GameObject::OnParentChanged() {
    const Transform* p = transformData.Parent();
    UpdateActivity(p ? p->gameObject()->activeInHierarchy : true);
}

std::vector<Transform*>& GameObject::SceneRootList() { return scene->roots; }

// Gives the first match in World's order, skipping inactive objects and those about to be
// destroyed; null if none.
GameObject* GameObject::Find(std::string_view n) {
    for (const auto& go : World::Current().Objects())
        if (go->activeInHierarchy && !go->destroyPending && go->name == n) return go.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    for (const auto& go : World::Current().Objects())
        if (go->activeInHierarchy && !go->destroyPending && go->tag == t) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    for (const auto& go : World::Current().Objects())
        if (go->activeInHierarchy && !go->destroyPending && go->tag == t) out.push_back(go.get());
    return out;
}

void Destroy(GameObject* object, float delay) {
    if (object) World::Current().QueueDestroy(object, delay);
}
void Destroy(Component* component, float delay) {
    if (component) World::Current().QueueDestroy(component, delay);
}
void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform()->Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object->Name());
        return;
    }
    // Must come before scene changes, or the object would be sought in the wrong root list and
    // stay in the old one.
    object->DetachFromParentOrScene();
    object->keptAcrossLoads = true;
    object->scene = World::Current().DontDestroyScene();
    object->AttachToParentOrScene();
    // For a root, the attach above sets no scene on descendants, so they are walked here.
    std::vector<Transform*> stack(object->transform()->Children());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->scene = object->scene;
        for (Transform* c : t->Children()) stack.push_back(c);
    }
}

}  // namespace engine
