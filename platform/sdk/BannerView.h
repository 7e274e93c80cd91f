#pragma once
// A banner slot of the ad-mediation layer: a size, a position on screen, its own loading and an
// active flag. The layer owns its views; they live as long as the world.
#include "platform/sdk/AdTypes.h"
#include "platform/ui/UIDrawData.h"

namespace engine {

class BannerView {
public:
    BannerView(AdSize size, AdPosition position) : size(size), position(position) {}

    AdSize Size() const { return size; }
    AdPosition Position() const { return position; }
    void SetPosition(AdPosition p) { position = p; }
    // Showing a banner that has not loaded keeps it wanted; it appears once it has loaded.
    void SetActive(bool value) { active = value; }
    bool IsActive() const { return active; }
    bool IsReady() const { return loaded; }
    bool IsVisible() const { return active && loaded; }
    // Where the banner sits on a screen of the given pixel size (origin top left), scaled by dpi/160.
    UIRect ScreenRect(int screenWidth, int screenHeight, float dpi) const;

private:
    friend class AdSdk;
    AdSize size;
    AdPosition position;
    bool active = false;
    bool loaded = false;
    bool loading = false;
    float loadTimer = 0.0f;
};

}  // namespace engine
