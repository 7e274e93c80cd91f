/*
 * Plays named effects from a static registry that maps the hash of a name to a template and a pool
 * of copies. PlayParticle takes a copy, clears what its last play left behind, restarts its
 * particle system and returns a ParticleCase, through which the caller may add a target or a
 * duration. From then on the copy's PlayedParticle works alone: each LateUpdate it follows the
 * target and checks for the end, where it switches the object off. An effect has to be registered
 * before it can be played.
 */
#include "hospital/core/effects/ParticlesController.h"

#include <map>
#include <memory>

#include "hospital/core/pools/Pool.h"
#include "hospital/core/pools/PoolSettings.h"
#include "hospital/core/pools/PooledObjectSettings.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Tarvel {
namespace {

struct Entry {
    std::string name;
    engine::Template particleObject;
    std::shared_ptr<Pool> pool;  // played copies; a finished one is switched off and reused
};

// Created on first use, so it exists whatever the order in which other statics are set up.
std::map<int, Entry>& Registry() {
    static std::map<int, Entry> registry;
    return registry;
}

// Moves a played effect along with its target and ends it at its time: a playing effect ends when
// its system has no particle left.
class PlayedParticle final : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vector3 offset{0.0f};
    float endTime = -1.0f;  // < 0: when the system is done

    void LateUpdate() override {
        if (engine::GameObject* t = target.Get()) {
            transform()->SetPosition(t->transform()->TransformPoint(offset));
        }
        engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>();
        const bool timeUp = endTime >= 0.0f && engine::Time::time >= endTime;
        // Time up only stops the emission, and particles already out finish their lives. After
        // SetDuration(2) at time 10, endTime is 12: emission stops in the first frame at or past
        // 12, and the copy is switched off once the system no longer plays.
        if (timeUp && system && system->isEmitting()) {
            system->Stop();
        }
        // With a duration set, a system that runs out early does not end the effect: the copy
        // stays active and keeps following until endTime. Without a particle system, only a
        // duration can end it.
        if ((endTime >= 0.0f && timeUp && (!system || !system->isPlaying())) ||
            (endTime < 0.0f && system && !system->isPlaying())) {
            gameObject()->SetActive(false);  // back to its pool
        }
    }
    // Without this a reused copy would follow its last target again, and an old endTime, already
    // past, would end the new play at once.
    void Reset() {
        target = nullptr;
        offset = engine::Vector3(0.0f);
        endTime = -1.0f;
    }
};

// The copies of one effect, each ready to play from the moment it is made, so that playing a
// copy for the first time adds nothing to it.
class ParticlePool final : public Pool {
public:
    ParticlePool(const PoolSettings& settings, std::string effectName)
        : Pool(settings), effectName(std::move(effectName)) {}

protected:
    void InitGenericSingleObject(engine::GameObject* copy) override {
        copy->SetName(effectName);
        copy->AddComponent<PlayedParticle>();
        if (auto* system = copy->GetComponent<engine::ParticleSystem>()) {
            system->ReserveParticles();
        }
    }

private:
    std::string effectName;
};

}  // namespace

// The case refers to the pooled object, not to one play of it, so it is meant for use right after
// PlayParticle; kept longer, it would act on whatever that copy plays next.
ParticleCase::ParticleCase(engine::GameObject* object) : object(object) {}

ParticleCase& ParticleCase::SetPosition(const engine::Vector3& position) {
    if (engine::GameObject* o = object.Get()) {
        o->transform()->SetPosition(position);
    }
    return *this;
}

ParticleCase& ParticleCase::SetTarget(engine::Transform* target, const engine::Vector3& offset) {
    engine::GameObject* o = object.Get();
    if (!o || !target) {
        return *this;
    }
    if (auto* played = o->GetComponent<PlayedParticle>()) {
        played->target = target->gameObject();
        played->offset = offset;
    }
    // Placed at once as well, so the effect does not wait for the next LateUpdate to reach its
    // target.
    o->transform()->SetPosition(target->TransformPoint(offset));
    return *this;
}

ParticleCase& ParticleCase::SetDuration(float seconds) {
    if (engine::GameObject* o = object.Get()) {
        if (auto* played = o->GetComponent<PlayedParticle>()) {
            // Stored as a point in time, so a second call replaces the first end instead of adding
            // to it.
            played->endTime = engine::Time::time + seconds;
        }
    }
    return *this;
}

void ParticlesController::Initialise() {
    for (const Particle& p : particles) {
        RegisterParticle(p.name, p.particleObject);
    }
}

void ParticlesController::OnDestroy() {
    Clear();
}

int ParticlesController::GetHash(std::string_view name) {
    return engine::Animator::StringToHash(name);
}

int ParticlesController::RegisterParticle(std::string_view name, const engine::Template& particleObject) {
    const int hash = GetHash(name);
    auto pool = std::make_shared<ParticlePool>(PoolSettings("Particle " + std::string(name), particleObject, 1, true),
                                               std::string(name));
    // The hash alone is the key: registering it again overwrites the entry and lets go of its old
    // pool.
    Registry()[hash] = Entry{std::string(name), particleObject, std::move(pool)};
    return hash;
}

bool ParticlesController::IsRegistered(int hash) {
    return Registry().count(hash) > 0;
}

void ParticlesController::Clear() {
    Registry().clear();
}

int ParticlesController::WarmParticles(int copies) {
    int made = 0;
    // Covers only what is registered at this moment, so effects have to be registered before
    // warming.
    for (auto& [hash, entry] : Registry()) {
        made += entry.pool->Warm(copies);
    }
    return made;
}

ParticleCase ParticlesController::PlayParticle(int hash) {
    return PlayParticle(hash, engine::Vector3(0.0f));
}

ParticleCase ParticlesController::PlayParticle(int hash, const engine::Vector3& position) {
    const auto it = Registry().find(hash);
    if (it == Registry().end()) {
        engine::Log::Error("[Particles]: Particle with hash " + std::to_string(hash) + " isn't registered!");
        return {};
    }
    // Position and rotation are both given, so a reused copy keeps neither from its last play.
    engine::GameObject* object = it->second.pool->GetPooledObject(
        PooledObjectSettings(true, false).SetPosition(position).SetRotation(engine::Quaternion(1, 0, 0, 0)));
    if (!object) {
        return {};
    }
    if (object->Name() != it->second.name) {
        object->SetName(it->second.name);  // a played effect is found by its effect's name
    }
    auto* played = object->GetComponent<PlayedParticle>();
    if (!played) {
        played = object->AddComponent<PlayedParticle>();
    }
    // Comes before the case is returned, so a target or duration the caller sets afterwards is
    // kept.
    played->Reset();
    if (auto* system = object->GetComponent<engine::ParticleSystem>()) {
        system->Stop(true);  // a reused copy starts afresh
        system->Play();
    }
    return ParticleCase(object);
}

}  // namespace Tarvel
