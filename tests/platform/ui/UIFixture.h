#pragma once
// A screen canvas of 800 x 600 in a fresh world, and helpers to build elements and click them
// the way the backend would feed a mouse.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/Screen.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/MouseFeed.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;
using engine::ui::Image;  // not the CPU picture of the same name

class UIFixture : public ::testing::Test, public MouseFeed<UIFixture> {
    friend class MouseFeed<UIFixture>;

protected:
    void SetUp() override {
        Screen::width = 800;
        Screen::height = 600;
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override { Canvas::SetCameraProjection(nullptr, nullptr); }

    // A child element at `pos` (anchored at the parent's bottom left, pivot at its own bottom left).
    GameObject* Element(const std::string& name, Vector2 pos, Vector2 size, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, (parent ? parent : canvasObject)->transform());
        auto* rt = RectOf(go);
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return go;
    }
    Image* Panel(const std::string& name, Vector2 pos, Vector2 size, GameObject* parent = nullptr) {
        return Element(name, pos, size, parent)->AddComponent<Image>();
    }
    void Frame() { world.Frame(1.0f / 60.0f); }

    World world;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace uitest
