/*
 * Finds templates and materials by name. Templates stay with Templates, and Load only checks the
 * name and wraps it; materials live in one map for the whole program. LoadAsync queues a request
 * with the current world's ResourceLoader, which runs Load for it at the start of a later frame.
 */
#include "platform/resources/Resources.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/resources/ResourceLoader.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

struct MaterialEntry {
    Resources::MaterialFactory factory;
    MaterialPtr made;
};
// std::less<> lets find take a string_view without building a string.
std::map<std::string, MaterialEntry, std::less<>>& Materials() {
    static std::map<std::string, MaterialEntry, std::less<>> m;
    return m;
}

}  // namespace

Template Resources::Load(std::string_view name) {
    if (!Templates::Exists(name)) {
        Log::Warning("[Resources] no resource named '" + std::string(name) + "'");
        return {};
    }
    return Template(std::string(name));
}

bool Resources::Exists(std::string_view name) { return Templates::Exists(name); }

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view name) {
    auto request = std::make_shared<ResourceRequest>();
    request->name = std::string(name);
    request->requestedFrame = Time::frameCount;
    World::Current().Get<ResourceLoader>().Add(request);
    return request;
}

void Resources::RegisterMaterial(std::string name, MaterialFactory factory) {
    // Registering a name again also drops the material already made, so the next load runs the new
    // factory.
    Materials()[std::move(name)] = {std::move(factory), nullptr};
}

MaterialPtr Resources::LoadMaterial(std::string_view name) {
    auto it = Materials().find(name);
    if (it == Materials().end() || !it->second.factory) {
        Log::Warning("[Resources] no material named '" + std::string(name) + "'");
        return nullptr;
    }
    // A factory that returned null is run again on the next load, since null means not made yet.
    if (!it->second.made) {
        it->second.made = it->second.factory();
        if (it->second.made && it->second.made->name.empty()) it->second.made->name = std::string(name);
    }
    return it->second.made;
}

bool Resources::MaterialExists(std::string_view name) { return Materials().find(name) != Materials().end(); }

std::vector<std::string> Resources::MaterialNames() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : Materials()) out.push_back(name);
    return out;
}

void Resources::ClearMaterials() { Materials().clear(); }

void ResourceLoader::Add(std::shared_ptr<ResourceRequest> request) { pending.push_back(std::move(request)); }

void ResourceLoader::OnFrameBegin() {
    // A request finishes on the first frame after the one that made it.
    std::erase_if(pending, [](const std::shared_ptr<ResourceRequest>& r) {
        // A request from frame 10 stays queued while the count is 10 and finishes at 11.
        if (r->requestedFrame >= Time::frameCount) return false;
        r->asset = Resources::Load(r->name);
        r->progress = 1.0f;
        // Done means finished, not found: for an unknown name `asset` is empty.
        r->isDone = true;
        return true;
    });
}

}  // namespace engine
