#pragma once
// Icons and shapes drawn on the CPU, by name: "coin", "soap", "syringe", "pill", "lock", "heart",
// "arrow", "star", "stars" (three in a row), "circle", "rounded" (a rounded panel), "ring", "white",
// "pointer" (a white arrowhead to tint), a gun sight "crosshair", a cartridge "bullet", "speaker" and
// "note" with their crossed-out forms "speaker off" and "note off", a lightning "bolt", a "dumbbell",
// a stopwatch "clock", a "nurse" in her cap, a video "play" button and a "check" mark. Each has its own outline, so
// that it reads without its colour. Made once, on first use.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Image.h"

namespace engine::ui {

class SpriteBank {
public:
    static constexpr int kSize = 128;
    // Null, with an error logged, for a name the bank does not have.
    static const engine::Image* Get(std::string_view name);
    static const engine::Image* White();
    static std::vector<std::string> Names();
};

}  // namespace engine::ui
