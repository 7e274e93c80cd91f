#pragma once
// Particles simulated on the CPU each frame and drawn as camera-facing sprites: a rate of
// emission per second plus bursts, a lifetime, a start speed in a cone, a size, a colour
// that runs from start to end over each particle's life, and gravity.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/Component.h"

namespace engine {

struct Image;

class ParticleSystem final : public Component, public BillboardSource {
public:
    struct Burst {
        float time = 0.0f;  // seconds after Play
        int count = 10;
    };

    // Settings (the editor's "main" and "emission" modules).
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1.5f;
    float startSpeed = 3.0f;
    float startSize = 0.3f;
    float endSize = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float gravityModifier = 0.0f;  // times 9.81 m/s² downwards
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    float coneAngle = 25.0f;   // degrees about the object's +z (its up for "up" effects is set by rotation)
    float shapeRadius = 0.0f;  // emitted from a sphere of this radius
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    const Image* texture = nullptr;  // null: soft round dots
    std::uint64_t seed = 0;          // 0: a seed from the object's id

    void Play();
    // Stops emitting; particles alive live out their lifetime unless clear is true.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    void Emit(int count);
    // Makes room for the most particles the settings can have alive at once, so that a system made
    // ahead of time allocates nothing when it first plays. The first spawn does it otherwise.
    void ReserveParticles();
    // Emitting, or still showing particles.
    bool isPlaying() const { return playing || !particles.empty(); }
    bool isEmitting() const { return playing; }
    int particleCount() const { return static_cast<int>(particles.size()); }
    float time() const { return elapsed; }

    // Steps the simulation; the frame loop calls it through Update.
    void Simulate(float dt);

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
    };
    const std::vector<Particle>& Particles() const { return particles; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    ~ParticleSystem() override;
    void AppendBillboards(const RenderFrame& frame, std::vector<SpriteDraw>& out) const override;

private:
    float Next01();
    std::size_t PeakCount() const;
    void Spawn();
    void FireBursts();

    std::vector<Particle> particles;
    bool playing = false;
    float elapsed = 0.0f;
    float emitDebt = 0.0f;
    std::size_t nextBurst = 0;
    std::uint64_t rng = 0;
};

}  // namespace engine
