#pragma once
// The backend of headless runs: no window, no GPU, no audio device.
#include "platform/app/Backend.h"

namespace engine {

class NullBackend final : public Backend {
public:
    bool Open(const BackendConfig& config) override;
    bool IsHeadless() const override { return true; }
    int Width() const override { return width; }
    int Height() const override { return height; }

private:
    int width = 0, height = 0;
};

}  // namespace engine
