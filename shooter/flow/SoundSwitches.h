#pragma once
// The sound and music toggle buttons, alike in the level HUD and the level-select menu: their
// images show the On or Off sprite of the current switch, and flipping a switch sets the effects
// volume (1 or 0) or the music volume (the game's music volume or 0).
#include "platform/core/Handle.h"

namespace engine {
struct Image;
namespace ui {
class Image;
}
}  // namespace engine

struct SoundSwitches {
    engine::Ref<engine::ui::Image> soundImage;
    engine::Ref<engine::ui::Image> musicImage;
    const engine::Image* soundImageOn = nullptr;
    const engine::Image* soundImageOff = nullptr;
    const engine::Image* musicImageOn = nullptr;
    const engine::Image* musicImageOff = nullptr;

    // Images and volumes as the switches stand (a scene's start).
    void Apply() const;
    void TurnSound() const;
    void TurnMusic() const;

private:
    void ShowImages() const;
};
