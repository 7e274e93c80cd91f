#pragma once
// Our stand-in for an ad-mediation SDK: interstitial and rewarded ads that load after a delay
// with a chosen fill rate, a full-screen page that shows one of them, banner views, and the
// events a real SDK delivers (loaded, shown, closed, reward completed, show failed), always on
// the main thread. Its behaviour settings let players and tests reach every path.
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/System.h"
#include "platform/sdk/AdSdkView.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/BannerView.h"

namespace engine {

// How the stand-in behaves. Players set it with SORVIK_ADS="fill=0.5,loadDelay=2,failShow=1".
struct AdSdkSettings {
    float fill = 1.0f;                // chance (0..1) that a load succeeds
    float loadDelay = 1.5f;           // real seconds a load takes
    float retryDelay = 10.0f;         // real seconds before a failed load is tried again
    bool failShow = false;            // a ready ad fails to show
    bool neverReportClose = false;    // the page closes but the closed event never comes
    float interstitialLength = 5.0f;  // seconds an interstitial counts down
    float rewardedLength = 15.0f;     // seconds a rewarded ad must be watched to complete
    float closeButtonDelay = 3.0f;    // seconds before the page's close button appears

    // Applies "key=value" pairs separated by commas; false with a reason on the first bad pair
    // (the pairs before it stay applied).
    bool Apply(std::string_view text, std::string& error);
};

class AdSdk final : public System {
public:
    // The full-screen page of the ad being shown.
    struct Page {
        AdKind kind = AdKind::Interstitial;
        int id = 0;
        float elapsed = 0.0f;  // real seconds on screen
        float length = 0.0f;   // the countdown
        bool completed = false;
        std::string title;
        float Remaining() const { return length > elapsed ? length - elapsed : 0.0f; }
    };

    AdSdk();
    ~AdSdk() override;

    AdSdkSettings settings;

    // The SDK's privacy and loading settings, as the game gives them.
    void SetUserConsent(AdConsent consent) { consent_ = consent; }
    AdConsent UserConsent() const { return consent_; }
    void SetCcpaStatus(CcpaStatus status) { ccpa_ = status; }
    CcpaStatus Ccpa() const { return ccpa_; }
    void SetLoadingMode(AdLoadingMode mode) { loadingMode_ = mode; }
    AdLoadingMode LoadingMode() const { return loadingMode_; }
    // Events always arrive on the main thread here; the flag is kept for the settings' shape.
    void SetEventsOnMainThread(bool value) { mainThreadEvents_ = value; }
    bool EventsOnMainThread() const { return mainThreadEvents_; }

    // Builds the mediation manager: from now on interstitial, rewarded and banner ads load.
    void Initialize();
    bool IsInitialized() const { return initialized; }

    bool IsReady(AdKind kind) const;
    // Shows a loaded interstitial or rewarded ad. Returns the id its events carry; a show that
    // cannot be done still gets an id, and its ShowFailed event follows on the next update.
    int Show(AdKind kind);

    BannerView* CreateBannerView(AdSize size, AdPosition position);
    const std::vector<std::unique_ptr<BannerView>>& Banners() const { return banners; }

    const Page* CurrentPage() const { return page ? &*page : nullptr; }
    bool CloseButtonVisible() const;
    // The page's close button. False (and nothing happens) while it is not shown.
    bool PressClose();

    Event<AdKind> Loaded;
    Event<AdKind> LoadFailed;
    Event<AdKind, int> Shown;
    Event<AdKind, int> Closed;
    Event<int> RewardCompleted;
    Event<AdKind, int> ShowFailed;

    void OnUpdate() override;

private:
    struct Slot {
        bool loaded = false;
        bool loading = false;
        float timer = 0.0f;
    };
    enum class Pending : std::uint8_t { Loaded, LoadFailed, Shown, Closed, Completed, ShowFailed };
    struct Delivery {
        Pending what;
        AdKind kind;
        int id;
    };
    Slot& SlotOf(AdKind kind) { return kind == AdKind::Rewarded ? rewarded : interstitial; }
    // Advances a load; returns +1 when it finished loaded now, -1 when it failed now, 0 otherwise.
    int StepLoad(bool& loaded, bool& loading, float& timer, float dt);
    void StepPage(float dt);
    void Queue(Pending what, AdKind kind, int id) { queue.push_back({what, kind, id}); }
    void Deliver();

    AdConsent consent_ = AdConsent::Unknown;
    CcpaStatus ccpa_ = CcpaStatus::Unknown;
    AdLoadingMode loadingMode_ = AdLoadingMode::Optimal;
    bool mainThreadEvents_ = true;
    bool initialized = false;
    Slot interstitial, rewarded;
    std::vector<std::unique_ptr<BannerView>> banners;
    std::unique_ptr<Page> page;
    std::vector<Delivery> queue;
    int nextId = 1;
    std::mt19937 rng{20240607u};
    std::unique_ptr<AdSdkView> view;  // own stream: ad fill never shifts the game's random numbers
};

}  // namespace engine
