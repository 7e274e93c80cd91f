/*
 * Builds the people, player, helicopter and sounds that on-foot scenes are assembled from, and
 * wires their components together. PersonController, PersonStates and the sound functions make
 * their result on the first call and return that same one afterwards, while the Make, Give and
 * Build functions add or create objects on each call. BuildPlayer ties the pieces together: body
 * first, then the animated figure, the character, its input, the camera and the canvas. The pose
 * table feeds the controller, and the list of state names is read back from the controller, so a
 * new row in the table reaches both.
 */
#include "content/city/onfoot/OnFootContent.h"

#include <cmath>

#include "city/onfoot/CameraScript1.h"
#include "city/onfoot/CameraScript2.h"
#include "city/onfoot/ThirdPersonCharacter.h"
#include "city/onfoot/ThirdPersonUserControl.h"
#include "content/GameControls.h"
#include "content/Outdoors.h"
#include "content/city/flow/FlowKit.h"
#include "content/city/onfoot/ViewTurnKeys.h"
#include "content/kits/KitsLabModels.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Random.h"
#include "platform/input/ScriptSteered.h"
#include "platform/kits/helicopter/HelicopterControl.h"
#include "platform/kits/helicopter/HelicopterRotor.h"
#include "platform/kits/orbit/OrbitCamera.h"
#include "platform/kits/vehicles/GameControl.h"
#include "platform/kits/vehicles/OnScreenControls.h"
#include "platform/kits/vehicles/VehicleEntry.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilder.h"

