#pragma once
// What the stand-in review service puts on the screen while a flow is launched: a card over a
// dimmed screen with five stars to tap, a submit button, "Not now" and a close button. Built
// from the engine's UI above the game's canvases, and kept across scene loads.
#include <vector>

#include "platform/core/Handle.h"

namespace engine {

class GameObject;
class ReviewService;
namespace ui {
class Button;
class Text;
}  // namespace ui

class ReviewDialogView {
public:
    explicit ReviewDialogView(ReviewService& service) : service(service) {}
    // Builds, updates or removes the dialog to match the service.
    void Sync();

private:
    void Build();

    ReviewService& service;
    Ref<GameObject> root;
    std::vector<Ref<ui::Text>> stars;
    Ref<ui::Button> submit;
    Ref<GameObject> buttons;
    Ref<GameObject> thanks;
};

}  // namespace engine
