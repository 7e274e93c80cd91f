#pragma once
// Draws a balance report as a chart: money held (green, left scale) and animals cured (blue, right
// scale) over game time in minutes, with a tick under the time line for every purchase (orange).
// Drawn into a CPU picture with our own lines and a small block font; the app writes it as PNG.
#include <cstdint>

#include "hospital/autoplay/BalanceReport.h"
#include "platform/core/Image.h"

namespace Tarvel::Autoplay {

class BalanceChart {
public:
    struct Rgb {
        std::uint8_t r, g, b;
        bool operator==(const Rgb&) const = default;
    };
    static constexpr Rgb kBackground{255, 255, 255};
    static constexpr Rgb kAxis{90, 90, 90};
    static constexpr Rgb kGrid{225, 225, 225};
    static constexpr Rgb kMoney{40, 158, 76};
    static constexpr Rgb kCures{46, 92, 217};
    static constexpr Rgb kPurchase{242, 140, 26};

    static engine::Image Draw(const BalanceReport& report, int width = 960, int height = 540);
    static Rgb PixelAt(const engine::Image& image, int x, int y);
};

}  // namespace Tarvel::Autoplay
