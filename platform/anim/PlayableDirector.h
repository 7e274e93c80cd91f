#pragma once
// A timeline player: plays a timeline of timed calls (signals) and object activations.
// Play, Pause, Stop, a settable time, and play on enable.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {

struct TimelineAsset {
    struct Signal {
        double time = 0.0;
        std::string name;            // for logs and tests
        std::function<void()> call;  // runs once each time playback passes `time`
        Ref<Object> owner;           // when set, the call is skipped once the owner is gone
    };
    struct Activation {
        Ref<GameObject> target;
        double start = 0.0, end = 0.0;  // active in [start, end)
    };
    double duration = 0.0;  // 0: the end of the last signal or activation
    std::vector<Signal> signals;
    std::vector<Activation> activations;

    void AddSignal(double time, std::string name, std::function<void()> call, const Object* owner = nullptr);
    void AddActivation(GameObject* target, double start, double end);
    double Duration() const;
};

enum class DirectorWrapMode : std::uint8_t { Hold, Loop, None };
enum class PlayState : std::uint8_t { Paused, Playing };
enum class DirectorUpdateMode : std::uint8_t { GameTime, UnscaledGameTime };

class PlayableDirector : public Component, public AnimationSystem::Client {
public:
    PlayableDirector() = default;
    ~PlayableDirector() override;

    std::shared_ptr<TimelineAsset> playableAsset;
    bool playOnAwake = true;  // plays from the start each time the player is enabled
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;

    // Plays from the current time (the start after Stop).
    void Play();
    void Pause();
    void Resume() { Play(); }
    // Stops and rewinds to 0.
    void Stop();
    // Jumps without raising the signals in between; activations follow at once.
    void SetTime(double t);
    double time() const { return currentTime; }
    double duration() const { return playableAsset ? playableAsset->Duration() : 0.0; }
    PlayState state() const { return playState; }
    // Applies the activations of the current time.
    void Evaluate();

    Event<PlayableDirector*>& played() { return playedEvent; }
    Event<PlayableDirector*>& stopped() { return stoppedEvent; }

    void OnEnable() override;
    // Picks up a timeline given after the player was added (outside a scene build).
    void Start() override;
    void OnDisable() override;
    void Step(float deltaTime, float unscaledDeltaTime) override;

private:
    void Fire(double from, double to, bool includeFrom);
    double currentTime = 0.0;
    PlayState playState = PlayState::Paused;
    bool fresh = false;
    bool playedSinceEnable = false;        // signals at the very start time fire on the first step
    std::vector<std::int8_t> activeState;  // per activation: -1 unknown, 0 off, 1 on
    Event<PlayableDirector*> playedEvent, stoppedEvent;
};

}  // namespace engine
