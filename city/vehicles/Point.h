#pragma once
// A point on the road that the player's car or the player on foot runs into: 1-3 offer a go
// button (with a sound) while the player is inside, and each button shows its group of route
// points; 4 is a coin worth 5, taken once.
#include "platform/scene/Component.h"

namespace engine {
class AudioSource;
}

class Point : public engine::Component {
public:
    static constexpr int kCoin = 4;
    static constexpr int kCoinValue = 5;

    // Editor.
    engine::AudioSource* sound = nullptr;
    int trigerNumber = 0;  // 1-4
    engine::GameObject* pointGroup1 = nullptr;
    engine::GameObject* pointGroup2 = nullptr;
    engine::GameObject* pointGroup3 = nullptr;
    engine::GameObject* Buttongo1 = nullptr;
    engine::GameObject* Buttongo2 = nullptr;
    engine::GameObject* Buttongo3 = nullptr;

    void ButtonGo1();
    void ButtonGo2();
    void ButtonGo3();

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    engine::GameObject* Button() const;
    bool taken = false;  // a coin pays once, even if two colliders enter in one step
};
