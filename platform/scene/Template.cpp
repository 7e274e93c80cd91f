/*
 * Keeps builders in a name-keyed map and turns a Template into a live object. Both Instantiate
 * overloads go through Build, which creates the root and runs its builder inside a construction
 * bracket, so components attached there get Awake only once the outermost bracket closes, with the
 * caller's pose already applied.
 */
#include "platform/scene/Template.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace engine {
namespace {
std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
    static std::map<std::string, TemplateBuilder, std::less<>> registry;
    return registry;
}
}  // namespace

// Registering a name again replaces its earlier builder.
void Templates::Register(std::string name, TemplateBuilder builder) { Registry()[std::move(name)] = std::move(builder); }
bool Templates::Exists(std::string_view name) { return Registry().find(name) != Registry().end(); }
void Templates::Clear() { Registry().clear(); }

namespace {
GameObject* Build(const Template& t, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    auto it = Registry().find(t.name);
    if (it == Registry().end()) {
        Log::Error("[Templates] No template named '" + t.name + "'");
        return nullptr;
    }
    World& world = World::Current();
    world.BeginConstruction();
    GameObject* go = GameObject::Create(t.name, parent);
    // Runs a copy because re-registering this same name would otherwise overwrite the function
    // while it executes.
    const TemplateBuilder builder = it->second;  // the builder may register templates itself
    builder(*go);
    // The caller's pose wins over whatever the builder set on the root.
    if (position) go->transform()->SetPositionAndRotation(*position, *rotation);
    world.EndConstruction();
    return go;
}
}  // namespace

GameObject* Instantiate(const Template& t, Transform* parent) { return Build(t, parent, nullptr, nullptr); }

GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    // Build reads the rotation whenever a position is given, so the two are passed together.
    return Build(t, parent, &position, &rotation);
}

}  // namespace engine
