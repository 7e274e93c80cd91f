#pragma once
// Starts the analytics SDK and reports "StartGame" once it says its dependencies are there.
#include "platform/scene/Component.h"
#include "platform/sdk/AnalyticsSdk.h"

class AnalyticsEvent : public engine::Component {
public:
    static constexpr const char* kStartEvent = "StartGame";

    bool init = false;                     // the SDK reported itself available
    engine::AnalyticsApp* app = nullptr;  // the SDK's default application

    void Start() override;

private:
    engine::Routine StartUp();
};
