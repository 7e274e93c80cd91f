#pragma once
// One point of a waypoint mission. The player reaching it sees the "reached" object and hears
// its sound; a point with a next one (`dst`) moves the waypoint marker on, the last one hides the
// marker and stores the mission as completed ("Mission" + missionID = 1), after which no point of
// that mission answers the player again, in this run or the next.
#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformRef.h"

namespace engine {
class AudioSource;
class WaypointMarkerHud;
}  // namespace engine

class MissionSystem : public engine::Component {
public:
    // The player's walker may be known by this name or by either tag.
    static constexpr const char* kPlayerName = "ThirdPersonController (Player)";

    engine::Ref<engine::WaypointMarkerHud> manager;
    engine::Ref<engine::GameObject> grvacq;  // shown when the point is reached
    engine::TransformRef dst;                // the next point; empty on the last one
    int missionID = 0;
    engine::Ref<engine::AudioSource> soundSfx;

    int isCompleted = 0;

    static std::string Key(int missionID) { return "Mission" + std::to_string(missionID); }

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
