#pragma once
// What the city's scenes need to put a player on foot: the person's animator states (walking,
// running, crouching, jumping, swimming, sitting, and the home's and the intro's poses, one
// controller for every person), the player with its character, input, footsteps and orbit camera,
// the on-screen controls, the flyable helicopter with its follow camera, a few synthesized sounds
// and a full-screen fade driven by animator states.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class AnimatorController;
class Camera;
class OrbitCamera;
namespace ui {
class Image;
}
}  // namespace engine

namespace content::onfoot {

// Every person state the game plays by name, with the character's parameters and transitions.
std::shared_ptr<const engine::AnimatorController> PersonController();
// The names of PersonController's states (for the content contract).
const std::vector<std::string>& PersonStates();

struct PlayerSpec {
    engine::Vector3 at{0.0f};
    float yaw = 0.0f;
    unsigned shirt = 0xFFB347, trousers = 0x3A4670, hair = 0x5C3A1E;
    bool vehicles = false;         // may get into cars (the city)
    float cameraDistance = 4.5f;   // metres behind
    float cameraPitch = 14.0f;
    std::string canvasName = "OnFoot Canvas";
};
struct OnFootPlayer {
    engine::GameObject* player = nullptr;  // tagged "dambul"
    engine::Camera* camera = nullptr;      // tagged "MainCamera"
    engine::OrbitCamera* orbit = nullptr;
    engine::GameObject* canvas = nullptr;    // the HUD's screen canvas
    engine::GameObject* controls = nullptr;  // the on-screen joystick and buttons
};
// The player on foot: a rigid body with a capsule, the person rig, the character and its input,
// footsteps, the script's steering mark; the main camera orbiting it; the on-screen controls.
OnFootPlayer BuildPlayer(const PlayerSpec& spec);

// The flyable helicopter, "Drone", tagged "Player", its rotor spinning; its cabin is tagged
// `followTag` for its follow camera. With `flying` false it stands with its controls off.
engine::GameObject* BuildHelicopter(const engine::Vector3& at, float yaw, const char* followTag, bool flying = true);
// A camera that follows the helicopter tagged "Player1" (second = false) or "Player2", with the
// wheel and pinch zoom of its field of view. Not the main camera: switch it on to look through it.
engine::Camera* BuildHelicopterCamera(const std::string& name, bool second);

// Short synthesized sounds of these scenes.
engine::AudioClipPtr Splash();
engine::AudioClipPtr DoorCreak();
engine::AudioClipPtr Bark();
engine::AudioClipPtr Voice();
engine::AudioClipPtr Ding();

// A full-screen colour whose opacity follows its animator's state: each state names a rise from
// `from` to `to` over the state's length and, with `dip`, back again.
class StateFade : public engine::Component {
public:
    struct Curve {
        std::string state;
        float from = 0.0f, to = 1.0f;
        bool dip = false;
    };
    engine::Ref<engine::ui::Image> image;
    std::vector<Curve> curves;
    void LateUpdate() override;
};
// A screen canvas holding a StateFade of `rgb` with those states (each `seconds` long); the
// canvas's animator is what the story plays them on.
engine::GameObject* BuildStateFade(const std::string& name, unsigned rgb, const std::vector<StateFade::Curve>& curves,
                                   float seconds, int sortingOrder);

}  // namespace content::onfoot
