#pragma once
// Application resources loaded by name, at once or asynchronously: templates (the engine's
// named builders) and materials made by registered factories. A name nobody registered loads
// nothing, with one log line naming it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Template.h"

namespace engine {

// An asynchronous load: done on a later frame, when `asset` holds the template (empty when no
// resource has the name).
class ResourceRequest {
public:
    bool isDone = false;
    float progress = 0.0f;
    Template asset;
    const std::string& Name() const { return name; }

private:
    friend class Resources;
    friend class ResourceLoader;
    std::string name;
    std::int64_t requestedFrame = 0;
};

class Resources {
public:
    using MaterialFactory = std::function<MaterialPtr()>;

    // The template of that name; empty, logged, when there is none.
    static Template Load(std::string_view name);
    static bool Exists(std::string_view name);
    // Done at the earliest on the next frame (the world's ResourceLoader completes it).
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view name);

    // Materials by name: the factory runs on the first load and every later load shares its
    // material, so changing it changes it everywhere it is used.
    static void RegisterMaterial(std::string name, MaterialFactory factory);
    static MaterialPtr LoadMaterial(std::string_view name);  // null, logged, when unknown
    static bool MaterialExists(std::string_view name);
    static std::vector<std::string> MaterialNames();
    // Forgets the registered materials and the ones made (tests, a fresh run).
    static void ClearMaterials();
};

}  // namespace engine
