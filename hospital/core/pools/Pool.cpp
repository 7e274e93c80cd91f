/*
 * Keeps reusable copies of one template, or of several weighted ones, and hands out inactive
 * copies instead of creating new objects. The public getters all go through Request, which
 * initialises the pool if needed, picks a list, repairs destroyed copies as it meets them, and
 * grows the list only when no copy is free and growth is allowed. There is no separate record of
 * what is lent out: a copy's active state is the record, so deactivating a copy is what returns
 * it. Single pools use pooledObjects; multi pools use one list per template, in the same order as
 * the templates.
 */
#include "hospital/core/pools/Pool.h"

#include <algorithm>

#include "hospital/core/pools/PoolManager.h"
#include "hospital/core/pools/PooledObjectSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"

namespace Tarvel {
namespace {
// An object already marked for destruction counts as dead, since handing it out would give the
// caller something about to vanish.
bool IsLive(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* go = ref.Get();
    return go && !go->IsDestroyPending();
}
}  // namespace

Pool::Pool(const PoolSettings& settings)
    : name(settings.name),
      type(settings.type),
      singlePoolTemplate(settings.singlePoolTemplate),
      multiPoolTemplatesList(settings.multiPoolTemplatesList),
      size(std::max(0, settings.size)),
      autoSizeIncrement(settings.autoSizeIncrement),
      objectsContainer(settings.objectsContainer ? settings.objectsContainer->gameObject() : nullptr) {
    // Has to be asked while constructing: the flag is true when no manager exists or it holds no
    // pool of this name yet.
    PoolManager* registry = PoolManager::Instance();
    isRuntimeCreated = !(registry && registry->PoolExists(name));
}

engine::Transform* Pool::ObjectsContainer() const {
    engine::GameObject* go = objectsContainer.Get();
    return go ? go->transform() : nullptr;
}

// Safe to call repeatedly, as only the first success does work. A single pool without a usable
// template stays uninitialised, so later requests try again and succeed once the template exists.
// A multi pool only skips its unusable templates, leaving their lists empty, and still counts as
// initialised.
void Pool::Initialize() {
    if (inited) {
        return;
    }
    if (type == PoolType::Single) {
        pooledObjects.clear();
        if (!singlePoolTemplate || !engine::Templates::Exists(singlePoolTemplate.name)) {
            // Logged once: a pool without a template cannot hand out objects, and repeating the line
            // at every request would flood the error reports.
            if (!missingTemplateReported) {
                engine::Log::Error("[PoolManager] There's no attached prefab at pool: \"" + name + "\"");
            }
            missingTemplateReported = true;
            return;
        }
        for (int i = 0; i < size; ++i) {
            AddCopy(0, " ");
        }
    } else {
        // Every template gets a list, even an unusable one, so that a template's index always
        // matches its list's index.
        multiPooledObjects.assign(multiPoolTemplatesList.size(), {});
        for (std::size_t t = 0; t < multiPoolTemplatesList.size(); ++t) {
            const engine::Template& tmpl = multiPoolTemplatesList[t].templateObject;
            if (!tmpl || !engine::Templates::Exists(tmpl.name)) {
                engine::Log::Error("[PoolManager] There's not attached prefab at pool: \"" + name + "\"");
                continue;
            }
            for (int i = 0; i < size; ++i) {
                AddCopy(static_cast<int>(t), " ");
            }
        }
    }
    inited = true;
}

// Tops each look up to copiesPerLook and returns how many copies were added, including those
// Initialize builds. For a single pool of size 10, Warm(15) returns 15 if the pool was not yet
// initialised and 5 if it was. A pool already large enough is left as it is and gives 0.
int Pool::Warm(int copiesPerLook) {
    auto copies = [this] {
        std::size_t n = pooledObjects.size();
        for (const auto& list : multiPooledObjects) {
            n += list.size();
        }
        return static_cast<int>(n);
    };
    const int before = inited ? copies() : 0;
    Initialize();
    if (!inited) {
        return 0;
    }
    const int looks = type == PoolType::Single ? 1 : static_cast<int>(multiPoolTemplatesList.size());
    for (int look = 0; look < looks; ++look) {
        // Counts slots rather than live objects, so a destroyed copy still fills its place here
        // and is replaced in LiveCopy.
        while (static_cast<int>(ListOf(look).size()) < copiesPerLook) {
            if (AddCopy(look, " ") < 0) {
                break;  // no usable template (reported at initialisation)
            }
        }
    }
    return copies() - before;
}

std::vector<engine::Ref<engine::GameObject>>& Pool::ListOf(int poolIndex) {
    return type == PoolType::Single ? pooledObjects : multiPooledObjects[static_cast<std::size_t>(poolIndex)];
}

const engine::Template& Pool::TemplateOf(int poolIndex) const {
    return type == PoolType::Single
               ? singlePoolTemplate
               : multiPoolTemplatesList[static_cast<std::size_t>(poolIndex)].templateObject;
}

engine::GameObject* Pool::MakeCopy(const engine::Template& t, const char* nameSuffix) {
    if (!t || !engine::Templates::Exists(t.name)) {
        return nullptr;
    }
    int number = 0;
    engine::GameObject* copy = PoolManager::Spawn(t, ObjectsContainer(), number);
    if (!copy) {
        return nullptr;
    }
    // The suffix tells copies apart in the scene: " " marks those built in advance or as
    // replacements, " e" those added when a request found none free.
    copy->SetName(copy->Name() + nameSuffix + std::to_string(number));
    copy->SetActive(false);
    return copy;
}

// Returns the new copy's index in its list, or -1 if none could be made. The copy is stored before
// the Init hook runs, so the hook already finds it in the list.
int Pool::AddCopy(int poolIndex, const char* nameSuffix) {
    engine::GameObject* copy = MakeCopy(TemplateOf(poolIndex), nameSuffix);
    if (!copy) {
        return -1;
    }
    auto& list = ListOf(poolIndex);
    list.emplace_back(copy);
    if (type == PoolType::Single) {
        InitGenericSingleObject(copy);
    } else {
        InitGenericMultiObject(poolIndex, copy);
    }
    return static_cast<int>(list.size()) - 1;
}

// Returns the copy in a slot, rebuilding it in the same slot if it was destroyed, so the indexes
// of the other copies do not shift. Null means the rebuild failed; the slot stays empty and is
// tried again when a later request reaches it.
engine::GameObject* Pool::LiveCopy(int poolIndex, int index) {
    auto& list = ListOf(poolIndex);
    auto& ref = list[static_cast<std::size_t>(index)];
    if (IsLive(ref)) {
        return ref.Get();
    }
    const engine::Template& t = TemplateOf(poolIndex);
    engine::Log::Warning("Destroyed pool object located: " + t.name);
    engine::GameObject* copy = MakeCopy(t, " ");
    ref = copy;
    if (copy) {
        OnObjectReplaced(poolIndex, index, copy);
    }
    return copy;
}

// Negative weights count as 0, as they do in FindTemplateIndex. The cap at 1 << 30 keeps the
// result, and the result plus one, within int.
int Pool::WeightsSum(const std::vector<MultiPoolTemplate>& templates) {
    long long sum = 0;
    for (const auto& t : templates) {
        sum += std::max(0, t.weight);
    }
    return static_cast<int>(std::min<long long>(sum, 1 << 30));
}

// Finds the first template whose running weight total reaches r. With weights 20, 0, 30, a draw of
// 1 to 20 gives index 0 and 21 to 50 gives index 2; index 1 is never chosen. Draws start at 1
// because 0 would match the first template even at weight 0.
int Pool::FindTemplateIndex(const std::vector<MultiPoolTemplate>& templates, int r) {
    long long running = 0;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        running += std::max(0, templates[i].weight);
        if (running >= r) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Pool::ChooseTemplate() {
    const int total = DrawRange();
    const int r = engine::Random::Range(1, total + 1);  // 1 to total inclusive; 1 when total is 0
    const int index = FindTemplateIndex(multiPoolTemplatesList, r);
    if (index >= 0) {
        return index;
    }
    // Reached when the draw exceeds the sum of the weights, for example when all are 0 and the
    // draw is 1. The first template is used then.
    engine::Log::Error("[Pool Manager] Random value(" + std::to_string(r) +
                       ") is out of weights sum range at pool: \"" + name + "\"");
    return 0;
}

// Applies only the settings that are switched on. Order matters: the parent comes first because
// local values depend on it, and where both a world and a local value are set, the later local one
// wins. Activation comes last, so the copy is already in place when it becomes active.
void Pool::SetUp(engine::GameObject* copy, const PooledObjectSettings& s) {
    engine::Transform* t = copy->transform();
    if (s.applyParrent) {
        t->SetParent(s.parrent);
    }
    if (s.applyPosition) {
        t->SetPosition(s.position);
    }
    if (s.applyLocalPosition) {
        t->SetLocalPosition(s.localPosition);
    }
    if (s.applyEulerRotation) {
        t->SetEulerAngles(s.eulerRotation);
    }
    if (s.applyLocalEulerRotation) {
        t->SetLocalEulerAngles(s.localEulerRotation);
    }
    if (s.applyRotation) {
        t->SetRotation(s.rotation);
    }
    if (s.applyLocalRotation) {
        t->SetLocalRotation(s.localRotation);
    }
    if (s.applyLocalScale) {
        t->SetLocalScale(s.localScale);
    }
    copy->SetActive(s.activate);
}

// Takes the first free copy of one look. In a multi pool the look is drawn before the search, so a
// pool that may not grow can return null although another look has free copies. If
// settings.activate is false the copy still counts as free, and the next request can hand out the
// same one until the caller activates it.
engine::GameObject* Pool::Request(const PooledObjectSettings& settings, Slot* where) {
    if (!inited) {
        Initialize();
    }
    if (!inited) {
        return nullptr;
    }
    int poolIndex = 0;
    if (type == PoolType::Multi) {
        if (multiPoolTemplatesList.empty()) {
            engine::Log::Error("[PoolManager] There's not attached prefab at pool: \"" + name + "\"");
            return nullptr;
        }
        poolIndex = ChooseTemplate();
    }
    auto& list = ListOf(poolIndex);
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* copy = LiveCopy(poolIndex, static_cast<int>(i));
        if (!copy) {
            continue;
        }
        // With the hierarchy test, a copy that is itself active but sits under an inactive parent
        // counts as free; the plain test treats it as in use.
        const bool inUse = settings.useActiveOnHierarchy ? copy->ActiveInHierarchy() : copy->ActiveSelf();
        if (inUse) {
            continue;
        }
        SetUp(copy, settings);
        if (where) {
            *where = {poolIndex, static_cast<int>(i)};
        }
        return copy;
    }
    if (!autoSizeIncrement) {
        return nullptr;
    }
    const int index = AddCopy(poolIndex, " e");
    if (index < 0) {
        return nullptr;
    }
    engine::GameObject* copy = ListOf(poolIndex)[static_cast<std::size_t>(index)].Get();
    SetUp(copy, settings);
    if (where) {
        *where = {poolIndex, index};
    }
    return copy;
}

engine::GameObject* Pool::GetPooledObject(bool activateObject) {
    return Request(PooledObjectSettings(activateObject, false), nullptr);
}

engine::GameObject* Pool::GetPooledObject(const engine::Vector3& position, bool activateObject) {
    return Request(PooledObjectSettings(activateObject, false).SetPosition(position), nullptr);
}

engine::GameObject* Pool::GetHierarchyPooledObject(bool activateObject) {
    return Request(PooledObjectSettings(activateObject, true), nullptr);
}

engine::GameObject* Pool::GetHierarchyPooledObject(const engine::Vector3& position, bool activateObject) {
    return Request(PooledObjectSettings(activateObject, true).SetPosition(position), nullptr);
}

engine::GameObject* Pool::GetPooledObject(const PooledObjectSettings& settings) {
    return Request(settings, nullptr);
}

// Deactivates every live copy, whether or not its user is finished with it. The container is
// needed only when resetParrent is set; the manager's container stands in if the pool has none of
// its own or it was destroyed.
void Pool::ReturnToPoolEverything(bool resetParrent) {
    engine::Transform* container = ObjectsContainer();
    if (!container) {
        if (PoolManager* registry = PoolManager::Instance()) {
            container = registry->ObjectsContainerTransform();
        }
    }
    auto takeBack = [&](std::vector<engine::Ref<engine::GameObject>>& list) {
        for (auto& ref : list) {
            if (!IsLive(ref)) {
                continue;  // replaced at the next request that reaches it
            }
            engine::GameObject* copy = ref.Get();
            if (resetParrent) {
                copy->transform()->SetParent(container);
            }
            copy->SetActive(false);
        }
    };
    takeBack(pooledObjects);
    for (auto& list : multiPooledObjects) {
        takeBack(list);
    }
}

// Spreads what the locked weights leave of 100 evenly over the unlocked templates. With 30 locked
// and three unlocked, 70 remains: the share is 23 with remainder 1, giving 24, 23, 23. If the
// locked weights reach 100 or more, the unlocked ones become 0.
void Pool::RecalculateWeights() {
    int locked = 0;
    int unlockedCount = 0;
    for (const auto& t : multiPoolTemplatesList) {
        if (t.isWeightLocked) {
            locked += std::max(0, t.weight);
        } else {
            ++unlockedCount;
        }
    }
    if (unlockedCount == 0) {
        return;  // nothing to spread over
    }
    const int rest = std::max(0, 100 - locked);
    const int share = rest / unlockedCount;
    int remainder = rest % unlockedCount;
    for (auto& t : multiPoolTemplatesList) {
        if (t.isWeightLocked) {
            continue;
        }
        t.weight = share + (remainder > 0 ? 1 : 0);
        if (remainder > 0) {
            --remainder;
        }
    }
}

}  // namespace Tarvel
