#pragma once
// What the stand-in mediation layer puts on the screen: the full-screen page of the ad being
// shown (a title, a test creative, a countdown, and a close button that appears after a few
// seconds) and the visible banners. Built from the engine's UI over everything else.
#include <vector>

#include "platform/core/Handle.h"

namespace engine {

class AdSdk;
class GameObject;
namespace ui {
class Text;
}

class AdSdkView {
public:
    explicit AdSdkView(AdSdk& sdk) : sdk(sdk) {}
    // Builds, updates or removes the page and banner objects to match the layer's state.
    void Sync();

private:
    void BuildPage();
    void SyncBanners();

    AdSdk& sdk;
    int pageId = 0;
    Ref<GameObject> page;
    Ref<ui::Text> countdown;
    Ref<ui::Text> title;
    Ref<GameObject> closeButton;
    Ref<GameObject> bannerCanvas;
    std::vector<Ref<GameObject>> bannerSlots;
};

}  // namespace engine
