#pragma once
// A one-time promotion: 20 s after start its animation begins, on every run until the player
// has acknowledged it once.
#include <string>

#include "platform/scene/Component.h"

class MyAd : public engine::Component {
public:
    ENGINE_METHODS(MyAd, {"func1", &MyAd::func1})

    static constexpr const char* kKey = "myADcxcvbzfd";

    std::string StartAd;
    engine::Ref<engine::GameObject> MyAdsTrue;  // the promotion object
    // The promotion object's animation, disabled until the promotion starts.
    engine::Ref<engine::Component> animator;

    void Start() override;
    void func1();
    void ad();
};
