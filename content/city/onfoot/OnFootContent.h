#pragma once
// What the city's scenes need to put a player on foot: the person's animator states (walking,
// running, crouching, jumping, swimming, sitting, and the home's and the intro's poses, one
// controller for every person), the player with its character, input, footsteps and orbit camera,
// the on-screen controls, the flyable helicopter with its follow camera and a few synthesized sounds.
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

// A person's looks: shirt, trousers, hair (0xRRGGBB) and size.
struct PersonLook {
    unsigned shirt = 0xFFB347, trousers = 0x3A4670, hair = 0x5C3A1E;
    float size = 1.0f;
};
// Gives `go` an animator with PersonController() and a person rig of that look, walking by "Forward".
// A skinned body hands its bones on to the wardrobe's clothes.
void MakePerson(engine::GameObject* go, const PersonLook& look, bool skinned = false);
// A person's body: an upright rigid body of `mass` with a capsule standing on its feet.
void GivePersonBody(engine::GameObject* go, float mass, float radius, float height);
// The player's look, and the girl's.
inline constexpr PersonLook kPlayerLook{};
inline constexpr PersonLook kGirlLook{0xFF6F91, 0xFFFFFF, 0x3B2314, 0.93f};

struct PlayerSetup {
    engine::Vector3 at{0.0f};
    float yaw = 0.0f;
    PersonLook look = kPlayerLook;
    bool vehicles = false;         // may get into cars (the city)
    bool skinned = false;          // a skinned body, for the wardrobe's clothes (the city)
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
OnFootPlayer BuildPlayer(const PlayerSetup& setup);

// The flyable helicopter, "Drone", tagged "Player", its rotor spinning; its cabin is tagged
// `followTag` for its follow camera. With `flying` false it stands with its controls off.
engine::GameObject* BuildHelicopter(const engine::Vector3& at, float yaw, const char* followTag, bool flying = true);
// A camera that follows the helicopter tagged "Player1" (second = false) or "Player2". Not the
// main camera: a higher depth, so switched on it is what is drawn.
engine::Camera* BuildHelicopterCamera(const std::string& name, bool second);

// Short synthesized sounds of these scenes.
engine::AudioClipPtr Splash();
engine::AudioClipPtr DoorCreak();
engine::AudioClipPtr Bark();
engine::AudioClipPtr Voice();
engine::AudioClipPtr Ding();

}  // namespace content::onfoot
