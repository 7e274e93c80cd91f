/*
 * Owns the scenes and objects of a running game and drives their components, systems, routines and
 * delayed calls, one Frame at a time. An attached component goes through Activate (Awake,
 * OnEnable), waits in `pendingStart` for Start and then sits in `scheduled`, which the frame
 * passes walk. Destruction is queued and carried out by FlushDestroyed at the end of a frame or
 * during a scene unload; scene requests are queued too and handled early in a frame. Hooks may
 * change nearly everything while a pass runs, so the component lists are walked by index, removed
 * entries become null, and Compact closes the gaps at the end.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/ScratchLists.h"
#include "platform/time/Time.h"

namespace engine {

// Worlds nest like a stack: each remembers the one that was current before it and the destructor
// puts that one back, so they must be destroyed in reverse order of creation.
World::World() {
    previous = current;
    current = this;
    // This scene is kept outside `scenes`, so a Single load, which unloads that list, leaves its
    // objects alone.
    dontDestroy.name = "DontDestroyOnLoad";
    dontDestroy.loaded = true;
    dontDestroy.handle = -1;
    Time::Reset();
}

World::~World() {
    // Tear down as a scene unload would, so components see OnDisable and OnDestroy.
    routines.StopEverything();
    for (auto& s : scenes) UnloadScene(s.get());
    UnloadScene(&dontDestroy);
    FlushDestroyed();
    while (!objects.empty()) Release(objects.back().get());
    // Scenes and services go only after all objects, whose OnDisable and OnDestroy may still use
    // them.
    scenes.clear();
    services.clear();
    current = previous;
}

World& World::Current() {
    if (!current) {
        // A world is always there for the game; tests and the app make their own first.
        static World fallback;
        return fallback;
    }
    return *current;
}

// The stable sort keeps systems of equal `order` in the sequence in which they were added.
void World::AddSystem(System* system) {
    systems.push_back(system);
    std::stable_sort(systems.begin(), systems.end(), [](System* a, System* b) { return a->order < b->order; });
}
void World::RemoveSystem(System* system) { std::erase(systems, system); }

// Skips the null slots that Unschedule leaves until the next Compact.
std::size_t World::ScheduledComponentCount() const {
    return static_cast<std::size_t>(std::count_if(scheduled.begin(), scheduled.end(), [](Component* c) { return c; }));
}

// ---- objects and components ------------------------------------------------------------

Scene* World::ActiveScene() {
    if (!activeScene) {
        // Objects made before any scene load land in an untitled scene.
        auto s = std::make_unique<Scene>();
        s->name = "Untitled";
        s->loaded = true;
        s->handle = nextSceneHandle++;
        activeScene = s.get();
        scenes.push_back(std::move(s));
    }
    return activeScene;
}

GameObject* World::NewObject(std::string name, Transform* parent) {
    Scene* scene = buildingScene ? buildingScene : ActiveScene();
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject* raw = go.get();
    // The object remembers its index in `objects`, so that Release can remove it without a search.
    raw->worldSlot = objects.size();
    objects.push_back(std::move(go));
    raw->transformData.parent = parent;
    raw->AttachToParentOrScene();
    // An object made under an inactive parent starts inactive, and its components then wait for
    // activation before their Awake.
    raw->activeInHierarchy = parent ? parent->gameObject()->activeInHierarchy : true;
    return raw;
}

// During construction the component is only noted, so its Awake runs after the whole group has
// been built. On an inactive object nothing is called yet; ActivityChanged activates the component
// later.
void World::AttachComponent(GameObject* go, Component* c) {
    if (constructionDepth > 0) {
        pendingAwake.emplace_back(c);
        return;
    }
    if (go->activeInHierarchy) Activate(c);
}

void World::EndConstruction() {
    // Only the outermost call goes on: at depth 2 the first call lowers it to 1 and returns. If a
    // hook below runs a construction of its own, that inner call walks and clears the whole list,
    // which also ends this loop; the `awoken` test keeps a component from being activated twice.
    if (--constructionDepth > 0) return;
    // Awake and OnEnable may build more objects; those append to the list and are handled here too.
    for (std::size_t i = 0; i < pendingAwake.size(); ++i) {
        Component* c = pendingAwake[i].Get();
        if (c && !c->awoken && c->owner->activeInHierarchy && !c->destroyPending) Activate(c);
    }
    pendingAwake.clear();
}

void World::Activate(Component* c) {
    if (constructionDepth > 0) return;  // EndConstruction will come back for it
    if (!c->awoken) {
        // Set before the call, so that Awake cannot run a second time if it switches its own
        // object off and on.
        c->awoken = true;
        c->Awake();
        // Awake may have destroyed or deactivated the object; OnEnable then has to wait for a
        // later activation. A disabled component still gets its Awake, but no OnEnable.
        if (c->destroyPending || !c->owner->activeInHierarchy) return;
    }
    if (c->enabled) {
        c->OnEnable();
        if (!c->destroyPending && c->enabled && c->owner->activeInHierarchy) Schedule(c);
    }
}

// A component that never awoke has nothing to undo. Routines stop even when the component is
// disabled, while delayed calls stay in `invokes`.
void World::Deactivate(Component* c) {
    if (!c->awoken) return;
    if (c->enabled) {
        Unschedule(c);
        c->OnDisable();
    }
    routines.StopAll(c);
}

void World::ActivityChanged(GameObject* go, bool nowActive) {
    // Callbacks may add components; index, don't iterate.
    for (std::size_t i = 0; i < go->components.size(); ++i) {
        Component* c = go->components[i].get();
        if (c->destroyPending) continue;
        if (nowActive) {
            Activate(c);
        } else {
            Deactivate(c);
        }
        // Going on would give the remaining components a state that the object no longer has.
        if (go->activeInHierarchy != nowActive) return;  // a callback flipped it back
    }
}

// Expects `enabled` to hold the new value already. Before Awake or on an inactive object no hook
// is called; Activate reads the flag when the time comes.
void World::ComponentEnabledChanged(Component* c) {
    if (!c->awoken || !c->owner->activeInHierarchy || c->destroyPending) return;
    if (c->enabled) {
        c->OnEnable();
        if (c->enabled && !c->destroyPending) Schedule(c);
    } else {
        Unschedule(c);
        c->OnDisable();
    }
}

// A component is in at most one list: `pendingStart` until its Start has run, `scheduled` after
// that. Scheduling it again while it is in either does nothing.
void World::Schedule(Component* c) {
    if (c->scheduled || c->startSlot >= 0) return;
    if (!c->started) {
        c->startSlot = static_cast<std::int32_t>(pendingStart.size());
        pendingStart.push_back(c);
        return;
    }
    c->scheduled = true;
    c->listSlot = static_cast<std::int32_t>(scheduled.size());
    scheduled.push_back(c);
}

// Slots are set to null, not erased, because a pass may be walking the list and the other
// components hold their own indexes. `pendingStart` needs no dirty flag, since RunStartPass
// empties it.
void World::Unschedule(Component* c) {
    if (c->startSlot >= 0) {
        pendingStart[static_cast<std::size_t>(c->startSlot)] = nullptr;
        c->startSlot = -1;
    }
    if (c->scheduled) {
        scheduled[static_cast<std::size_t>(c->listSlot)] = nullptr;
        c->scheduled = false;
        c->listSlot = -1;
        scheduledDirty = true;
    }
}

// Must come before a component is freed: both component lists hold plain pointers.
void World::ForgetComponent(Component* c) {
    Unschedule(c);
    routines.StopAll(c);
    CancelInvokes(c, {}, true);
}

// Closes the gaps in place and keeps the order: [A, null, B] becomes [A, B] and B's slot changes
// from 2 to 1. It must not run during a pass, whose index would then skip components.
void World::Compact() {
    if (!scheduledDirty) return;
    std::size_t out = 0;
    for (Component* c : scheduled) {
        if (!c) continue;
        c->listSlot = static_cast<std::int32_t>(out);
        scheduled[out++] = c;
    }
    scheduled.resize(out);
    scheduledDirty = false;
}

// ---- delayed calls ----------------------------------------------------------------------

void World::AddInvoke(Component* c, std::string_view method, float delay, float rate, bool repeating) {
    const MethodTable* table = c->Methods();
    // The name is checked here, so RunInvokes can call what Find returns without testing it for
    // null.
    if (!table || !table->Find(method)) {
        Log::Error("Trying to Invoke method: " + c->Name() + "." + std::string(method) + " couldn't be called.");
        return;
    }
    // With a rate of 0 the due time would never advance and the call would run every frame.
    if (repeating && rate <= 0.0f) {
        Log::Error("InvokeRepeating needs a repeat rate above 0: " + std::string(method));
        return;
    }
    invokes.push_back(InvokeEntry{Ref<Component>(c), std::string(method), Time::time + std::max(0.0f, delay), rate,
                                  repeating, false});
}

// Entries are only marked, because a running delayed call may cancel others, or itself, while
// RunInvokes is still walking the list.
void World::CancelInvokes(const Component* c, std::string_view method, bool all) {
    for (auto& e : invokes)
        if (!e.cancelled && e.target.Get() == c && (all || e.method == method)) e.cancelled = true;
}

bool World::HasInvoke(const Component* c, std::string_view method, bool any) const {
    for (const auto& e : invokes)
        if (!e.cancelled && e.target.Get() == c && (any || e.method == method)) return true;
    return false;
}

void World::RunInvokes() {
    const std::size_t n = invokes.size();  // calls scheduled by a call wait for the next frame
    for (std::size_t i = 0; i < n; ++i) {
        if (invokes[i].cancelled) continue;
        Component* c = invokes[i].target.Get();
        if (!c || c->destroyPending) {
            invokes[i].cancelled = true;
            continue;
        }
        if (invokes[i].time > Time::time) continue;
        auto method = c->Methods()->Find(invokes[i].method);
        if (invokes[i].repeating) {
            // The next time counts from the planned time, so lateness does not add up: due at 2.0
            // with rate 0.5 but run at 2.1, it is next due at 2.5. After a long frame it catches
            // up by one call per frame. The entry is settled before the call, which may move the
            // list.
            invokes[i].time += invokes[i].rate;
        } else {
            invokes[i].cancelled = true;
        }
        (c->*method)();  // may add invokes: `invokes` can move
    }
    std::erase_if(invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

// ---- destruction ------------------------------------------------------------------------

void World::QueueDestroy(GameObject* go, float delay) {
    if (go->destroyPending) return;
    if (delay > 0.0f) {
        // Keeps the id and not the pointer, since the object may be destroyed by other means
        // before its time comes.
        delayedDestroys.push_back({go->GetObjectId(), true, Time::time + delay});
        return;
    }
    // The whole subtree is marked now, but only its root is queued; DestroyNow finds the children
    // again. A later Destroy of a marked child returns early.
    ScratchLists<Transform*, World>::Lease stack;
    stack->push_back(go->transform());
    while (!stack->empty()) {
        Transform* t = stack->back();
        stack->pop_back();
        t->gameObject()->destroyPending = true;
        for (Transform* c : t->Children()) stack->push_back(c);
    }
    destroyQueue.emplace_back(go);
}

void World::QueueDestroy(Component* c, float delay) {
    if (c->destroyPending) return;
    if (delay > 0.0f) {
        delayedDestroys.push_back({c->GetObjectId(), false, Time::time + delay});
        return;
    }
    c->destroyPending = true;
    componentDestroyQueue.emplace_back(c);
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        // Swapped with kept lists, so that the queues keep storage for the next frame.
        ScratchLists<std::remove_reference_t<decltype(componentDestroyQueue[0])>, World>::Lease comps;
        // The queue is left empty while this list is walked, so whatever the hooks destroy is
        // collected there for the next round.
        comps->swap(componentDestroyQueue);
        // The queues hold handles: a component that went with its object, or a child that went
        // with its parent, reads as null and is skipped.
        for (auto& r : *comps)
            if (Component* c = r.Get()) DestroyComponentNow(c);
        ScratchLists<std::remove_reference_t<decltype(destroyQueue[0])>, World>::Lease gos;
        gos->swap(destroyQueue);
        for (auto& r : *gos)
            if (GameObject* go = r.Get()) DestroyNow(go);
    }
}

// The hooks mirror what the component has received: OnDisable only if it was awake, enabled and on
// an active object, OnDestroy only if it had its Awake. A disabled component that awoke therefore
// gets OnDestroy alone.
void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->owner;
    const bool wasActive = c->awoken && c->enabled && go->activeInHierarchy;
    Unschedule(c);
    if (wasActive) c->OnDisable();
    if (c->awoken) c->OnDestroy();
    ForgetComponent(c);
    // Looked up after the hooks, which may have changed the list. The erase frees the component,
    // so `c` must not be used afterwards.
    auto it = std::find_if(go->components.begin(), go->components.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != go->components.end()) go->components.erase(it);
}

// Works in three passes over the subtree: OnDisable for all, then OnDestroy for all, then the
// release. Nothing in the subtree is freed before its last hook has run, so a hook can still reach
// its parent and children.
void World::DestroyNow(GameObject* go) {
    // Pre-order: the parent hears first, then its children.
    std::vector<GameObject*> subtree;
    std::vector<Transform*> stack{go->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        subtree.push_back(t->gameObject());
        const auto& kids = t->Children();
        // Pushed in reverse, so that the first child is popped first: for children A and B, B goes
        // on the stack before A.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    for (GameObject* g : subtree) {
        g->destroyPending = true;
        for (std::size_t i = 0; i < g->components.size(); ++i) {
            Component* c = g->components[i].get();
            c->destroyPending = true;
            const bool wasActive = c->awoken && c->enabled && g->activeInHierarchy;
            Unschedule(c);
            if (wasActive) c->OnDisable();
        }
    }
    for (GameObject* g : subtree)
        for (std::size_t i = 0; i < g->components.size(); ++i) {
            Component* c = g->components[i].get();
            if (c->awoken) c->OnDestroy();
            ForgetComponent(c);
        }
    // Only the root has a link from outside the subtree; the links within it disappear as Release
    // clears the child lists.
    go->DetachFromParentOrScene();
    go->transformData.parent = nullptr;
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) Release(*it);
}

void World::Release(GameObject* go) {
    // The destructor can come here without DestroyNow, so the components are taken off the lists
    // here as well.
    for (auto& c : go->components) ForgetComponent(c.get());
    go->components.clear();
    go->transformData.children.clear();
    const std::size_t slot = go->worldSlot;
    if (slot < objects.size() && objects[slot].get() == go) {
        // The last object fills the gap, so nothing else moves: releasing B from [A, B, C, D]
        // gives [A, D, C], and D's slot becomes 1.
        if (slot + 1 != objects.size()) {
            std::swap(objects[slot], objects.back());
            objects[slot]->worldSlot = slot;
        }
        objects.pop_back();  // frees the object
    }
}

// ---- the frame -------------------------------------------------------------------------

template <class Hook>
void World::ForEachScheduled(std::uint8_t bit, Hook hook) {
    // The count is fixed at the start, so a component scheduled by a hook waits for the next pass.
    // One that is unscheduled meanwhile reads as null.
    const std::size_t n = scheduled.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = scheduled[i];
        // The empty base hooks clear their own bit when first called, which takes the component
        // out of that pass. An override that calls the base version drops out in the same way.
        if (c && (c->hooks & bit)) hook(c);
    }
}

void World::RunStartPass() {
    // The size is read again on each turn, so components that a Start creates or enables are
    // started in this same pass.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        Component* c = pendingStart[i];
        if (!c) continue;
        pendingStart[i] = nullptr;
        // Slot and flag are settled before the call, so that a Start which disables and enables
        // its own component puts it straight into `scheduled`, and the Schedule below then does
        // nothing.
        c->startSlot = -1;
        c->started = true;
        c->Start();
        if (!c->destroyPending && c->enabled && c->owner->activeInHierarchy) Schedule(c);
    }
    pendingStart.clear();
}

void World::RunFixedStep() {
    Time::inFixedTimeStep = true;
    const float frameDelta = Time::deltaTime;
    // Code that reads `deltaTime` during the step sees the fixed step; the frame's own value is
    // put back at the end.
    Time::deltaTime = Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    ++Time::fixedStepCount;
    ForEachScheduled(Component::kFixedUpdate, [](Component* c) { c->FixedUpdate(); });
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->OnFixedUpdate();
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->OnPhysicsStep(Time::fixedDeltaTime);
    routines.Run(RoutineScheduler::Phase::FixedStep, Time::frameCount, Time::fixedStepCount);
    Time::deltaTime = frameDelta;
    Time::inFixedTimeStep = false;
}

void World::Frame(float unscaledDeltaTime) {
    ++Time::frameCount;
    Time::unscaledDeltaTime = unscaledDeltaTime;
    Time::unscaledTime += unscaledDeltaTime;
    Time::realtimeSinceStartup = Time::unscaledTime;
    // The cap applies before the scale, and a negative scale counts as 0. With a cap of 0.1 and a
    // scale of 0.5, a frame of 0.3 seconds gives 0.05.
    Time::deltaTime = std::min(unscaledDeltaTime, Time::maximumDeltaTime) * std::max(0.0f, Time::timeScale);
    Time::time += Time::deltaTime;

    Log::DispatchQueued();
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->OnFrameBegin();
    // Comes before the start pass, so that the components of a scene loaded here get their Start
    // and first Update in this same frame.
    ProcessSceneRequests();
    RunStartPass();

    // Timed destroys whose time has come join this frame's queue.
    for (std::size_t i = 0; i < delayedDestroys.size();) {
        if (delayedDestroys[i].time <= Time::time) {
            // Copied because the entry is erased next. The index then stays put, as the following
            // entry has moved into its place. The object itself lives until FlushDestroyed at the
            // end of the frame.
            const auto d = delayedDestroys[i];
            delayedDestroys.erase(delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
            Object* o = ObjectTable::Resolve(d.id);
            if (!o) continue;
            if (d.isObject) {
                QueueDestroy(static_cast<GameObject*>(o), 0.0f);
            } else {
                QueueDestroy(static_cast<Component*>(o), 0.0f);
            }
        } else {
            ++i;
        }
    }

    if (Time::fixedDeltaTime > 0.0f) {
        // Time left over is carried to the next frame: with a step of 0.02, a frame of 0.05 runs
        // two steps and keeps 0.01.
        fixedAccumulator += Time::deltaTime;
        // Never fall into a spiral of steps: the frame time is already capped.
        int guard = 0;
        // The small tolerance keeps a rounding error from putting off a step that is due; it can
        // leave the remainder just below 0, which is corrected after the loop. At most 64 steps
        // run in one frame.
        while (fixedAccumulator >= Time::fixedDeltaTime - 1e-6f && guard++ < 64) {
            fixedAccumulator -= Time::fixedDeltaTime;
            RunFixedStep();
            // A component enabled during a step gets its Start before the next step or the Update
            // pass.
            RunStartPass();
        }
        if (fixedAccumulator < 0.0f) fixedAccumulator = 0.0f;
    }

    ForEachScheduled(Component::kUpdate, [](Component* c) { c->Update(); });
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->OnUpdate();
    RunInvokes();
    routines.Run(RoutineScheduler::Phase::Frame, Time::frameCount, Time::fixedStepCount);
    ForEachScheduled(Component::kLateUpdate, [](Component* c) { c->LateUpdate(); });
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->OnLateUpdate();
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->OnRender();
    routines.Run(RoutineScheduler::Phase::EndOfFrame, Time::frameCount, Time::fixedStepCount);
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->OnEndOfFrame();
    // Comes after the last pass, when no list is being walked, and before Compact, which also
    // closes the gaps that destruction leaves.
    FlushDestroyed();
    Compact();
}

// Repeating the same state does nothing. Among components, only those in `scheduled` are told, so
// one still waiting for its Start is not.
void World::SetApplicationPause(bool value) {
    if (paused == value) return;
    paused = value;
    for (std::size_t i = 0; i < scheduled.size(); ++i)
        if (scheduled[i]) scheduled[i]->OnApplicationPause(value);
    for (System* s : systems) s->OnApplicationPause(value);
}

void World::SetApplicationFocus(bool focused) {
    for (std::size_t i = 0; i < scheduled.size(); ++i)
        if (scheduled[i]) scheduled[i]->OnApplicationFocus(focused);
}

void World::Quit() {
    for (std::size_t i = 0; i < scheduled.size(); ++i)
        if (scheduled[i]) scheduled[i]->OnApplicationQuit();
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->OnApplicationQuit();
}

// ---- scenes ------------------------------------------------------------------------------

Scene* World::FindScene(std::string_view name) {
    // When two loaded scenes share a name, the one loaded first is found, and so is the one an
    // unload request removes.
    for (auto& s : scenes)
        if (s->loaded && s->name == name) return s.get();
    return nullptr;
}

bool World::SetActive(Scene* scene) {
    if (!scene || !scene->loaded || scene == &dontDestroy) return false;
    activeScene = scene;
    return true;
}

void World::RequestLoad(std::shared_ptr<AsyncOperation> op) {
    // The requesting scene is noted by handle, which can still be compared after that scene is
    // gone. Whole loads and unloads keep 0, which means no check.
    if (op->mode == LoadSceneMode::Additive && !op->unload && activeScene) op->requestedFrom = activeScene->handle;
    loadQueue.push_back(std::move(op));
}

void World::UnloadScene(Scene* scene) {
    // Destroy every root (and so every object) of the scene right away.
    const std::vector<Transform*> roots = scene->roots;
    for (Transform* t : roots) {
        GameObject* go = t->gameObject();
        if (ObjectTable::Resolve(go->GetObjectId())) {
            QueueDestroy(go, 0.0f);
        }
    }
    // Destroys now and not at the end of the frame, so that the hooks run while the scene still
    // exists. Anything else already queued goes with it.
    FlushDestroyed();
}

// Carries out one request. An unknown scene is logged and still counts as handled, so the
// operation completes and does not block the queue.
bool World::Activate(AsyncOperation& op) {
    if (op.unload) {
        Scene* s = FindScene(op.sceneName);
        if (!s) {
            Log::Warning("Cannot unload scene '" + op.sceneName + "': it is not loaded");
            return true;
        }
        SceneManager::SceneUnloading().Invoke(s);
        UnloadScene(s);
        s->loaded = false;
        // The objects are gone by now, but listeners can still read the scene itself, which is
        // freed only by the erase below.
        SceneManager::SceneUnloaded().Invoke(s);
        if (activeScene == s) activeScene = nullptr;
        std::erase_if(scenes, [s](const std::unique_ptr<Scene>& p) { return p.get() == s; });
        // Another loaded scene takes over, the earliest in the list. If there is none, the pointer
        // stays null until ActiveScene makes an untitled scene.
        if (!activeScene) {
            for (auto& other : scenes)
                if (other->loaded) {
                    activeScene = other.get();
                    break;
                }
        }
        return true;
    }
    const SceneBuilder* builder = SceneRegistry::Find(op.sceneName);
    if (!builder) {
        Log::Error("Scene '" + op.sceneName + "' couldn't be loaded: it is not registered");
        return true;
    }
    if (op.mode == LoadSceneMode::Single) {
        // The pointers are copied first, because the callbacks may add scenes to the list being
        // walked.
        std::vector<Scene*> old;
        for (auto& s : scenes) old.push_back(s.get());
        for (Scene* s : old) {
            SceneManager::SceneUnloading().Invoke(s);
            UnloadScene(s);
            s->loaded = false;
            SceneManager::SceneUnloaded().Invoke(s);
        }
        activeScene = nullptr;
        std::erase_if(scenes, [](const std::unique_ptr<Scene>& p) { return !p->loaded; });
        const float before = Time::timeScale;
        if (Time::SettleForNewScene()) {
            char scale[32];
            std::snprintf(scale, sizeof scale, "%g", static_cast<double>(before));
            Log::Info(std::string("The time scale ") + scale + " of the scene left is not carried into '" + op.sceneName + "'");
        }
    }
    auto scene = std::make_unique<Scene>();
    scene->name = op.sceneName;
    scene->buildIndex = SceneRegistry::IndexOf(op.sceneName);
    scene->handle = nextSceneHandle++;
    scene->loaded = true;
    Scene* raw = scene.get();
    scenes.push_back(std::move(scene));
    if (op.mode == LoadSceneMode::Single || !activeScene) activeScene = raw;

    Scene* outer = buildingScene;
    buildingScene = raw;
    // Holds back every Awake until the builder has finished, so that a component can find objects
    // built after it.
    BeginConstruction();
    // A copy, so that the running builder does not depend on its registry entry staying unchanged.
    const SceneBuilder build = *builder;
    build(*raw);
    // Restored before the Awake calls: root objects that they create go to the active scene, which
    // after an additive load is usually not the new one.
    buildingScene = outer;
    EndConstruction();
    // Listeners run after Awake and OnEnable of the new scene but before Start, which follows in
    // the frame's start pass.
    SceneManager::SceneLoaded().Invoke(raw, op.mode);
    return true;
}

void World::ProcessSceneRequests() {
    // Loads complete in request order: one held back holds back those behind it.
    while (!loadQueue.empty()) {
        auto op = loadQueue.front();
        // A permitted request goes straight on and loads in this same visit. A held one returns
        // and is looked at again in each frame.
        if (op->framesWaited == 0) {
            // The request's own frame: "loading".
            op->framesWaited = 1;
            op->progress = 0.9f;
            if (!op->allowSceneActivation) return;
        }
        if (!op->allowSceneActivation) return;
        // Taken off before the load runs, since its hooks may add requests; `op` keeps the
        // operation alive.
        loadQueue.erase(loadQueue.begin());
        // A part streamed in for a scene that has been left meanwhile (a whole load went first)
        // would land in the next scene: it is not loaded.
        const bool orphan = op->requestedFrom != 0 &&
                            std::none_of(scenes.begin(), scenes.end(), [&](const std::unique_ptr<Scene>& s) {
                                return s->loaded && s->handle == op->requestedFrom;
                            });
        // For example, scene 3 asks for a part, and a whole load queued earlier replaces it with
        // scene 4: no loaded scene has handle 3 any more.
        if (orphan) {
            Log::Info("The additive load of '" + op->sceneName + "' is dropped: the scene that asked for it was left");
        } else {
            Activate(*op);
        }
        // Also reached after a dropped or failed load, so code waiting for `isDone` does not wait
        // forever.
        op->progress = 1.0f;
        op->isDone = true;
        op->completed.Invoke();
    }
}

}  // namespace engine
