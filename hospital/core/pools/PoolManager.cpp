/*
 * Keeps pools in two structures: a vector that owns them and a name map of plain pointers into it.
 * Adding a pool checks the name, builds the pool, then registers and initialises it. Copies go
 * through a spawn path that counts them, on the live registry or, without one, on a process-wide
 * counter.
 */
#include "hospital/core/pools/PoolManager.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/scene/Template.h"

namespace Tarvel {
namespace {
// A function-local static is built on first use, so it does not depend on initialisation order
// between source files.
engine::Ref<PoolManager>& InstanceRef() {
    static engine::Ref<PoolManager> instance;
    return instance;
}
int& UnregisteredCounter() {
    static int counter = 0;
    return counter;
}
}  // namespace

std::string PoolTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below; on failure the raw
    // type name is used, and freeing null does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return text;
}

PoolManager* PoolManager::Instance() {
    return InstanceRef().Get();
}

void PoolManager::Awake() {
    if (PoolManager* other = Instance(); other && other != this) {
        engine::Log::Warning("[Pool Manager] A second pool manager was created; the first one stays in use.");
        return;
    }
    InstanceRef() = this;
}

void PoolManager::OnDestroy() {
    // A rejected second manager must not clear the reference to the first when it is destroyed.
    if (Instance() == this) {
        InstanceRef().Reset();
    }
}

void PoolManager::Initialise() {
    if (isInited) {
        return;
    }
    // Set before the loop, so a nested call returns at once. A listed pool whose name is taken is
    // skipped and the rest are still added.
    isInited = true;
    for (const PoolSettings& settings : poolsList) {
        AddPool(settings);
    }
}

bool PoolManager::CanRegister(const std::string& name) const {
    if (!poolsDictionary.count(name)) {
        return true;
    }
    engine::Log::Error("[Pool manager] Adding a new pool failed. Name \"" + name + "\" already exists.");
    return false;
}

void PoolManager::Register(std::unique_ptr<Pool> pool) {
    Pool* raw = pool.get();
    poolsDictionary.emplace(raw->Name(), raw);
    pools.push_back(std::move(pool));
    // Runs last, so the pool can already be found by name while it initialises. A generic pool has
    // by then initialised itself in its constructor.
    raw->Initialize();
}

Pool* PoolManager::AddPool(const PoolSettings& poolSettings) {
    if (!CanRegister(poolSettings.name)) {
        return nullptr;
    }
    auto pool = std::make_unique<Pool>(poolSettings);
    Pool* raw = pool.get();
    Register(std::move(pool));
    return raw;
}

Pool* PoolManager::GetPoolByName(std::string_view name) const {
    auto it = poolsDictionary.find(std::string(name));
    if (it != poolsDictionary.end()) {
        return it->second;
    }
    engine::Log::Error("[Pool Manager] Pool with name \"" + std::string(name) + "\" isn't registered!");
    return nullptr;
}

bool PoolManager::PoolExists(std::string_view name) const {
    return poolsDictionary.count(std::string(name)) > 0;
}

engine::GameObject* PoolManager::SpawnObject(const engine::Template& templateObject,
                                             engine::Transform* parent) {
    engine::GameObject* copy = engine::Instantiate(templateObject, parent);
    if (copy) {
        // Failed copies are not counted: two successes around one failure get numbers 1 and 2.
        ++spawnedObjectAmount;
    }
    return copy;
}

engine::GameObject* PoolManager::Spawn(const engine::Template& templateObject, engine::Transform* parent,
                                       int& number) {
    if (PoolManager* registry = Instance()) {
        engine::GameObject* copy = registry->SpawnObject(templateObject, parent);
        number = registry->spawnedObjectAmount;
        return copy;
    }
    engine::GameObject* copy = engine::Instantiate(templateObject, parent);
    if (copy) {
        ++UnregisteredCounter();
    }
    // On failure this is the previous number again, so test the returned copy before using it.
    number = UnregisteredCounter();
    return copy;
}

void PoolManager::Unload() {
    // With the reset, copies parented under level objects come home before the level scene goes.
    for (const auto& pool : pools) {
        pool->ReturnToPoolEverything(true);
    }
}

}  // namespace Tarvel