namespace content::onfoot {

using namespace engine;
using AC = AnimatorController;

namespace {

// One row becomes one animator state of the same name. `loop` decides more than repetition: a row
// with false also gets a transition back to Grounded, while a looping pose has no transition out
// and holds until code plays another state.
struct Pose {
    const char* name;
    float length;
    bool loop;
    RigMotion motion;
};
// The poses played by name: the intro's, the home's and the girl's. One-shot ones go back to
// walking when they end.
constexpr Pose kPoses[] = {
    {"Sitting Idle (1)", 2.0f, true, RigMotion::Sit},  {"Sitting", 2.0f, true, RigMotion::Sit},
    {"Sitting Idle2", 1.2f, false, RigMotion::Pick},   {"Running", 0.8f, true, RigMotion::Run},
    {"ParkacVanna", 2.0f, true, RigMotion::Lie},       {"female_sitt-s-loop 0", 2.0f, true, RigMotion::Sit},
    {"Rest 0", 2.0f, true, RigMotion::Sit},            {"Sit_Hands", 2.0f, true, RigMotion::Sit},
    {"13_03", 2.0f, true, RigMotion::Lie},             {"sleep", 2.0f, true, RigMotion::Lie},
    {"Open Door", 1.2f, false, RigMotion::Pick},       {"Close Door", 1.2f, false, RigMotion::Pick},
    {"Take", 1.2f, false, RigMotion::Pick},            {"Take 0", 1.2f, false, RigMotion::Pick},
    {"girl_idle1 0 1", 2.0f, true, RigMotion::Idle},   {"female_Idle wall 0", 2.0f, true, RigMotion::Idle},
    {"Getup", 1.0f, false, RigMotion::Pick},           {"Girl xar@", 1.5f, false, RigMotion::Pick},
    {"Girl xar@ 0", 1.5f, false, RigMotion::Pick},     {"Arm_Cat|Jump", 1.0f, false, RigMotion::Jump},
};

// Fills a single layer: parameters, then states, then the transitions that refer to both by name.
// No transition leads into a pose, so poses are entered only when code plays them by name.
std::shared_ptr<const AC> MakePersonController() {
    auto c = std::make_shared<AC>();
    using T = AnimatorControllerParameterType;
    for (const char* p : {ThirdPersonCharacter::kForward, ThirdPersonCharacter::kTurn, ThirdPersonCharacter::kJump,
                          ThirdPersonCharacter::kJumpLeg})
        c->AddParameter(p, T::Float);
    c->AddParameter(ThirdPersonCharacter::kCrouch, T::Bool);
    // With a default of false, the Grounded to Airborne transition below would hold before the
    // character had reported anything.
    c->AddParameter(ThirdPersonCharacter::kOnGround, T::Bool, 1.0f);  // standing until told otherwise
    c->AddParameter("Swiming", T::Bool);
    c->AddParameter("IsJumping", T::Bool);
    const int l = c->AddLayer("Base");
    c->AddState(l, "Grounded", 1.0f, true, RigMotion::Locomotion);
    c->AddState(l, "Crouching", 1.0f, true, RigMotion::Crouch);
    c->AddState(l, "Airborne", 1.0f, true, RigMotion::Jump);
    c->AddState(l, "Swim", 1.6f, true, RigMotion::Swim);
    for (const Pose& p : kPoses) c->AddState(l, p.name, p.length, p.loop, p.motion);
    c->SetDefaultState(l, "Grounded");
    // This pair tests one flag both ways, so the two conditions can't hold together and make the
    // figure flicker between standing and crouching.
    c->AddTransition(l, "Grounded", "Crouching", {AC::If(ThirdPersonCharacter::kCrouch)}, 0.15f);
    c->AddTransition(l, "Crouching", "Grounded", {AC::IfNot(ThirdPersonCharacter::kCrouch)}, 0.15f);
    // Poses are not in this list, so "Swiming" does not interrupt one; a one-shot pose first
    // returns to Grounded and goes on to Swim from there.
    for (const char* from : {"Grounded", "Crouching", "Airborne"})
        c->AddTransition(l, from, "Swim", {AC::If("Swiming")}, 0.3f);
    // Swimming ends through Grounded even over a drop; if the ground flag is false, the next
    // transition then carries on to Airborne.
    c->AddTransition(l, "Swim", "Grounded", {AC::IfNot("Swiming")}, 0.3f);
    for (const char* from : {"Grounded", "Crouching"})
        c->AddTransition(l, from, "Airborne", {AC::IfNot(ThirdPersonCharacter::kOnGround)}, 0.1f);
    // Lets a jump start while the ground flag is still true. Crouching has no such transition, so
    // a crouched figure stands up first or leaves the ground by the flag.
    c->AddTransition(l, "Grounded", "Airborne", {AC::If("IsJumping")}, 0.1f);
    // Both conditions are needed: at take-off the ground flag may still be true while "IsJumping"
    // is set, and testing the flag alone would send the figure back and forth between the two
    // states.
    c->AddTransition(l, "Airborne", "Grounded", {AC::If(ThirdPersonCharacter::kOnGround), AC::IfNot("IsJumping")}, 0.1f);
    // The empty condition list makes the end of the pose the only trigger, so no parameter has to
    // be set to release a one-shot.
    for (const Pose& p : kPoses)
        if (!p.loop) c->AddExitTransition(l, p.name, "Grounded", 1.0f, {}, 0.25f);
    return c;
}

// A clip from a function of time, at the mixer's rate.
AudioClipPtr Synth(const char* name, float seconds, float (*f)(float t, std::uint32_t& seed)) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    // The count is cut to a whole number: at a rate of 48000, for example, 0.5 seconds gives 24000
    // samples. `f` receives seconds, not an index, so a sound keeps its pitch at another rate.
    clip->samples.resize(static_cast<std::size_t>(seconds * static_cast<float>(clip->frequency)));
    // A fixed start makes each clip come out the same on every run. `f` takes the seed by
    // reference, so the noise continues from one sample to the next.
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = f(static_cast<float>(i) / static_cast<float>(clip->frequency), seed);
    return clip;
}

// Steps the seed, relying on unsigned wrap-around, and maps its upper 24 bits to the range from -1
// up to just below 1. For example, upper bits of 8388608 give 0, and 0 gives -1.
float Noise(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
}

}  // namespace

// All figures share this one controller, which is why it is handed out as const.
std::shared_ptr<const AnimatorController> PersonController() {
    static const std::shared_ptr<const AC> controller = MakePersonController();
    return controller;
}

const std::vector<std::string>& PersonStates() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& s : PersonController()->Layers()[0].states) n.push_back(s.name);
        return n;
    }();
    return names;
}

