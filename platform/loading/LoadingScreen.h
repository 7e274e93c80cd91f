#pragma once
// The picture shown while a whole scene loads: the destination's name, the loading message
// ("Loading..", then "Done"), a bar and a percentage of the progress. It is a screen canvas in
// front of everything, kept across the load and hidden, not destroyed, when the game is ready.
#include <string>

#include "platform/core/Handle.h"

namespace engine {

class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui

class LoadingScreen {
public:
    static constexpr int kSortingOrder = 30000;  // above every game canvas

    void Show(const std::string& title);
    // progress in 0..1
    void Update(const std::string& message, float progress);
    void Hide();
    bool IsShown() const;
    GameObject* Root() const { return root.Get(); }

private:
    void Build();

    Ref<GameObject> root;
    Ref<ui::Text> titleText;
    Ref<ui::Text> messageText;
    Ref<ui::Text> percentText;
    Ref<ui::Image> barFill;
    Ref<GameObject> spinner;
};

}  // namespace engine
