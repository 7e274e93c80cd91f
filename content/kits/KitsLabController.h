#pragma once
// Runs the Kits Lab: which kit the player is trying (walking round the figure with the orbit
// camera, flying the helicopter, flying the aeroplane), the waypoint marker on the beacon, and
// the typed messages. Keys 1 to 5 or the buttons along the bottom; R puts the current vehicle
// back where it started; comma and full stop swing the view round. It also gives `state FILE`
// the lab's state.
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class OrbitCamera;
class TypewriterText;
class WaypointMarkerHud;
namespace ui {
class Text;
}
}  // namespace engine

namespace content::kitslab {

class KitsLabController : public engine::Component {
public:
    enum class Mode { Walk, Helicopter, Aeroplane };

    engine::Ref<engine::GameObject> figure, helicopter, aeroplane, beacon;
    engine::Ref<engine::OrbitCamera> orbit;
    engine::Ref<engine::WaypointMarkerHud> markers;
    engine::Ref<engine::TypewriterText> typer;
    engine::Ref<engine::GameObject> messagePanel;
    engine::Ref<engine::ui::Text> hint;
    std::vector<std::string> messages;
    float messageShowSeconds = 6.0f;  // after the typing is done

    void SetMode(Mode mode);
    Mode CurrentMode() const { return mode; }
    void ToggleMarker();
    void NextMessage();
    // Puts the current vehicle (or the figure) back at its start, parked.
    void ResetCurrent();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Pose {
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1, 0, 0, 0};
    };
    void SwitchHelicopter(bool on);
    void SwitchAeroplane(bool on);
    std::string StateJson() const;

    Mode mode = Mode::Walk;
    Pose figureStart, helicopterStart, aeroplaneStart;
    std::size_t nextMessage = 0;
    float shownFor = -1.0f;  // seconds the finished message has stayed up; below 0 while none is
};

}  // namespace content::kitslab
