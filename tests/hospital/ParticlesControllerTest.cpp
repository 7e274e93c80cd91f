// The hospital's named particle effects: registered under the hash of their name, played at a point
// through a handle that can move them, taken from a pool per effect and given back when done.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hospital/core/effects/ParticlesController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace Tarvel;
using engine::GameObject;
using engine::Vector3;

namespace {

class ParticlesControllerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Time::Reset();
        engine::Templates::Clear();
        ParticlesController::Clear();
        // A puff of a few particles that live 0.2 s, and a stream that goes on until stopped.
        engine::Templates::Register("Puff", [](GameObject& root) {
            auto* s = root.AddComponent<engine::ParticleSystem>();
            s->loop = false;
            s->duration = 0.1f;
            s->rateOverTime = 0;
            s->bursts = {{0.0f, 5}};
            s->startLifetime = 0.2f;
        });
        engine::Templates::Register("Stream", [](GameObject& root) {
            auto* s = root.AddComponent<engine::ParticleSystem>();
            s->rateOverTime = 30;
            s->startLifetime = 0.2f;
        });
        token = engine::Log::MessageReceived().Add(
            [this](const std::string& text, const std::string&, engine::LogType) { log.push_back(text); });
    }
    void TearDown() override {
        engine::Log::DispatchQueued();
        engine::Log::MessageReceived().Remove(token);
        ParticlesController::Clear();
        engine::Templates::Clear();
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) world.Frame(kFrame);
    }
    int Logged(std::string_view part) const {
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    engine::World world;
    std::vector<std::string> log;
    engine::Event<const std::string&, const std::string&, engine::LogType>::Token token = 0;
};

TEST_F(ParticlesControllerTest, EffectsPlayAtAPointAndGoBackToTheirPoolWhenDone) {
    const int puff = ParticlesController::RegisterParticle("Small Puff", engine::Template("Puff"));
    EXPECT_EQ(puff, ParticlesController::GetHash("Small Puff"));
    EXPECT_EQ(puff, engine::Animator::StringToHash("Small Puff"));
    EXPECT_TRUE(ParticlesController::IsRegistered(puff));

    ParticleCase first = ParticlesController::PlayParticle(puff, Vector3(1, 0, 2));
    ASSERT_TRUE(first);
    GameObject* a = first.GameObject();
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->transform()->Position(), Vector3(1, 0, 2));
    EXPECT_EQ(a->Name(), "Small Puff");  // found by its effect's name
    EXPECT_TRUE(a->GetComponent<engine::ParticleSystem>()->isEmitting());
    first.SetPosition(Vector3(4, 1, 0));  // the handle moves the effect it stands for
    EXPECT_EQ(a->transform()->Position(), Vector3(4, 1, 0));

    // Two at once are two copies; once their particles have run out both are switched off, and the
    // next play reuses the first copy instead of making a new one.
    GameObject* b = ParticlesController::PlayParticle(puff, Vector3(0, 0, 0)).GameObject();
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    Seconds(0.6f);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    ParticleCase again = ParticlesController::PlayParticle(puff, Vector3(-3, 0, 0));
    EXPECT_EQ(again.GameObject(), a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->transform()->Position(), Vector3(-3, 0, 0));
    EXPECT_TRUE(a->GetComponent<engine::ParticleSystem>()->isEmitting());
}

TEST_F(ParticlesControllerTest, ADurationEndsAStreamAndATargetIsFollowed) {
    const int stream = ParticlesController::RegisterParticle("Stream", engine::Template("Stream"));
    GameObject* carrier = GameObject::Create("Carrier");
    ParticleCase c = ParticlesController::PlayParticle(stream);
    c.SetTarget(carrier->transform(), Vector3(0, 1, 0)).SetDuration(0.5f);
    GameObject* effect = c.GameObject();
    carrier->transform()->SetPosition(Vector3(5, 0, 5));
    Seconds(0.1f);
    EXPECT_EQ(effect->transform()->Position(), Vector3(5, 1, 5));
    Seconds(0.3f);
    EXPECT_TRUE(effect->GetComponent<engine::ParticleSystem>()->isEmitting());
    Seconds(0.2f);  // past 0.5 s: no new particles
    EXPECT_FALSE(effect->GetComponent<engine::ParticleSystem>()->isEmitting());
    Seconds(0.4f);  // the last ones have lived out their 0.2 s
    EXPECT_FALSE(effect->ActiveSelf());

    // Played again, the copy starts without the old target or end time.
    ParticleCase next = ParticlesController::PlayParticle(stream, Vector3(0, 0, -2));
    EXPECT_EQ(next.GameObject(), effect);
    carrier->transform()->SetPosition(Vector3(9, 0, 9));
    Seconds(1.0f);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(effect->transform()->Position(), Vector3(0, 0, -2));
}

TEST_F(ParticlesControllerTest, UnknownEffectsGiveAnEmptyHandleAndTheControllerRegistersItsList) {
    const int unknown = ParticlesController::GetHash("Nothing");
    ParticleCase none = ParticlesController::PlayParticle(unknown, Vector3(1, 1, 1));
    EXPECT_FALSE(none);
    EXPECT_EQ(none.GameObject(), nullptr);
    none.SetPosition(Vector3(2, 2, 2)).SetDuration(1.0f).SetTarget(nullptr, Vector3(0.0f));  // all ignored
    engine::Log::DispatchQueued();
    EXPECT_EQ(Logged("[Particles]: Particle with hash " + std::to_string(unknown) + " isn't registered!"), 1);

    GameObject* host = GameObject::Create("Particles");
    auto* controller = host->AddComponent<ParticlesController>();
    controller->particles = {{"Table Confetti", engine::Template("Puff")}};
    controller->Initialise();
    const int confetti = ParticlesController::GetHash("Table Confetti");
    EXPECT_TRUE(ParticlesController::IsRegistered(confetti));
    EXPECT_TRUE(ParticlesController::PlayParticle(confetti));
    engine::Destroy(host);
    Seconds(0.05f);
    EXPECT_FALSE(ParticlesController::IsRegistered(confetti));  // released with its scene's controller
}

}  // namespace
