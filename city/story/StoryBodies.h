#pragma once
// Who walked into a story volume: the collider's object, or the object of the body it moves with
// (a player's capsule may sit on a child), when it carries one of the given tags.
#include <initializer_list>
#include <string_view>

namespace engine {
class Collider;
class GameObject;
class WaypointMarkerHud;
struct WaypointMarker;
}  // namespace engine

namespace story {

engine::GameObject* TaggedBody(const engine::Collider* other, std::initializer_list<std::string_view> tags);
// The same by name or tag: the waypoints know the player by either.
engine::GameObject* NamedOrTaggedBody(const engine::Collider* other, std::string_view name,
                                      std::initializer_list<std::string_view> tags);

// Marker 0 of the HUD, the only one the story uses; null (logged once per HUD) when it has none.
engine::WaypointMarker* FirstMarker(engine::WaypointMarkerHud* hud);

}  // namespace story
