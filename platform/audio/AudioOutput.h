#pragma once
// The sound device's side of the mixer. The backend opens the device and calls Mix from its
// audio thread; everything else in audio/ runs on the main thread.
namespace engine {

class AudioOutput {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    // Fills `frames` interleaved stereo frames in -1..1; silence when nothing plays.
    static void Mix(float* out, int frames);
    // False under the null backend: sources play silently, with their timing intact.
    static void SetDeviceOpen(bool open);
    static bool DeviceOpen();
};

}  // namespace engine
