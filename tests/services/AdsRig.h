#pragma once
// A world with the ad service and the stand-in mediation layer, stepped in small frames.
#include <gtest/gtest.h>

#include <cmath>

#include "city/core/GlobalEvent.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/World.h"
#include "platform/sdk/AdSdk.h"
#include "platform/time/Time.h"
#include "services/Ads.h"
#include "tests/city/core/TempDataDir.h"

class AdsRig : public ::testing::Test {
protected:
    static constexpr float kStep = 0.05f;

    void SetUp() override {
        GlobalEvent::ClearAll();
        sdk = &world.Get<engine::AdSdk>();
        sdk->settings = engine::AdSdkSettings{};
        sdk->settings.loadDelay = 1.0f;
        sdk->settings.retryDelay = 1.0f;
        sdk->settings.closeButtonDelay = 1.0f;
        sdk->settings.interstitialLength = 2.0f;
        sdk->settings.rewardedLength = 3.0f;
    }
    void TearDown() override { GlobalEvent::ClearAll(); }

    // The service as a scene would hold it, with its two overlay panels (hidden).
    Ads* MakeAds() {
        interstitialPanel = engine::GameObject::Create("InterstitialPanel");
        interstitialPanel->SetActive(false);
        loadPanel = engine::GameObject::Create("LoadRewardPanel");
        loadPanel->SetActive(false);
        auto* go = engine::GameObject::Create("Ads");
        ads = go->AddComponent<Ads>();
        ads->starInterstitialPanel = interstitialPanel;
        ads->loadRewardPanel = loadPanel;
        ads->closeTimeout = 30.0f;
        return ads;
    }
    // Starts the service and lets both ads load.
    Ads* ReadyAds() {
        MakeAds();
        Run(sdk->settings.loadDelay + 0.2f);
        return ads;
    }
    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) world.Frame(kStep);
    }
    // Waits for the close button and presses it, then lets the closed event arrive.
    void CloseWhenPossible() {
        for (int i = 0; i < 400 && !sdk->CloseButtonVisible(); ++i) world.Frame(kStep);
        ASSERT_TRUE(sdk->PressClose());
        world.Frame(kStep);
    }

    TempDataDir data;
    engine::World world;
    engine::AdSdk* sdk = nullptr;
    Ads* ads = nullptr;
    engine::GameObject* interstitialPanel = nullptr;
    engine::GameObject* loadPanel = nullptr;
};
