/*
 * Advances a timeline's clock on each Step, calls the signals the clock passes and switches
 * objects on and off by time span. Play starts it, the animation system drives it through Step,
 * Fire runs the signals of the interval just covered, and Evaluate then brings the activations in
 * line with the current time. A signal may pause, stop or swap the asset from inside its call, so
 * the play state is checked again after Fire.
 */
#include "platform/anim/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/World.h"

namespace engine {

void TimelineAsset::AddSignal(double t, std::string name, std::function<void()> call, const Object* owner) {
    signals.push_back(Signal{t, std::move(name), std::move(call), Ref<Object>(const_cast<Object*>(owner))});
    // Fire walks the list in order, and the stable sort keeps signals of equal time in the order
    // they were added.
    std::stable_sort(signals.begin(), signals.end(),
                     [](const Signal& a, const Signal& b) { return a.time < b.time; });
}

void TimelineAsset::AddActivation(GameObject* target, double start, double end) {
    activations.push_back(Activation{Ref<GameObject>(target), start, end});
}

double TimelineAsset::Duration() const {
    // A positive length set on the asset wins even if signals lie beyond it; otherwise signals at
    // 2 and 5 and an activation ending at 4 give 5.
    if (duration > 0.0) {
        return duration;
    }
    double d = 0.0;
    for (const Signal& s : signals) {
        d = std::max(d, s.time);
    }
    for (const Activation& a : activations) {
        d = std::max(d, a.end);
    }
    return d;
}

PlayableDirector::~PlayableDirector() {
    if (AnimationSystem* s = AnimationSystem::Find()) {
        s->Remove(this);
    }
}

void PlayableDirector::OnEnable() {
    World::Current().Get<AnimationSystem>().Add(this);
    if (playOnAwake) {
        currentTime = 0.0;
        Play();
    }
}

void PlayableDirector::Start() {
    // If OnEnable found no asset, Play returned before setting the flag, so this second try starts
    // it.
    if (playOnAwake && !playedSinceEnable) {
        currentTime = 0.0;
        Play();
    }
}

void PlayableDirector::OnDisable() {
    if (AnimationSystem* s = AnimationSystem::Find()) {
        s->Remove(this);
    }
    playState = PlayState::Paused;
    playedSinceEnable = false;
}

void PlayableDirector::Play() {
    if (!playableAsset) {
        return;
    }
    if (playState == PlayState::Playing) {
        return;
    }
    playState = PlayState::Playing;
    playedSinceEnable = true;
    fresh = true;
    // -1 matches neither on nor off, so the next Evaluate sets each target whatever its present
    // state.
    activeState.assign(playableAsset->activations.size(), -1);
    Evaluate();
    playedEvent.Invoke(this);
}

void PlayableDirector::Pause() {
    playState = PlayState::Paused;
}

void PlayableDirector::Stop() {
    const bool was = playState == PlayState::Playing;
    playState = PlayState::Paused;
    currentTime = 0.0;
    if (was) {
        stoppedEvent.Invoke(this);
    }
}

void PlayableDirector::SetTime(double t) {
    currentTime = std::isfinite(t) ? std::max(0.0, t) : 0.0;
    fresh = true;  // a signal exactly at the new time still fires
    Evaluate();
}

void PlayableDirector::Evaluate() {
    if (!playableAsset) {
        return;
    }
    auto& acts = playableAsset->activations;
    if (activeState.size() != acts.size()) {
        activeState.assign(acts.size(), -1);
    }
    for (std::size_t i = 0; i < acts.size(); ++i) {
        const bool on = currentTime >= acts[i].start && currentTime < acts[i].end;
        if (activeState[i] == static_cast<std::int8_t>(on)) {
            continue;  // only changes, so others may toggle it too
        }
        activeState[i] = static_cast<std::int8_t>(on);
        if (GameObject* go = acts[i].target.Get()) {
            go->SetActive(on);
        }
    }
}

void PlayableDirector::Fire(double from, double to, bool includeFrom) {
    const std::shared_ptr<TimelineAsset> keep = playableAsset;  // a signal may swap the asset
    for (std::size_t i = 0; i < keep->signals.size(); ++i) {
        const TimelineAsset::Signal& s = keep->signals[i];
        // The interval is open at from and closed at to, so a signal at 1.1 fires in the step from
        // 1.0 to 1.1 and not again in the next.
        if (!(s.time > from || (includeFrom && s.time >= from)) || s.time > to) {
            continue;
        }
        // A nonzero index with a dead reference means an owner was given and is gone; index 0
        // means none was given.
        if (s.owner.Id().index != 0 && !s.owner) {
            continue;
        }
        if (s.call) {
            s.call();
        }
        if (playState != PlayState::Playing || playableAsset != keep) {
            return;  // paused or stopped by the signal
        }
    }
}

void PlayableDirector::Step(float deltaTime, float unscaledDeltaTime) {
    if (playState != PlayState::Playing || !playableAsset) {
        return;
    }
    const double dt = timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? unscaledDeltaTime : deltaTime;
    const double length = playableAsset->Duration();
    const double from = currentTime;
    double to = from + dt;
    const bool includeFrom = fresh;
    // Cleared before Fire, so that a signal calling SetTime can raise it again for the next step.
    fresh = false;
    if (to < length || length <= 0.0) {
        currentTime = to;
        Fire(from, to, includeFrom);
        if (playState == PlayState::Playing) {
            Evaluate();
        }
        return;
    }
    // The end of the timeline.
    Fire(from, length, includeFrom);
    if (playState != PlayState::Playing) {
        return;
    }
    switch (extrapolationMode) {
        case DirectorWrapMode::Hold:
            currentTime = length;
            Evaluate();
            break;
        case DirectorWrapMode::Loop:
            // With length 4, a step from 3.9 to 4.2 fires up to 4, wraps to 0.2 and then fires
            // from 0 to 0.2, both ends included.
            currentTime = length > 0.0 ? std::fmod(to, length) : 0.0;
            Fire(0.0, currentTime, true);
            if (playState == PlayState::Playing) {
                Evaluate();
            }
            break;
        case DirectorWrapMode::None:
            currentTime = length;
            // Runs before Stop, which rewinds the time without touching the activations, so the
            // targets keep their state of the timeline's end.
            Evaluate();
            Stop();
            break;
    }
}

}  // namespace engine
