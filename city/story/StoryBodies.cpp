/*
 * Answers two questions for the story's components: which object entered a volume, and which
 * marker the waypoint uses. Both body lookups share BodyWhere and differ only in the test they
 * hand it. Null comes back when nothing fits, so callers can use the result directly as a
 * condition.
 */
#include "city/story/StoryBodies.h"

#include <algorithm>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/kits/markers/WaypointMarkerHud.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace story {
namespace {

// Tries the collider's own object first, then the one holding its rigidbody. With an untagged
// capsule on a child and the tag on the parent with the body, the parent is returned. When both
// are the same object it is not tested twice.
template <class Match>
engine::GameObject* BodyWhere(const engine::Collider* other, Match match) {
    if (!other) return nullptr;
    engine::GameObject* own = other->gameObject();
    if (own && match(*own)) return own;
    const engine::Rigidbody* body = other->attachedRigidbody();
    engine::GameObject* carrier = body ? body->gameObject() : nullptr;
    return carrier && carrier != own && match(*carrier) ? carrier : nullptr;
}

bool HasTag(const engine::GameObject& go, std::initializer_list<std::string_view> tags) {
    return std::any_of(tags.begin(), tags.end(), [&](std::string_view t) { return go.CompareTag(t); });
}

}  // namespace

engine::GameObject* TaggedBody(const engine::Collider* other, std::initializer_list<std::string_view> tags) {
    return BodyWhere(other, [&](const engine::GameObject& go) { return HasTag(go, tags); });
}

engine::GameObject* NamedOrTaggedBody(const engine::Collider* other, std::string_view name,
                                      std::initializer_list<std::string_view> tags) {
    return BodyWhere(other, [&](const engine::GameObject& go) { return go.Name() == name || HasTag(go, tags); });
}

engine::WaypointMarker* FirstMarker(engine::WaypointMarkerHud* hud) {
    if (!hud) return nullptr;
    // The pointer leads into the HUD's own list, so use it at once and do not store it.
    if (!hud->markers.empty()) return &hud->markers.front();
    static std::vector<engine::Ref<engine::WaypointMarkerHud>> told;
    // Drops HUDs that no longer exist, so the static list does not grow from scene to scene.
    std::erase_if(told, [](const auto& r) { return !r; });
    if (std::none_of(told.begin(), told.end(), [&](const auto& r) { return r.Get() == hud; })) {
        told.emplace_back(hud);
        engine::Log::Warning("[Story]: the marker HUD on \"" + hud->gameObject()->Name() +
                             "\" has no markers; the story's waypoint is not shown");
    }
    return nullptr;
}

}  // namespace story
