/*
 * Keeps the light listed in the world's RenderRegistry while it is enabled.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderRegistry.h"
#include "platform/scene/World.h"

namespace engine {

void Light::OnEnable() { World::Current().Get<RenderRegistry>().Add(this); }
void Light::OnDisable() {
    if (auto* reg = World::Current().Find<RenderRegistry>()) reg->Remove(this);
}
Light::~Light() {
    // The light may be destroyed when no world is current.
    if (World* w = World::TryCurrent())
        if (auto* reg = w->Find<RenderRegistry>()) reg->Remove(this);
}

}  // namespace engine
