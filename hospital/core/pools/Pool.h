#pragma once
// A pool of copies of one template, or of several templates chosen by weight. A copy is free while it
// is deactivated, is handed out by activating it, and goes back by being deactivated. Copies are made
// at initialisation (or at the first request), when the pool is warmed, and one at a time when it
// grows; none is destroyed.
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tarvel {

struct PoolSettings;
struct PooledObjectSettings;

class Pool {
public:
    enum class PoolType : int { Single = 0, Multi = 1 };

    struct MultiPoolTemplate {
        engine::Template templateObject;
        int weight = 0;
        bool isWeightLocked = false;
        MultiPoolTemplate() = default;
        MultiPoolTemplate(engine::Template templateObject, int weight, bool isWeightLocked)
            : templateObject(std::move(templateObject)), weight(weight), isWeightLocked(isWeightLocked) {}
    };

    explicit Pool(const PoolSettings& settings);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    virtual ~Pool() = default;

    void Initialize();
    // Makes copies until every template (each look of a multi pool) has at least copiesPerLook, so
    // that a pool warmed to the most copies ever in use at once never grows while the game runs.
    // Returns how many copies the call made, those of a first initialisation included.
    int Warm(int copiesPerLook);

    engine::GameObject* GetPooledObject(bool activateObject = true);
    engine::GameObject* GetPooledObject(const engine::Vector3& position, bool activateObject = true);
    engine::GameObject* GetHierarchyPooledObject(bool activateObject = true);
    engine::GameObject* GetHierarchyPooledObject(const engine::Vector3& position, bool activateObject = true);
    engine::GameObject* GetPooledObject(const PooledObjectSettings& settings);

    // Deactivates every copy; with resetParrent, first moves each back under the pool's container
    // (or the registry's when the pool has none).
    void ReturnToPoolEverything(bool resetParrent = false);
    // Editing aid: spreads 100 over the templates whose weight is not locked.
    void RecalculateWeights();

    const std::string& Name() const { return name; }
    PoolType Type() const { return type; }
    int Size() const { return size; }
    bool AutoSizeIncrement() const { return autoSizeIncrement; }
    engine::Transform* ObjectsContainer() const;
    const engine::Template& SinglePoolTemplate() const { return singlePoolTemplate; }
    const std::vector<MultiPoolTemplate>& MultiPoolTemplatesList() const { return multiPoolTemplatesList; }
    bool IsRuntimeCreated() const { return isRuntimeCreated; }
    bool Inited() const { return inited; }
    const std::vector<engine::Ref<engine::GameObject>>& PooledObjects() const { return pooledObjects; }
    const std::vector<std::vector<engine::Ref<engine::GameObject>>>& MultiPooledObjects() const {
        return multiPooledObjects;
    }

    // The template at which the running sum of (non-negative) weights first reaches r, or -1.
    static int FindTemplateIndex(const std::vector<MultiPoolTemplate>& templates, int r);
    static int WeightsSum(const std::vector<MultiPoolTemplate>& templates);

protected:
    virtual void InitGenericSingleObject(engine::GameObject* copy) {}
    virtual void InitGenericMultiObject(int poolIndex, engine::GameObject* copy) {}
    virtual void OnPoolCleared() {}
    // A copy destroyed from outside was replaced by a new one at this slot.
    virtual void OnObjectReplaced(int poolIndex, int objectIndex, engine::GameObject* copy) {}
    // The top of the weight draw (1 to this, inclusive): the sum of the weights.
    virtual int DrawRange() const { return WeightsSum(multiPoolTemplatesList); }

    // Where a request found its copy; index -1 when it found none.
    struct Slot {
        int poolIndex = 0;
        int index = -1;
    };
    engine::GameObject* Request(const PooledObjectSettings& settings, Slot* where);
    // The live copy at a slot, replacing it first when it was destroyed from outside.
    engine::GameObject* LiveCopy(int poolIndex, int index);
    // Adds one copy to a template's list (the single list for poolIndex 0 of a single pool); its index or -1.
    int AddCopy(int poolIndex, const char* nameSuffix);
    std::vector<engine::Ref<engine::GameObject>>& ListOf(int poolIndex);
    const engine::Template& TemplateOf(int poolIndex) const;
    static void SetUp(engine::GameObject* copy, const PooledObjectSettings& settings);
    int ChooseTemplate();

private:
    engine::GameObject* MakeCopy(const engine::Template& t, const char* nameSuffix);

    std::string name;
    PoolType type = PoolType::Single;
    engine::Template singlePoolTemplate;
    std::vector<MultiPoolTemplate> multiPoolTemplatesList;
    int size = 0;
    bool autoSizeIncrement = false;
    engine::Ref<engine::GameObject> objectsContainer;
    bool isRuntimeCreated = true;
    bool inited = false;
    bool missingTemplateReported = false;
    std::vector<engine::Ref<engine::GameObject>> pooledObjects;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> multiPooledObjects;
};

}  // namespace Tarvel

#include "hospital/core/pools/PoolSettings.h"  // constructing a pool needs the whole settings record