AudioClipPtr Splash() {
    static const AudioClipPtr clip = Synth("Splash", 0.9f, [](float t, std::uint32_t& s) {
        // The decay leaves about 1% of the level at 0.9 seconds, so the clip can stop there
        // without an audible cut.
        return 0.7f * Noise(s) * std::exp(-t * 5.0f) * (0.6f + 0.4f * std::sin(t * 40.0f));
    });
    return clip;
}
AudioClipPtr DoorCreak() {
    static const AudioClipPtr clip = Synth("Door Creak", 0.7f, [](float t, std::uint32_t& s) {
        const float hz = 180.0f + 90.0f * std::sin(t * 6.0f);
        // The last sine rises from zero and returns to it at 0.7 seconds. That divisor repeats the
        // clip length, so change both together.
        return 0.35f * std::sin(6.2831853f * hz * t) * (0.7f + 0.3f * Noise(s)) * std::sin(3.14159f * t / 0.7f);
    });
    return clip;
}
AudioClipPtr Bark() {
    static const AudioClipPtr clip = Synth("Bark", 0.5f, [](float t, std::uint32_t& s) {
        // Restarting the time every 0.25 seconds puts two barks into the half-second clip. At t =
        // 0.30, `bark` is 0.05 and `hz` is 395.
        const float bark = std::fmod(t, 0.25f);
        const float hz = 420.0f - 500.0f * bark;
        return 0.6f * (std::sin(6.2831853f * hz * bark) + 0.3f * Noise(s)) * std::exp(-bark * 18.0f);
    });
    return clip;
}
AudioClipPtr Voice() {
    static const AudioClipPtr clip = Synth("Voice", 1.2f, [](float t, std::uint32_t&) {
        const float hz = 260.0f + 40.0f * std::sin(t * 9.0f);
        // The 1.2 here is the clip length again, fading the sound in and out; the other slow sine
        // makes the loudness waver between 20% and 100%.
        return 0.3f * std::sin(6.2831853f * hz * t) * std::sin(3.14159f * t / 1.2f) * (0.6f + 0.4f * std::sin(t * 23.0f));
    });
    return clip;
}
AudioClipPtr Ding() {
    static const AudioClipPtr clip = Synth("Ding", 0.8f, [](float t, std::uint32_t&) {
        return 0.4f * std::sin(6.2831853f * 880.0f * t) * std::exp(-t * 5.0f);
    });
    return clip;
}

void MakePerson(GameObject* go, const PersonLook& look, bool skinned) {
    go->AddComponent<Animator>()->SetController(PersonController());
    auto* rig = go->AddComponent<ProceduralRig>();
    rig->speedParameter = ThirdPersonCharacter::kForward;
    rig->fullSpeed = 1.0f;
    rig->shirtColor = RgbColor(look.shirt);
    rig->pantsColor = RgbColor(look.trousers);
    rig->hairColor = RgbColor(look.hair);
    rig->size = look.size;
    rig->skinnedBody = skinned;
    // Build runs last, once colours, size and skinning have been set on the rig.
    rig->Build(RigKind::Person);
}

void GivePersonBody(GameObject* go, float mass, float radius, float height) {
    auto* body = go->AddComponent<Rigidbody>();
    body->mass = mass;
    // Keeps collisions from tipping the capsule over.
    body->constraints = RigidbodyConstraints::FreezeRotation;
    // The character sets its own speed each step: without friction it slides along a wall it
    // walks into at a slant, as a person would, instead of sticking to it.
    body->friction = 0.0f;
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->radius = radius;
    capsule->height = height;
    // Raises the capsule by half its height so that the object's origin lies at the feet: a height
    // of 1.8 puts the centre at 0.9 and the span from 0 to 1.8.
    capsule->center = {0, height * 0.5f, 0};
}

