/*
 * Shows pop-ups by looking up a style's case and waking an object from that case's pool.
 * Inititalise must run first: it publishes the controller that the static SpawnFloatingText works
 * through, builds the pools and fills the style lookup. After that a pop-up runs by itself, and
 * the lookup holds indexes into floatingTextCases, so that list must keep its order.
 */
#include "hospital/core/effects/FloatingTextController.h"

#include "hospital/core/effects/FloatingTextBaseBehaviour.h"
#include "hospital/core/pools/Pool.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Tarvel {

namespace {
engine::Ref<FloatingTextController> floatingTextController;
}

FloatingTextController* FloatingTextController::Instance() {
    return floatingTextController.Get();
}

void FloatingTextController::Inititalise() {
    floatingTextController = this;
    floatingTextLink.clear();
    for (int i = 0; i < static_cast<int>(floatingTextCases.size()); ++i) {
        FloatingTextCase& c = floatingTextCases[i];
        c.floatingTextPool = std::make_shared<Pool>(PoolSettings(c.floatingTextBehaviour, 1, true));
        c.floatingTextPool->Initialize();
        // emplace keeps an entry that is already there: with Money at indexes 0 and 2, the link
        // stays 0 and the pool of case 2 is never spawned from.
        if (!floatingTextLink.emplace(c.floatingTextStyle, i).second) {
            engine::Log::Error("[Floating Text]: style " +
                               std::to_string(static_cast<int>(c.floatingTextStyle)) +
                               " has two cases; the first is used");
        }
    }
}

void FloatingTextController::OnDestroy() {
    // Another controller may have taken over the handle by now, and that one must stay reachable.
    if (floatingTextController.Get() == this) {
        floatingTextController.Reset();
    }
}

FloatingTextBaseBehaviour* FloatingTextController::SpawnFloatingText(FloatingTextStyle floatingTextStyle,
                                                                     const std::string& text,
                                                                     const engine::Vector3& position) {
    FloatingTextController* c = Instance();
    if (!c) {
        return nullptr;
    }
    auto it = c->floatingTextLink.find(floatingTextStyle);
    if (it == c->floatingTextLink.end()) {
        return nullptr;
    }
    Pool* pool = c->floatingTextCases[it->second].FloatingTextPool();
    engine::GameObject* object = pool ? pool->GetPooledObject() : nullptr;
    if (!object) {
        return nullptr;
    }
    // Moved before it is switched on, so a reused pop-up does not appear where it last stood.
    object->transform()->SetPosition(position);
    object->SetActive(true);
    auto* behaviour = object->GetComponent<FloatingTextBaseBehaviour>();
    if (!behaviour) {
        engine::Log::Error("[Floating Text]: " + object->Name() + " has no floating text component");
        object->SetActive(false);
        return nullptr;
    }
    // Runs once the object is active, because OnDisable kills the tweens a pop-up keeps.
    behaviour->Activate(text);
    return behaviour;
}

}  // namespace Tarvel
