/*
 * Follows sound from a clip to the output buffer: sources and direct calls start voices in the
 * shared AudioMixer, and AudioOutput::Mix sums them into interleaved stereo floats. Tests of the
 * mixer call Mix directly, while tests of AudioSource run world frames, which carry changed fields
 * to the voices and, with no device open, move playback along. The mixer, the listener's volume
 * and pause and the device flag outlive a single test, so the fixture resets the listener and the
 * flag, and voices must not be left playing. The last test checks the built-in sounds themselves.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundBank.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

// Samples are mono, one per output frame at pitch 1, and 48000 of them last a second.
AudioClipPtr Clip(std::vector<float> samples, const char* name = "test") {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->samples = std::move(samples);
    return c;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Get<AudioSystem>();
        AudioListener::volume = 1;
        AudioListener::pause = false;
    }
    // The timing test requires a closed device at its start, so a test that opens it must not
    // leave it so.
    void TearDown() override { AudioOutput::SetDeviceOpen(false); }
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);  // Mix must clear it
        AudioOutput::Mix(out.data(), frames);
        return out;
    }
    // A sixtieth of a second, or 800 samples at normal pitch.
    void Frame() { world.Frame(1.0f / 60.0f); }
    World world;
};

TEST_F(AudioTest, MixSumsVoicesScaledByVolumeIntoBothChannelsAndClamps) {
    auto& mixer = AudioMixer::Instance();
    EXPECT_EQ(Mix(4), std::vector<float>(8, 0.0f));  // silence when nothing plays
    const auto a = mixer.Play(Clip({0.5f, 0.5f, 0.5f, 0.5f}), 0.5f, 1.0f, false);
    mixer.Play(Clip({0.1f, -0.2f}), 1.0f, 1.0f, false);
    auto out = Mix(4);
    // Frame one is 0.5 * 0.5 + 0.1 = 0.35 and frame two is 0.25 - 0.2 = 0.05. The shorter clip has
    // then ended, leaving 0.25 alone. Each value appears twice, left and right.
    const std::vector<float> expected = {0.35f, 0.35f, 0.05f, 0.05f, 0.25f, 0.25f, 0.25f, 0.25f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
    }
    EXPECT_EQ(mixer.VoiceCount(), 0);  // both clips ran out
    EXPECT_FALSE(mixer.IsPlaying(a));

    mixer.Play(Clip({0.9f, 0.9f}), 1.0f, 1.0f, false);
    mixer.Play(Clip({0.9f, -0.9f}), 1.0f, 1.0f, false);
    mixer.Play(Clip({0.9f, -0.9f}), 1.0f, 1.0f, false);
    out = Mix(2);
    EXPECT_FLOAT_EQ(out[0], 1.0f);  // 2.7 clamped
    // Index 2 is the left sample of the second frame: 0.9 - 0.9 - 0.9.
    EXPECT_FLOAT_EQ(out[2], -0.9f);
}

TEST_F(AudioTest, PitchResamplesLinearlyAndLoopsWrap) {
    auto& mixer = AudioMixer::Instance();
    mixer.Play(Clip({0.0f, 0.4f, 0.8f}), 1.0f, 0.5f, false);
    auto out = Mix(6);
    // Half pitch reads positions 0, 0.5, 1, 1.5, 2 and 2.5. The last lies between 0.8 and the
    // silence after the clip, hence 0.4.
    const float half[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.4f};  // the last one fades towards the end
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(out[static_cast<std::size_t>(2 * i)], half[i], 1e-6f) << i;
    }

    mixer.StopAll();
    const auto id = mixer.Play(Clip({0.1f, 0.2f, 0.3f}), 1.0f, 1.0f, true);
    // Seven frames from three samples cross the loop point twice within one call.
    out = Mix(7);
    const float looped[] = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(out[static_cast<std::size_t>(2 * i)], looped[i], 1e-6f) << i;
    }
    EXPECT_TRUE(mixer.IsPlaying(id));
    mixer.SetPaused(id, true);
    EXPECT_EQ(Mix(2), std::vector<float>(4, 0.0f));
    mixer.Stop(id);
    EXPECT_FALSE(mixer.IsAlive(id));
}

TEST_F(AudioTest, SourcesKeepTheirTimingWithoutADevice) {
    ASSERT_FALSE(AudioOutput::DeviceOpen());
    GameObject* go = GameObject::Create("Speaker");
    auto* src = go->AddComponent<AudioSource>();
    src->clip = Clip(std::vector<float>(24000, 0.1f));  // half a second
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    int frames = 0;
    // The cap ends the loop if the source never stops; the count below then fails instead of the
    // test hanging.
    while (src->isPlaying() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 30);  // 0.5 s at 60 frames a second
    // Sound runs on real time: a frozen game does not hold it.
    Time::timeScale = 0;
    src->PlayOneShot(Clip(std::vector<float>(4800, 0.1f)));  // a tenth of a second
    EXPECT_TRUE(src->isPlaying());
    // 4800 samples at 800 a frame are used up in exactly six frames.
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    EXPECT_FALSE(src->isPlaying());
    Time::timeScale = 1;

    src->loop = true;
    src->Play();
    // One and a half seconds, three times the length of the clip.
    for (int i = 0; i < 90; ++i) {
        Frame();
    }
    EXPECT_TRUE(src->isPlaying());
    go->SetActive(false);  // disabling stops it
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(AudioMixer::Instance().VoiceCount(), 0);
    src->Play();  // an inactive source does not start
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, SourceFieldsReachTheMixAndPlayOnAwakeStartsOnEnable) {
    AudioOutput::SetDeviceOpen(true);
    GameObject* go = GameObject::Create("Speaker");
    // Inactive while the fields are set, so that the source already has its clip and loop flag
    // when activation starts it.
    go->SetActive(false);
    auto* src = go->AddComponent<AudioSource>();
    src->clip = Clip(std::vector<float>(48000, 0.5f));
    src->loop = true;
    go->SetActive(true);  // playOnAwake
    EXPECT_TRUE(src->isPlaying());
    // The clip is constant, so one mixed sample shows the whole gain directly.
    EXPECT_NEAR(Mix(1)[0], 0.5f, 1e-6f);
    src->volume = 0.5f;
    // A changed field reaches the voice during a frame, so each change here is followed by one
    // before mixing.
    Frame();
    EXPECT_NEAR(Mix(1)[0], 0.25f, 1e-6f);
    src->mute = true;
    Frame();
    EXPECT_EQ(Mix(1)[0], 0.0f);
    EXPECT_TRUE(src->isPlaying());  // muted is still playing
    src->mute = false;
    AudioListener::volume = 0.5f;
    Frame();
    // Clip, source and listener multiply: 0.5 * 0.5 * 0.5.
    EXPECT_NEAR(Mix(1)[0], 0.125f, 1e-6f);
    world.SetApplicationPause(true);  // the game's sound holds while paused
    // No frame runs in between: the pause and its end act on the next mix at once.
    EXPECT_EQ(Mix(1)[0], 0.0f);
    world.SetApplicationPause(false);
    EXPECT_NEAR(Mix(1)[0], 0.125f, 1e-6f);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(Mix(1)[0], 0.0f);

    // Played at a point, four metres from the listener: a quarter as loud.
    GameObject* ears = GameObject::Create("Camera");
    ears->AddComponent<AudioListener>();
    AudioListener::volume = 1;
    Frame();
    AudioSource::PlayClipAtPoint(Clip(std::vector<float>(10, 0.8f)), {0, 0, 4});
    // Loudness falls with distance: 0.8 / 4. The first source is stopped, so nothing else is in
    // the sum.
    EXPECT_NEAR(Mix(1)[0], 0.2f, 1e-6f);
}

TEST_F(AudioTest, MixingOnAnotherThreadWhileTheGameStartsAndStopsVoicesIsSafe) {
    AudioOutput::SetDeviceOpen(true);
    std::atomic<bool> run{true};
    std::atomic<int> mixes{0};
    std::thread device([&] {
        std::vector<float> buf(512);
        while (run) {
            AudioOutput::Mix(buf.data(), 256);
            for (float v : buf) {
                // Written as a negated range so that NaN, which fails both comparisons, is caught
                // too.
                if (!(v >= -1.0f && v <= 1.0f)) {
                    ADD_FAILURE() << "sample out of range";
                }
            }
            ++mixes;
        }
    });
    auto& mixer = AudioMixer::Instance();
    auto coin = SoundBank::Get("coin");
    for (int i = 0; i < 2000; ++i) {
        // Pitches run from 1 to 1.006 and every third voice loops. Odd ones are stopped at once,
        // so loops started on even turns pile up until the next StopAll and the device thread has
        // voices to mix.
        const auto id = mixer.Play(coin, 1.0f, 1.0f + 0.001f * static_cast<float>(i % 7), i % 3 == 0);
        if (i % 2) {
            mixer.Stop(id);
        }
        if (i % 100 == 0) {
            mixer.StopAll();
        }
    }
    // The loop above may finish before the other thread has mixed much, so wait for at least five
    // buffers.
    while (mixes < 5) {
        std::this_thread::yield();
    }
    // Must come before the join, which would otherwise wait forever.
    run = false;
    device.join();
    mixer.StopAll();
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST(SoundBankTest, EveryNamedSoundIsShortAudibleBoundedAndStable) {
    for (const auto& name : SoundBank::Names()) {
        auto clip = SoundBank::Get(name);
        ASSERT_NE(clip, nullptr) << name;
        // The same pointer, not just equal samples: a repeated request shares one clip.
        EXPECT_EQ(clip, SoundBank::Get(name));
        EXPECT_GT(clip->length(), 0.01f) << name;
        // Effects are short; the surf and the radio's tunes are loops of a few seconds.
        const bool loop = name == "waves" || name.rfind("music", 0) == 0;
        EXPECT_LE(clip->length(), loop ? 12.0f : 2.0f) << name;
        float peak = 0;
        for (float s : clip->samples) {
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.1f) << name << " is inaudible";
        EXPECT_LE(peak, 1.0f) << name;
    }
    // The siren and the loops wrap without a jump, so that they loop cleanly.
    for (const char* loop : {"siren", "engine", "rotor", "wind", "waves"}) {
        auto clip = SoundBank::Get(loop);
        // In a loop the last sample is followed by the first, so a large gap between them would be
        // heard as a click.
        EXPECT_LT(std::fabs(clip->samples.front() - clip->samples.back()), 0.1f) << loop;
    }
    // Footsteps vary, and so do the radio's tunes.
    EXPECT_NE(SoundBank::Get("footstep1")->samples, SoundBank::Get("footstep2")->samples);
    // The tunes must differ in length, a stronger demand than the differing samples asked of the
    // footsteps.
    EXPECT_NE(SoundBank::Get("music1")->samples.size(), SoundBank::Get("music3")->samples.size());
    // An unknown name gives null, not a silent clip.
    EXPECT_EQ(SoundBank::Get("dragon"), nullptr);
}

}  // namespace
