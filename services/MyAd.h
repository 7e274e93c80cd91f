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
    // The promotion object; its animator is disabled until the promotion starts.
    engine::Ref<engine::GameObject> MyAdsTrue;

    void Start() override;
    void func1();
    void ad();
};