OnFootPlayer BuildPlayer(const PlayerSetup& setup) {
    OnFootPlayer out;
    GameObject* player = GameObject::Create("Player (On Foot)");
    player->SetTag("dambul");
    player->transform()->SetPosition(setup.at);
    player->transform()->SetEulerAngles({0, setup.yaw, 0});
    GivePersonBody(player, 70.0f, 0.3f, 1.8f);
    MakePerson(player, setup.look, setup.skinned);
    auto* steps = player->AddComponent<AudioSource>();
    // The source only serves the character's footsteps, so it stays silent at the start.
    steps->playOnAwake = false;
    steps->volume = 0.5f;
    auto* character = player->AddComponent<ThirdPersonCharacter>();
    character->m_FootstepSounds = {SoundBank::Get("footstep1"), SoundBank::Get("footstep2"),
                                   SoundBank::Get("footstep3"), SoundBank::Get("footstep4")};
    character->m_AudioSource = steps;
    auto* control = player->AddComponent<ThirdPersonUserControl>();
    control->m_Character = character;
    // The run key and the view's turn keys are the binding table's, defined here for any scene.
    DefineCityControls();
    control->runAction = kRunAction;
    player->AddComponent<ScriptSteered>();
    // While driving, both the input and the character are switched off, so the keys don't also
    // walk the player.
    if (setup.vehicles) player->AddComponent<VehicleEntry>()->disableWhileDriving = {control, character};
    out.player = player;

    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<Camera>();
    cam->fieldOfView = 60.0f;
    cam->nearClipPlane = 0.2f;
    cam->farClipPlane = 1500.0f;
    camObject->AddComponent<AudioListener>();
    auto* orbit = camObject->AddComponent<OrbitCamera>();
    orbit->SetTarget(player->transform());
    orbit->targetOffset = {0.0f, 1.55f, 0.0f};
    orbit->distance = setup.cameraDistance;
    orbit->maxDistance = 12.0f;
    // Starts with the player's own yaw, so the view opens from behind the player.
    orbit->yaw = setup.yaw;
    orbit->pitch = setup.cameraPitch;
    // When nobody turns the view, it swings back behind the walker.
    orbit->alignBehindTarget = true;
    orbit->alignDelay = 2.0f;
    // ViewTurnKeys looks up the OrbitCamera on its own object, so it has to sit on the camera
    // rather than on the player.
    auto* turnKeys = camObject->AddComponent<ViewTurnKeys>();
    turnKeys->leftAction = kTurnLeftAction;
    turnKeys->rightAction = kTurnRightAction;
    camObject->AddComponent<Vignette>()->SetEnabled(false);
    // Comes after the target, distance and angles are set, since it places the camera from them.
    orbit->Snap();
    out.camera = cam;
    out.orbit = orbit;

    ui::Canvas* canvas = ui::UIBuilder::CreateCanvas(setup.canvasName, 6);
    out.canvas = canvas->gameObject();
    canvas->gameObject()->AddComponent<GameControl>();
    out.controls = OnScreenControls::Build(canvas)->gameObject();
    return out;
}

GameObject* BuildHelicopter(const Vector3& at, float yaw, const char* followTag, bool flying) {
    GameObject* heli = kitslab::BuildHelicopter("Drone", at, yaw);
    heli->SetTag("Player");
    // The cabin is what the follow camera looks for.
    GameObject* cabin = GameObject::Create("Cabin", heli->transform());
    cabin->SetTag(followTag);
    // Only the controls follow `flying`; the rotor is enabled either way, so a parked helicopter
    // still spins. Each component is checked first, as the model may come without it.
    if (auto* control = heli->GetComponent<HelicopterControl>()) control->SetEnabled(flying);
    if (auto* rotor = heli->GetComponent<HelicopterRotor>()) rotor->SetEnabled(true);
    if (auto* sound = heli->GetComponent<AudioSource>()) sound->playOnAwake = true;
    return heli;
}

Camera* BuildHelicopterCamera(const std::string& name, bool second) {
    GameObject* go = GameObject::Create(name);
    auto* cam = go->AddComponent<Camera>();
    cam->fieldOfView = 60.0f;
    cam->nearClipPlane = 0.3f;
    cam->farClipPlane = 1500.0f;
    cam->depth = 1.0f;
    // CameraScript2 derives from CameraScript1, so the offset below is set through the base
    // pointer for both.
    CameraScript1* follow = second ? go->AddComponent<CameraScript2>() : go->AddComponent<CameraScript1>();
    // Far enough behind and above the cabin to see the whole helicopter and where it goes.
    follow->positionBehindHeli = {0.0f, 4.0f, -14.0f};
    return cam;
}

}  // namespace content::onfoot
