#include "content/Content.h"

#include "content/ConsentScene.h"
#include "content/DepiStartPlaceholder.h"
#include "content/Sandbox.h"
#include "platform/scene/SceneManager.h"

namespace content {

void RegisterAll() {
    RegisterConsentScene();
    RegisterDepiStartPlaceholder();
    RegisterSandbox();
    // The build order: a scene's build index is its place here.
    engine::SceneRegistry::SetBuildOrder({"Consent", "DepiStart", "Sandbox"});
}

}  // namespace content
