#pragma once
// Turns touches (the mouse is one) into UI pointer events: down on the front-most element that
// handles it, drags once the pointer has moved past a threshold, up, then click when released
// over the element that took the press. Handlers are found on the hit object or its parents.
// It runs at the start of a frame, right after the input has advanced.
#include <map>

#include "platform/scene/Component.h"
#include "platform/scene/System.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {

class EventSystem final : public System {
public:
    static constexpr int kOrder = -90;  // after InputSystem
    EventSystem() { order = kOrder; }
    void OnFrameBegin() override;

    float pixelDragThreshold = 10.0f;

    // True when the pointer (any, for -1) is over a UI element that blocks raycasts.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    static EventSystem* current();

    // The nearest object from `go` upwards with an active, enabled component implementing I.
    template <class I>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->Parent())
            if (FindHandler<I>(t->gameObject())) return t->gameObject();
        return nullptr;
    }
    template <class I>
    static I* FindHandler(GameObject* go) {
        if (!go || !go->ActiveInHierarchy()) return nullptr;
        for (const auto& c : go->Components())
            if (auto* h = dynamic_cast<I*>(c.get()); h && c->Enabled() && !go->IsDestroyPending()) return h;
        return nullptr;
    }

private:
    void Press(PointerEventData& p);
    void Move(PointerEventData& p);
    void Release(PointerEventData& p, bool canceled);
    std::map<int, PointerEventData> pointers;
};

}  // namespace engine::ui
