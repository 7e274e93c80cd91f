#pragma once
// Named particle effects of the hospital: each is registered under the hash of its name with the
// template object that shows it, and played at a position or following a transform for a while.
// The registry is static (one hospital runs at a time) and is cleared with the scene's controller.
// Played copies come from a pool per effect and go back to it when their particles have run out.
#include <string>
#include <string_view>
#include <vector>

#include "hospital/core/records/IGameControllerModule.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tarvel {

// One played effect. An empty case (an unknown hash) ignores every call.
class ParticleCase {
public:
    ParticleCase() = default;
    explicit ParticleCase(engine::GameObject* object);

    ParticleCase& SetPosition(const engine::Vector3& position);
    // Follows target at a local offset until the effect ends or the target goes away.
    ParticleCase& SetTarget(engine::Transform* target, const engine::Vector3& offset);
    // Ends the effect that many seconds from now (default: when its own particles run out).
    ParticleCase& SetDuration(float seconds);

    engine::GameObject* GameObject() const { return object.Get(); }
    explicit operator bool() const { return static_cast<bool>(object); }

private:
    engine::Ref<engine::GameObject> object;
};

class ParticlesController : public engine::Component, public IGameControllerModule {
public:
    struct Particle {
        std::string name;
        engine::Template particleObject;  // carries a ParticleSystem
    };

    // Editor data: effects registered when the controller starts.
    std::vector<Particle> particles;

    void Initialise() override;
    void OnDestroy() override;

    static int GetHash(std::string_view name);
    // Registers (or replaces) the effect under its name; returns the name's hash.
    static int RegisterParticle(std::string_view name, const engine::Template& particleObject);
    static bool IsRegistered(int hash);
    static void Clear();
    // Plays the effect at the origin; an empty case with a log line for an unknown hash.
    static ParticleCase PlayParticle(int hash);
    static ParticleCase PlayParticle(int hash, const engine::Vector3& position);
    // Gives every registered effect at least `copies` ready copies; returns how many it made.
    static int WarmParticles(int copies);
};

}  // namespace Tarvel
