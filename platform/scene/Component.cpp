/*
 * Forwards a component's calls to its owning object or to the current World, through which
 * routines and delayed calls are started and stopped. Name, tag, transform and coroutine starts
 * read owner unchecked, so the component must be attached first.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return owner->transform(); }
const std::string& Component::Name() const { return owner->Name(); }

void Component::SetEnabled(bool value) {
    // Setting the same value again is silent, so World hears only of real changes; enabled already
    // holds the new value when it does.
    if (enabled == value) return;
    enabled = value;
    World::Current().ComponentEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const {
    // Checks owner for null, so this may be asked before the component is attached; all five
    // conditions must hold.
    return enabled && owner && owner->ActiveInHierarchy() && awoken && !destroyPending;
}

bool Component::CompareTag(std::string_view tag) const { return owner->CompareTag(tag); }

RoutineHandle Component::StartCoroutine(Routine routine) { return StartCoroutine(std::string(), std::move(routine)); }

RoutineHandle Component::StartCoroutine(std::string name, Routine routine) {
    if (!owner->ActiveInHierarchy() || destroyPending) {
        Log::Warning("Coroutine couldn't be started because the game object '" + owner->Name() +
                     "' is inactive");
        // The routine is dropped unrun and the caller gets a default handle.
        return {};
    }
    return World::Current().Routines().Start(this, std::move(routine), std::move(name));
}

void Component::StopCoroutine(RoutineHandle handle) { World::Current().Routines().Stop(handle); }
void Component::StopCoroutine(std::string_view name) { World::Current().Routines().StopByName(this, name); }
void Component::StopAllCoroutines() { World::Current().Routines().StopAll(this); }

void Component::Invoke(std::string_view method, float delay) {
    World::Current().AddInvoke(this, method, delay, 0.0f, false);
}
void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    World::Current().AddInvoke(this, method, delay, repeatRate, true);
}
void Component::CancelInvoke(std::string_view method) { World::Current().CancelInvokes(this, method, false); }
// There is no name to match here; the flag true takes its place.
void Component::CancelInvoke() { World::Current().CancelInvokes(this, {}, true); }
bool Component::IsInvoking(std::string_view method) const { return World::Current().HasInvoke(this, method, false); }
bool Component::IsInvoking() const { return World::Current().HasInvoke(this, {}, true); }

}  // namespace engine
