#include "content/Content.h"

#include "content/Sandbox.h"
#include "platform/scene/SceneManager.h"

namespace content {

void RegisterAll() {
    RegisterSandbox();
    // The build order: a scene's build index is its place here.
    engine::SceneRegistry::SetBuildOrder({"Sandbox"});
}

}  // namespace content
