/*
 * Plays one named clip at a time by writing its curve values straight into the local pose of the
 * object and its descendants. AddClip fills the list, Play picks an entry by index and poses it at
 * once, and from then on the AnimationSystem calls Step to advance the time, sample the curves and
 * raise the events passed. The `playing` index, -1 when idle, is the state these methods share. It
 * outlives OnDisable, so a clip interrupted by disabling goes on from its old time when the
 * component is enabled again.
 */
#include "platform/anim/Animation.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace engine {

Animation::~Animation() {
    // The system holds a plain pointer to this object, so it has to be taken out before the memory
    // goes. Find may return null while a world is torn down.
    if (AnimationSystem* s = AnimationSystem::Find()) {
        s->Remove(this);
    }
}

void Animation::OnEnable() {
    World::Current().Get<AnimationSystem>().Add(this);
    if (playAutomatically && playing < 0) {
        Play();
    }
}

void Animation::Start() {
    if (playAutomatically && playing < 0) {
        Play();
    }
}

void Animation::OnDisable() {
    if (AnimationSystem* s = AnimationSystem::Find()) {
        s->Remove(this);
    }
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> c) {
    if (!c) {
        return;
    }
    if (int i = Find(c->name); i >= 0) {
        clips[static_cast<std::size_t>(i)].clip = c;
        // The targets were resolved one per curve of the old clip, so they must be bound again
        // before Sample indexes them with the new clip's curves.
        clips[static_cast<std::size_t>(i)].bound = false;
        return;
    }
    Entry e;
    e.state.name = c->name;
    // The floor on the length keeps the divisions and the fmod in Step away from zero.
    e.state.length = std::max(1e-4f, c->length);
    e.state.wrapMode = c->wrapMode;
    e.clip = std::move(c);
    clips.push_back(std::move(e));
}

int Animation::Find(std::string_view name) const {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].state.name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AnimationState* Animation::GetState(std::string_view name) {
    const int i = Find(name);
    if (i < 0) {
        Log::Warning("[Animation] No clip named '" + std::string(name) + "' on '" + Name() + "'.");
        return nullptr;
    }
    // The pointer aims into `clips`, so adding another clip may leave it dangling; fetch the state
    // again rather than keep it.
    return &clips[static_cast<std::size_t>(i)].state;
}

bool Animation::Play() {
    if (clips.empty()) {
        return false;
    }
    return Play(clip.empty() ? std::string_view(clips.front().state.name) : std::string_view(clip));
}

bool Animation::Play(std::string_view name) {
    const int i = Find(name);
    if (i < 0) {
        Log::Warning("[Animation] Play: no clip named '" + std::string(name) + "' on '" + Name() + "'.");
        return false;
    }
    if (i == playing) {
        return true;  // already playing: go on
    }
    playing = i;
    Entry& e = clips[static_cast<std::size_t>(i)];
    e.state.time = 0.0f;
    // Posing at once shows the clip's first frame without waiting for the next Step.
    Sample(e, 0.0f);
    return true;
}

// Rewinds the time but samples nothing, so the object keeps the pose it had when stopped.
void Animation::Stop() {
    if (playing >= 0) {
        clips[static_cast<std::size_t>(playing)].state.time = 0.0f;
    }
    playing = -1;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing >= 0 && clips[static_cast<std::size_t>(playing)].state.name == name;
}

void Animation::Bind(Entry& e) {
    e.targets.clear();
    for (const CurveBinding& b : e.clip->curves) {
        Transform* t = b.path.empty() ? transform() : transform()->Find(b.path);
        if (!t) {
            Log::Warning("[Animation] Clip '" + e.clip->name + "' animates a missing part '" + b.path + "'.");
        }
        // A missing part still gets a null entry, because Sample pairs targets and curves by
        // index.
        e.targets.emplace_back(t ? t->gameObject() : nullptr);
    }
    e.bound = true;
}

void Animation::Sample(Entry& e, float time) {
    if (!e.bound) {
        Bind(e);
    }
    for (std::size_t i = 0; i < e.clip->curves.size(); ++i) {
        GameObject* go = e.targets[i].Get();
        if (!go) {
            continue;
        }
        Transform* t = go->transform();
        const CurveBinding& b = e.clip->curves[i];
        const float v = b.curve.Evaluate(time);
        // Relies on AnimatedProperty listing x, y and z for position, then rotation, then scale:
        // LocalEulerY is 4, so 4 / 3 = 1 selects rotation and 4 % 3 = 1 selects y. The other two
        // axes are read back and written unchanged.
        const int axis = static_cast<int>(b.property) % 3;
        switch (static_cast<int>(b.property) / 3) {
            case 0: {
                Vector3 p = t->LocalPosition();
                p[axis] = v;
                t->SetLocalPosition(p);
                break;
            }
            case 1: {
                Vector3 r = t->LocalEulerAngles();
                r[axis] = v;
                t->SetLocalEulerAngles(r);
                break;
            }
            default: {
                Vector3 s = t->LocalScale();
                s[axis] = v;
                t->SetLocalScale(s);
            }
        }
    }
}

void Animation::Step(float deltaTime, float) {
    if (playing < 0) {
        return;
    }
    Entry& e = clips[static_cast<std::size_t>(playing)];
    AnimationState& s = e.state;
    const float from = s.time;
    s.time += deltaTime * s.speed;
    float local = s.time;
    bool finished = false;
    switch (s.wrapMode) {
        case WrapMode::Loop:
            // Only the sampled time wraps; `s.time` keeps growing so that passes can be counted
            // below. With a length of 2, a time of 5 samples at 1.
            local = std::fmod(std::max(0.0f, s.time), s.length);
            break;
        case WrapMode::PingPong:
            local = Mathf::PingPong(s.time, s.length);
            break;
        case WrapMode::ClampForever:
            local = std::min(s.time, s.length);
            break;
        case WrapMode::Once:
            local = std::min(s.time, s.length);
            finished = s.time >= s.length;
            break;
    }
    Sample(e, local);
    // Handlers may add clips (moving `e`): work from copies.
    const std::size_t index = static_cast<std::size_t>(playing);
    const std::shared_ptr<const AnimationClip> keep = e.clip;
    const float to = s.time, len = s.length;
    const bool loops = s.wrapMode == WrapMode::Loop;
    // Counts the passes touched by this step. For a 2 second loop going from 1.9 to 2.1, first is
    // 0 and last is 1, so an event at 0.05 falls due at 2.05 and fires. A very long step is cut to
    // the latest nine passes.
    const int first = static_cast<int>(std::floor(from / len)), last = static_cast<int>(std::floor(to / len));
    for (const AnimationEventSetup& ev : keep->events) {
        for (int pass = loops ? std::max(first, last - 8) : 0; pass <= (loops ? last : 0); ++pass) {
            const float at = static_cast<float>(pass) * len + ev.time;
            // The window excludes `from` and includes `to`, so an event lying exactly on a step's
            // end is not raised again by the next step.
            if (at <= from || at > to) {
                continue;
            }
            GameObject* go = gameObject();
            for (std::size_t i = 0; go && i < go->Components().size(); ++i) {
                Component* c = go->Components()[i].get();
                if (const MethodTable* table = c->Methods()) {
                    if (auto method = table->Find(ev.functionName)) {
                        (c->*method)();
                    }
                }
            }
        }
    }
    // A handler may have stopped this clip or started another, which must not be cancelled here.
    // The last pose stays, as nothing is sampled after the rewind.
    if (finished && playing == static_cast<int>(index)) {
        clips[index].state.time = 0.0f;
        playing = -1;
    }
}

}  // namespace engine
