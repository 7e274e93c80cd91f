/*
 * Assembles ready-made canvases and controls from game objects, components and bank sprites. Each
 * element is created under its parent with a RectTransform, then given its graphic, and the
 * controls add child elements and wire them into the component's pointers. The builder keeps no
 * state, and the objects it makes are reached through the returned component. Sizes and positions
 * are in canvas units, chosen alongside the 1280 by 720 reference resolution set on the canvas.
 */
#include "platform/ui/UIBuilder.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/SpriteBank.h"

namespace engine::ui {

Canvas* UIBuilder::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;
    return canvas;
}

// Anchors and pivot share one point, so `position` is the offset between that point of the element
// and the same point of its parent, and `size` is the full size. Anchor {0, 0.5} with no offset
// puts the element against the middle of the parent's left edge.
RectTransform* UIBuilder::Place(GameObject* go, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rt = RectOf(go);
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

GameObject* UIBuilder::CreateObject(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    RectOf(go);
    return go;
}

Image* UIBuilder::CreateImage(GameObject* parent, const std::string& name, Color color,
                              const engine::Image* sprite) {
    auto* img = CreateObject(parent, name)->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    return img;
}

Text* UIBuilder::CreateText(GameObject* parent, const std::string& name, const std::string& text,
                            int fontSize, Color color, UITextAlign align) {
    auto* t = CreateObject(parent, name)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    return t;
}

Button* UIBuilder::CreateButton(GameObject* parent, const std::string& name, const std::string& label,
                                Color color) {
    Image* bg = CreateImage(parent, name, color, SpriteBank::Get("rounded"));
    RectOf(bg->gameObject())->sizeDelta = {200, 64};
    auto* button = bg->gameObject()->AddComponent<Button>();
    button->targetGraphic = bg;
    Text* text = CreateText(bg->gameObject(), "Text", label, 28, {1, 1, 1, 1});
    text->bold = true;
    // Keeps the label from catching the pointer in front of the background, which carries the
    // Button.
    text->raycastTarget = false;
    RectOf(text->gameObject())->Stretch();
    return button;
}

Slider* UIBuilder::CreateSlider(GameObject* parent, const std::string& name, Color fill) {
    Image* bg = CreateImage(parent, name, {0.85f, 0.85f, 0.88f, 1});
    bg->cornerRadius = 8;
    RectOf(bg->gameObject())->sizeDelta = {300, 24};
    auto* slider = bg->gameObject()->AddComponent<Slider>();
    slider->targetGraphic = bg;

    GameObject* fillArea = CreateObject(bg->gameObject(), "Fill Area");
    RectOf(fillArea)->Stretch();
    Image* fillImage = CreateImage(fillArea, "Fill", fill);
    fillImage->cornerRadius = 8;
    fillImage->raycastTarget = false;
    // The slider later overwrites the anchors along its own axis; this stretch is what keeps the
    // fill at full height.
    RectOf(fillImage->gameObject())->Stretch();
    slider->fillRect = RectOf(fillImage->gameObject());

    GameObject* handleArea = CreateObject(bg->gameObject(), "Handle Slide Area");
    RectOf(handleArea)->Stretch();
    Image* handle = CreateImage(handleArea, "Handle", {1, 1, 1, 1}, SpriteBank::Get("circle"));
    auto* hr = RectOf(handle->gameObject());
    hr->anchorMin = {0, 0};
    hr->anchorMax = {0, 1};
    // The x anchors coincide, so 36 is the width; the y anchors span the 24 high area, so 12 is
    // added to give 36 and the circle stays round. This suits a horizontal slider only, as a
    // vertical one would overwrite the y anchors.
    hr->sizeDelta = {36, 12};
    slider->handleRect = hr;
    return slider;
}

Toggle* UIBuilder::CreateToggle(GameObject* parent, const std::string& name, const std::string& label) {
    GameObject* root = CreateObject(parent, name);
    RectOf(root)->sizeDelta = {220, 40};
    auto* toggle = root->AddComponent<Toggle>();
    Image* box = CreateImage(root, "Background", {1, 1, 1, 1}, SpriteBank::Get("rounded"));
    Place(box->gameObject(), {0, 0.5f}, {0, 0}, {40, 40});
    Image* check =
        CreateImage(box->gameObject(), "Checkmark", {0.3f, 0.75f, 0.4f, 1}, SpriteBank::Get("circle"));
    check->raycastTarget = false;
    Place(check->gameObject(), {0.5f, 0.5f}, {0, 0}, {24, 24});
    // The root has no graphic of its own for Awake to find, so the tint target is set here.
    toggle->targetGraphic = box;
    toggle->graphic = check;
    Text* text = CreateText(root, "Label", label, 24, {0.15f, 0.15f, 0.2f, 1}, UITextAlign::MiddleLeft);
    auto* lr = RectOf(text->gameObject());
    lr->Stretch();
    lr->anchoredPosition = {25, 0};
    // Stretched over a root 220 wide, -50 leaves 170. With a centred pivot, the shift of 25 makes
    // the label span 50 to 220, clearing the 40 wide box by 10.
    lr->sizeDelta = {-50, 0};
    return toggle;
}

}  // namespace engine::ui
