// The player's music and effects volumes: heard on their own sources at once, kept in the
// preferences across a restart, and broken saved values replaced by the default.
#include "platform/audio/AudioVolumes.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "tests/platform/app/TestDir.h"

namespace {

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestDir;

AudioClipPtr Constant(float level) {
    auto c = std::make_shared<AudioClip>();
    c->name = "constant";
    c->samples.assign(48000, level);
    return c;
}

class AudioVolumesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path.empty());
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
        AudioVolumes::LoadSaved();
        world.Get<AudioSystem>();
        AudioListener::volume = 1;
        AudioListener::pause = false;
    }
    void TearDown() override {
        AudioVolumes::Reset();
        AudioOutput::SetDeviceOpen(false);
        PlayerPrefs::Close();
    }
    void Restart() {
        ASSERT_TRUE(PlayerPrefs::Close());
        AudioVolumes::Reset();
        ASSERT_TRUE(PlayerPrefs::Open(dir.path.string()));
        AudioVolumes::LoadSaved();
    }
    // The first left sample of the mix: what the one playing source gives.
    float Heard() {
        std::vector<float> out(8, 0.0f);
        AudioOutput::Mix(out.data(), 4);
        return out[0];
    }
    AudioSource* Source(AudioBus bus) {
        auto* s =
            GameObject::Create(bus == AudioBus::Music ? "Music" : "Effects")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->loop = true;
        s->bus = bus;
        s->volume = 0.5f;
        s->clip = Constant(0.8f);
        return s;
    }
    void Frame() { world.Frame(1.0f / 60.0f); }

    TestDir dir;
    World world;
};

TEST_F(AudioVolumesTest, EachBusScalesOnlyItsOwnSourcesWithinTheFrame) {
    AudioSource* music = Source(AudioBus::Music);
    AudioSource* effects = Source(AudioBus::Effects);
    music->Play();
    Frame();
    EXPECT_NEAR(Heard(), 0.4f, 1e-5f);  // 0.8 at half volume, the player's at 1
    AudioVolumes::Set(AudioBus::Music, 0.25f);
    Frame();
    EXPECT_NEAR(Heard(), 0.1f, 1e-5f);
    music->Stop();
    effects->Play();
    Frame();
    EXPECT_NEAR(Heard(), 0.4f, 1e-5f);  // the music's setting leaves effects alone
    AudioVolumes::Set(AudioBus::Effects, 0.0f);
    Frame();
    EXPECT_NEAR(Heard(), 0.0f, 1e-6f);
    // A source's own switch still works on top of the player's volume (the shooter's mute).
    AudioVolumes::Set(AudioBus::Effects, 1.0f);
    effects->mute = true;
    Frame();
    EXPECT_NEAR(Heard(), 0.0f, 1e-6f);
    // Whatever comes in is held to 0..1.
    struct Case {
        float in, out;
    };
    for (const Case c : {Case{1.7f, 1.0f}, Case{-0.3f, 0.0f},
                         Case{std::numeric_limits<float>::quiet_NaN(), 1.0f}, Case{0.6f, 0.6f}}) {
        AudioVolumes::Set(AudioBus::Music, c.in);
        EXPECT_EQ(AudioVolumes::Get(AudioBus::Music), c.out) << c.in;
    }
}

TEST_F(AudioVolumesTest, VolumesAreWrittenOnCommitAndKeptAcrossARestart) {
    AudioVolumes::Set(AudioBus::Music, 0.3f);
    AudioVolumes::Set(AudioBus::Effects, 0.75f);
    EXPECT_TRUE(AudioVolumes::Uncommitted());
    EXPECT_FALSE(PlayerPrefs::HasKey(AudioVolumes::kMusicKey));  // a dragged slider writes nothing yet
    AudioVolumes::Commit();
    EXPECT_FALSE(AudioVolumes::Uncommitted());
    Restart();
    EXPECT_FLOAT_EQ(AudioVolumes::Get(AudioBus::Music), 0.3f);
    EXPECT_FLOAT_EQ(AudioVolumes::Get(AudioBus::Effects), 0.75f);
    // Set but never committed: a restart brings back what was written.
    AudioVolumes::Set(AudioBus::Music, 0.9f);
    Restart();
    EXPECT_FLOAT_EQ(AudioVolumes::Get(AudioBus::Music), 0.3f);
    // The game's reset of every preference takes the volumes with it.
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(AudioVolumes::Get(AudioBus::Music), 1.0f);
    EXPECT_EQ(AudioVolumes::Get(AudioBus::Effects), 1.0f);
}

TEST_F(AudioVolumesTest, ABrokenSavedVolumeIsLoggedAndTheDefaultUsed) {
    struct Case {
        const char* what;
        void (*write)();
        const char* logged;
    };
    const Case cases[] = {
        {"a string", [] { PlayerPrefs::SetString(AudioVolumes::kMusicKey, "loud"); }, "is not a number"},
        {"an int", [] { PlayerPrefs::SetInt(AudioVolumes::kMusicKey, 1); }, "is not a number"},
        {"above one", [] { PlayerPrefs::SetFloat(AudioVolumes::kMusicKey, 1.5f); }, "lies outside 0..1"},
        {"below zero", [] { PlayerPrefs::SetFloat(AudioVolumes::kMusicKey, -0.25f); }, "lies outside 0..1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::SetFloat(AudioVolumes::kEffectsKey, 0.5f);
        c.write();
        LogCapture log;
        Restart();
        EXPECT_EQ(log.Problems("MusicVolume"), 1);
        EXPECT_EQ(log.Problems(c.logged), 1);
        EXPECT_EQ(AudioVolumes::Get(AudioBus::Music), 1.0f);
        EXPECT_EQ(AudioVolumes::Get(AudioBus::Effects), 0.5f);      // the readable one is kept
        EXPECT_TRUE(PlayerPrefs::HasKey(AudioVolumes::kMusicKey));  // left as it was
    }
}

}  // namespace
