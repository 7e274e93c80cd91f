/*
 * Polls the touches once a frame and turns them into handler calls. Each finger has a record in
 * the pointers map, made when its touch begins and erased when it ends, is cancelled or vanishes.
 * Press picks the objects that take the press and the drag, and Move and Release keep sending to
 * those even when the finger is over something else. Handlers receive the stored record itself, so
 * what they change in it affects the later steps.
 */
#include "platform/ui/EventSystem.h"

#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/UISystem.h"

namespace engine::ui {
namespace {

// Looks only at the target itself, as GetEventHandler has already climbed to the right object. The
// handler is looked up again at each send, so a target that has since been deactivated, or does
// not implement I, is passed over.
template <class I, class Call>
void Send(const Ref<GameObject>& target, Call call) {
    if (I* h = EventSystem::FindHandler<I>(target.Get())) {
        call(*h);
    }
}

}  // namespace

// Null when there is no world or it holds no event system; unlike Awake of a canvas, this asks
// only for what exists.
EventSystem* EventSystem::current() {
    World* w = World::TryCurrent();
    return w ? w->Find<EventSystem>() : nullptr;
}

// Reads the hit stored by the last Press or Move, without a new raycast. A negative id matches any
// pointer.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, p] : pointers) {
        if ((pointerId < 0 || id == pointerId) && p.pointerEnter) {
            return true;
        }
    }
    return false;
}

void EventSystem::OnFrameBegin() {
    std::vector<int> seen;
    const int n = Input::touchCount();
    for (int i = 0; i < n; ++i) {
        const Touch t = Input::GetTouch(i);
        seen.push_back(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            PointerEventData p;
            p.pointerId = t.fingerId;
            p.position = t.position;
            pointers[t.fingerId] = p;
            // Works on the stored record rather than the local one, because the chosen targets
            // must last into later frames.
            Press(pointers[t.fingerId]);
            continue;
        }
        auto it = pointers.find(t.fingerId);
        if (it == pointers.end()) {
            continue;  // pressed before this system existed
        }
        PointerEventData& p = it->second;
        // Taken before position is overwritten: from (100, 50) to (103, 50) the delta is (3, 0).
        p.delta = t.position - p.position;
        p.position = t.position;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // The last frame of a touch goes straight to Release, so motion in it updates position
            // and delta but sends no OnDrag.
            Release(p, t.phase == TouchPhase::Canceled);
            pointers.erase(it);
        } else {
            Move(p);
        }
    }
    // A pointer whose touch vanished without an end is cancelled.
    for (auto it = pointers.begin(); it != pointers.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            Release(it->second, true);
            it = pointers.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::Press(PointerEventData& p) {
    GameObject* hit = UISystem::Get().Raycast(p.position);
    p.pointerEnter = hit;
    p.pointerCurrentRaycast = {hit, p.position};
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    p.pressPosition = p.position;
    p.delta = {0, 0};
    p.eligibleForClick = true;
    p.dragging = false;
    // Set before any handler runs, so OnPointerDown or OnInitializePotentialDrag can clear it to
    // drag from the first motion.
    p.useDragThreshold = true;
    p.rawPointerPress = hit;
    p.clickCount = 1;
    // The drag target is chosen before the press is delivered, so a handler that moves itself
    // under the finger (a floating joystick) still gets the drag.
    GameObject* dragGo = GetEventHandler<IDragHandler>(hit);
    GameObject* pressGo = GetEventHandler<IPointerDownHandler>(hit);
    if (pressGo) {
        Send<IPointerDownHandler>(Ref<GameObject>(pressGo),
                                  [&p](IPointerDownHandler& h) { h.OnPointerDown(p); });
    }
    // With no press handler on the hit object or above it, the click handler becomes the press
    // target; otherwise Release would have nothing to click.
    if (!pressGo) {
        pressGo = GetEventHandler<IPointerClickHandler>(hit);
    }
    p.pointerPress = pressGo;
    p.pointerDrag = dragGo;
    if (dragGo) {
        Send<IInitializePotentialDragHandler>(
            p.pointerDrag, [&p](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
    }
}

void EventSystem::Move(PointerEventData& p) {
    GameObject* hit = UISystem::Get().Raycast(p.position);
    p.pointerEnter = hit;
    p.pointerCurrentRaycast = {hit, p.position};
    if (!p.pointerDrag) {
        return;
    }
    const bool moving = p.delta != Vector2{0, 0};
    // Distance is measured from the press, not per frame, so a slow drag adds up. With a threshold
    // of 10, a press at (100, 100) starts dragging at (106, 108).
    if (!p.dragging && moving &&
        (!p.useDragThreshold || Vec2::Distance(p.position, p.pressPosition) >= pixelDragThreshold)) {
        // Sent while dragging is still false; the first OnDrag follows in the same call.
        Send<IBeginDragHandler>(p.pointerDrag, [&p](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
    }
    if (!p.dragging || !moving) {
        return;
    }
    // Dragging something other than what took the press releases the press, without a click.
    if (p.pointerPress && p.pointerPress != p.pointerDrag) {
        Send<IPointerUpHandler>(p.pointerPress, [&p](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        // With the press cleared, this block does not run again and Release sends no second
        // OnPointerUp.
        p.pointerPress.Reset();
        p.rawPointerPress.Reset();
    }
    Send<IDragHandler>(p.pointerDrag, [&p](IDragHandler& h) { h.OnDrag(p); });
}

// Sends up, then click, then end of drag. A cancelled touch still gets the up and the end of drag,
// so handlers can let go of their state, but no click.
void EventSystem::Release(PointerEventData& p, bool canceled) {
    GameObject* hit = UISystem::Get().Raycast(p.position);
    p.pointerCurrentRaycast = {hit, p.position};
    if (p.pointerPress) {
        Send<IPointerUpHandler>(p.pointerPress, [&p](IPointerUpHandler& h) { h.OnPointerUp(p); });
    }
    GameObject* clickGo = GetEventHandler<IPointerClickHandler>(hit);
    // The object that took the press must itself be the nearest click handler under the pointer
    // now. Dragging that same object does not rule out the click.
    if (!canceled && p.eligibleForClick && p.pointerPress && p.pointerPress.Get() == clickGo) {
        Send<IPointerClickHandler>(p.pointerPress, [&p](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
    if (p.pointerDrag && p.dragging) {
        Send<IEndDragHandler>(p.pointerDrag, [&p](IEndDragHandler& h) { h.OnEndDrag(p); });
    }
    p.pointerPress.Reset();
    p.pointerDrag.Reset();
    p.pointerEnter.Reset();
    p.dragging = false;
}

}  // namespace engine::ui
