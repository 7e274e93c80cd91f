#pragma once
// The legacy animation player: named clips with a speed each, Play, Stop and isPlaying.
// One clip plays at a time; playing the clip that already plays goes on from where it is.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {

struct AnimationState {
    std::string name;
    float speed = 1.0f;
    float time = 0.0f;  // seconds
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Once;
    float normalizedTime() const { return length > 0.0f ? time / length : 0.0f; }
};

class Animation : public Component, public AnimationSystem::Client {
public:
    Animation() = default;
    ~Animation() override;

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    int GetClipCount() const { return static_cast<int>(clips.size()); }
    // The clip's state (speed, time), or null with a warning when there is no such clip.
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }

    bool Play();  // the default clip
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return playing >= 0; }
    bool IsPlaying(std::string_view name) const;

    std::string clip;  // the default clip's name; the first added when empty
    bool playAutomatically = true;

    void OnEnable() override;
    // Picks up clips added after the player was (outside a scene build).
    void Start() override;
    void OnDisable() override;
    void Step(float deltaTime, float unscaledDeltaTime) override;

private:
    struct Entry {
        std::shared_ptr<const AnimationClip> clip;
        AnimationState state;
        std::vector<Ref<GameObject>> targets;  // per curve, resolved when first played
        bool bound = false;
    };
    int Find(std::string_view name) const;
    void Bind(Entry& e);
    void Sample(Entry& e, float time);
    std::vector<Entry> clips;
    int playing = -1;
};

}  // namespace engine
