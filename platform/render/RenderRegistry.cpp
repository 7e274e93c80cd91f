#include "platform/render/RenderRegistry.h"

#include "platform/render/Renderer.h"

namespace engine {

void RenderRegistry::Add(Renderer* r) {
    if (r->registrySlot >= 0) return;
    r->registrySlot = static_cast<int>(renderers.size());
    renderers.push_back(r);
}

void RenderRegistry::Remove(Renderer* r) {
    const int slot = r->registrySlot;
    if (slot < 0 || slot >= static_cast<int>(renderers.size()) || renderers[static_cast<std::size_t>(slot)] != r)
        return;
    // Swap with the last: removal in constant time; the order is not part of the contract.
    Renderer* last = renderers.back();
    renderers[static_cast<std::size_t>(slot)] = last;
    last->registrySlot = slot;
    renderers.pop_back();
    r->registrySlot = -1;
}

}  // namespace engine
