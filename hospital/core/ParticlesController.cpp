/*
 * Keeps effect templates in a registry keyed by the hash of their name and plays copies of them.
 * PlayParticle instantiates a template and adds a PlayedParticle, which follows a target and
 * destroys the object when the effect is over. The returned ParticleCase adjusts that component
 * through chained setters. Effects must be registered before they are played.
 */
#include "hospital/core/ParticlesController.h"

#include <map>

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
};

// One registry serves every controller, so Clear, also run by OnDestroy, empties it for all of
// them.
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
        // When the target is gone the effect stays at its last position and still ends in the
        // usual way.
        if (engine::GameObject* t = target.Get()) {
            transform()->SetPosition(t->transform()->TransformPoint(offset));
        }
        engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>();
        const bool timeUp = endTime >= 0.0f && engine::Time::time >= endTime;
        // Stop only ends the emission; the object is kept until the system is no longer playing,
        // so particles already in the air can finish.
        if (timeUp && system && system->isEmitting()) {
            system->Stop();
        }
        if ((endTime >= 0.0f && timeUp && (!system || !system->isPlaying())) ||
            (endTime < 0.0f && system && !system->isPlaying())) {
            engine::Destroy(gameObject());
        }
    }
};

}  // namespace

ParticleCase::ParticleCase(engine::GameObject* object) : object(object) {}

ParticleCase& ParticleCase::SetPosition(const engine::Vector3& position) {
    if (engine::GameObject* o = object.Get()) {
        o->transform()->SetPosition(position);
    }
    return *this;
}

ParticleCase& ParticleCase::SetTarget(engine::Transform* target, const engine::Vector3& offset) {
    // A failed PlayParticle returns an empty case, on which the setters do nothing, so calls can
    // be chained without a check.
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
            // Stored as an absolute game time: 2 seconds set at time 10 gives 12.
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
    // Registering a name again replaces its earlier template.
    Registry()[hash] = Entry{std::string(name), particleObject};
    return hash;
}

bool ParticlesController::IsRegistered(int hash) {
    return Registry().count(hash) > 0;
}

void ParticlesController::Clear() {
    Registry().clear();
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
    engine::GameObject* object =
        engine::Instantiate(it->second.particleObject, position, engine::Quaternion(1, 0, 0, 0));
    if (!object) {
        return {};
    }
    // Added before the case is returned, because SetTarget and SetDuration look this component up.
    object->AddComponent<PlayedParticle>();
    if (auto* system = object->GetComponent<engine::ParticleSystem>()) {
        system->Play();
    }
    return ParticleCase(object);
}

}  // namespace Tarvel
