#pragma once
// The version gate, first thing at start-up: an install whose saved preferences come from
// version 4 or older starts from empty preferences once. The hospital's save and the city's
// progress file are files of their own, not preferences, and stay.
#include "platform/scene/Component.h"

class FirstTime : public engine::Component {
public:
    static constexpr const char* VERSION_CODE = "game_version_code";
    static constexpr int kVersion = 5;

    engine::Ref<engine::GameObject> obj0;
    engine::Ref<engine::GameObject> obj1;

    void Awake() override;
    // The gate itself; true when it wiped the preferences.
    static bool RunGate();
};
