#include "platform/loading/LoadingScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteBank.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace engine {

namespace {
Color Rgb(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, 1.0f};
}
}  // namespace

void LoadingScreen::Build() {
    using ui::UIBuilder;
    ui::Canvas* canvas = UIBuilder::CreateCanvas("Loading Screen", kSortingOrder);
    GameObject* go = canvas->gameObject();
    DontDestroyOnLoad(go);
    root = go;

    // A soft sky-blue backdrop with a lighter band behind the texts; it also takes every touch, so
    // nothing under the screen can be pressed while it is up.
    ui::Image* backdrop = UIBuilder::CreateImage(go, "Backdrop", Rgb(0x9AD1F5));
    ui::RectOf(backdrop->gameObject())->Stretch();
    ui::Image* band = UIBuilder::CreateImage(go, "Band", Rgb(0xE8F5FF));
    band->cornerRadius = 40.0f;
    UIBuilder::Place(band->gameObject(), {0.5f, 0.5f}, {0, 0}, {760, 360});
    band->raycastTarget = false;

    titleText = UIBuilder::CreateText(go, "Title", "", 64, Rgb(0xFF8FB1));
    titleText->bold = true;
    titleText->raycastTarget = false;
    UIBuilder::Place(titleText->gameObject(), {0.5f, 0.5f}, {0, 110}, {700, 90});

    messageText = UIBuilder::CreateText(go, "Message", "", 40, Rgb(0x3A4A5C));
    messageText->bold = true;
    messageText->raycastTarget = false;
    UIBuilder::Place(messageText->gameObject(), {0.5f, 0.5f}, {0, 20}, {600, 60});

    // The bar: a rounded track with a fill that grows from the left.
    ui::Image* track = UIBuilder::CreateImage(go, "Progress Bar", Rgb(0xC9D6E3));
    track->cornerRadius = 22.0f;
    UIBuilder::Place(track->gameObject(), {0.5f, 0.5f}, {0, -60}, {560, 44});
    track->raycastTarget = false;
    barFill = UIBuilder::CreateImage(track->gameObject(), "Fill", Rgb(0x5DC98A));
    barFill->cornerRadius = 22.0f;
    ui::RectOf(barFill->gameObject())->Stretch();
    barFill->type = ui::Image::Type::Filled;
    barFill->fillMethod = ui::Image::FillMethod::Horizontal;
    barFill->fillOrigin = 0;
    barFill->fillAmount = 0.0f;
    barFill->raycastTarget = false;

    percentText = UIBuilder::CreateText(go, "Percent", "0%", 30, Rgb(0x3A4A5C));
    percentText->raycastTarget = false;
    UIBuilder::Place(percentText->gameObject(), {0.5f, 0.5f}, {0, -120}, {300, 50});

    // A turning ring beside the message tells that the game has not stalled.
    ui::Image* ring = UIBuilder::CreateImage(go, "Spinner", Rgb(0xFFB347), ui::SpriteBank::Get("ring"));
    UIBuilder::Place(ring->gameObject(), {0.5f, 0.5f}, {-330, -60}, {56, 56});
    ring->raycastTarget = false;
    ring->type = ui::Image::Type::Filled;  // an open ring, so that its turning shows
    ring->fillMethod = ui::Image::FillMethod::Radial360;
    ring->fillAmount = 0.75f;
    spinner = ring->gameObject();
}

void LoadingScreen::Show(const std::string& title) {
    if (!root) {
        Build();
    }
    root->SetActive(true);
    titleText->text = title;
    Update("", 0.0f);
}

void LoadingScreen::Update(const std::string& message, float progress) {
    if (!root) {
        return;
    }
    const float p = Mathf::Clamp01(progress);
    messageText->text = message;
    barFill->fillAmount = p;
    // Whole percents, forgiving the rounding of summed frame times; 100% only once it is all there.
    const int percent = p >= 1.0f ? 100 : std::min(99, static_cast<int>(std::floor(p * 100.0f + 0.01f)));
    percentText->text = std::to_string(percent) + "%";
    if (spinner) {
        spinner->transform()->SetLocalEulerAngles({0, 0, -std::fmod(Time::unscaledTime * 240.0f, 360.0f)});
    }
}

void LoadingScreen::Hide() {
    if (root) {
        root->SetActive(false);
    }
}

bool LoadingScreen::IsShown() const {
    return root && root->ActiveSelf();
}

}  // namespace engine
