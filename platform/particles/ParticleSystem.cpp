/*
 * Keeps live particles in one vector that is aged, moved, pruned and refilled by Simulate, then
 * read by AppendBillboards. Play resets the emission clock and sorts the bursts; from then on the
 * rate and the bursts both end in Spawn, which enforces maxParticles. Particles live in world
 * space, so they do not follow the object once emitted. Stopping ends emission only, and Simulate
 * goes on with those alive.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderFrame.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace engine {
namespace {
// Seeds in creation order, so that a run is the same every time.
std::uint64_t AutoSeed() {
    // Counting before multiplying makes the first seed non-zero, which Next01 needs, and the odd
    // factor gives different counts different seeds.
    static std::uint64_t n = 0;
    return 0x9E3779B97F4A7C15ull * ++n;
}
}  // namespace

void ParticleSystem::Awake() {
    ReserveParticles();
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() { World::Current().Get<RenderRegistry>().Add(this); }
void ParticleSystem::OnDisable() {
    if (auto* reg = World::Current().Find<RenderRegistry>()) reg->Remove(this);
}
// The world may already be gone at this point, hence the null check.
ParticleSystem::~ParticleSystem() {
    if (World* w = World::TryCurrent())
        if (auto* reg = w->Find<RenderRegistry>()) reg->Remove(this);
}

// Does nothing while emitting. Particles from an earlier run stay, and the random sequence
// continues rather than starting over, as rng is seeded only when 0. FireBursts depends on the
// sorting.
void ParticleSystem::Play() {
    if (playing) return;
    playing = true;
    elapsed = 0.0f;
    emitDebt = 0.0f;
    nextBurst = 0;
    std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    if (rng == 0) rng = seed ? seed : AutoSeed();
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) particles.clear();
}

// Needs a non-zero rng, since zero would stay zero. The top 24 bits fit a float exactly, so the
// result stays below 1.
float ParticleSystem::Next01() {
    // xorshift64*: cheap, and separate from the game's random source so effects never shift it.
    rng ^= rng >> 12;
    rng ^= rng << 25;
    rng ^= rng >> 27;
    return static_cast<float>((rng * 2685821657736338717ull) >> 40) / static_cast<float>(1 << 24);
}

// The most particles alive at once that the settings can produce, at most maxParticles: the storage
// is reserved once at that size and reused.
std::size_t ParticleSystem::PeakCount() const {
    // With the defaults 10 * 1.5 + 1 gives 16. A burst of 10 adds 20, since a lifetime of 1.5 in a
    // loop of 5 can touch two cycles, for 36 in all.
    double peak = std::ceil(std::max(0.0f, rateOverTime) * std::max(0.0f, startLifetime)) + 1.0;
    double burstCount = 0.0;
    for (const Burst& b : bursts) burstCount += std::max(0, b.count);
    // Bursts of every cycle that a particle's lifetime can overlap.
    const double cycles = loop ? std::ceil(std::max(0.0f, startLifetime) / std::max(duration, 1e-3f)) + 1.0 : 1.0;
    peak += burstCount * cycles;
    return static_cast<std::size_t>(std::clamp(peak, 0.0, static_cast<double>(std::max(0, maxParticles))));
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    if (particles.capacity() == 0) ReserveParticles();
    // Emit can be called without Play, so the seed may still be unset here.
    if (rng == 0) rng = seed ? seed : AutoSeed();
    // A direction in the cone about +z, turned by the object's rotation.
    const float cosMax = std::cos(coneAngle * Mathf::Deg2Rad);
    // Choosing z evenly between cosMax and 1 spreads directions evenly over the cone's cap;
    // choosing the angle evenly would crowd them at the axis.
    const float z = 1.0f - Next01() * (1.0f - cosMax);
    const float phi = Next01() * 2.0f * Mathf::PI;
    const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const Vector3 dir = transform()->Rotation() * Vector3(s * std::cos(phi), s * std::sin(phi), z);
    Vector3 offset(0.0f);
    if (shapeRadius > 0.0f)
        offset = Vector3(Next01() - 0.5f, Next01() - 0.5f, Next01() - 0.5f) * (2.0f * shapeRadius);
    particles.push_back({transform()->Position() + offset, dir * startSpeed, 0.0f, startLifetime});
}

void ParticleSystem::ReserveParticles() { particles.reserve(PeakCount()); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

// Old particles move and expire before new ones are emitted, so a new one is at age 0 until the
// next step and the freed places can be used at once.
void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    const Vector3 g(0.0f, -9.81f * gravityModifier, 0.0f);
    for (auto& p : particles) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing) return;
    elapsed += dt;
    FireBursts();
    // Fractions carry over: 10 per second at 0.016 s adds 0.16 a step, so the seventh step reaches
    // 1.12, emits one and keeps 0.12.
    emitDebt += rateOverTime * dt;
    const int n = static_cast<int>(emitDebt);
    emitDebt -= static_cast<float>(n);
    Emit(n);
    if (elapsed >= duration) {
        if (loop) {
            // Keeps the overshoot: 5.02 with a duration of 5 goes on at 0.02. The lower bound
            // avoids fmod by zero.
            elapsed = std::fmod(elapsed, std::max(duration, 1e-3f));
            nextBurst = 0;
            FireBursts();  // the new cycle's bursts already due
        } else {
            playing = false;
        }
    }
}

// Stops at the first burst not yet due, so later entries must not be earlier in time. The index
// moves on with each burst, which fires it once per cycle.
void ParticleSystem::FireBursts() {
    while (nextBurst < bursts.size() && bursts[nextBurst].time <= elapsed) Emit(bursts[nextBurst++].count);
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void ParticleSystem::AppendBillboards(const RenderFrame& frame, std::vector<SpriteDraw>& out) const {
    if (!gameObject()->ActiveInHierarchy()) return;
    const Vector3 forward(frame.view[0][2], frame.view[1][2], frame.view[2][2]);  // the view's +z in world space
    for (const auto& p : particles) {
        const float t = Mathf::Clamp01(p.age / p.lifetime);
        const float size = Mathf::LerpUnclamped(startSize, endSize, t);
        const Color c = startColor + (endColor - startColor) * t;
        // The last value is the depth along the view axis, not the straight distance to the
        // camera.
        out.push_back({p.position, {size, size}, c, texture, 0.0f, Vec3::Dot(p.position - frame.cameraPosition, forward)});
    }
}

}  // namespace engine
