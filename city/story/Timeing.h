#pragma once
// A mission's countdown: StartMission shows the time label and counts `missionTime` seconds down
// on game time, in whole seconds; at 0 the mission has failed: the label goes, the waypoint is
// hidden and the failure panel shows. EndMission stops it early (its mission was completed).
#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class WaypointMarkerHud;
namespace ui {
class Text;
}
}  // namespace engine

class Timeing : public engine::Component {
public:
    static constexpr const char* kShowState = "Time Anim";
    static constexpr const char* kHideState = "New State";

    engine::Ref<engine::WaypointMarkerHud> manager;
    engine::Ref<engine::GameObject> MissionFailed;
    engine::Ref<engine::GameObject> timeText;  // a label and an animator
    float missionTime = 100.0f;
    // The waypoint mission this countdown times (0: none); its last point stops the countdown.
    int missionID = 0;

    float currntTime = 0.0f;
    engine::Ref<engine::ui::Text> countdownText;
    bool missionStarted = false;

    void Start() override;
    void Update() override;
    void StartMission();
    void EndMission();

    // The label's text for `seconds` left: whole seconds, halves rounded up, never below 0.
    static std::string WholeSeconds(float seconds);
    // Stops every running countdown of mission `id` (it was completed).
    static void EndMissionsOf(int id);

private:
    void ShowTime();
};
