// Cost of the mixer on the audio thread: one device buffer with many voices playing.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundBank.h"

namespace {
using namespace engine;

void BM_MixBuffer(benchmark::State& state) {
    auto& mixer = AudioMixer::Instance();
    mixer.StopAll();
    auto siren = SoundBank::Get("siren");
    for (int i = 0; i < state.range(0); ++i) {
        mixer.Play(siren, 0.1f, 1.0f + 0.01f * static_cast<float>(i), true);
    }
    std::vector<float> buf(std::size_t{1024} * AudioOutput::kChannels);
    for (auto _ : state) {
        AudioOutput::Mix(buf.data(), 1024);
        benchmark::DoNotOptimize(buf.data());
    }
    mixer.StopAll();
    // A 1024-frame buffer lasts 21.3 ms at 48 kHz.
    state.counters["buffer_ms"] = 1024.0 * 1000.0 / AudioOutput::kSampleRate;
}
BENCHMARK(BM_MixBuffer)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
