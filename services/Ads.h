#pragma once
// The game's one door to advertising. Callers ask for an interstitial or a rewarded ad with a
// callback and continue in it; the banner is shown and hidden on city events. The game is frozen
// (time scale 0) while an ad is on screen and gets its earlier time scale back afterwards.
#include <functional>
#include <string>
#include <vector>

#include "city/core/Singleton.h"
#include "platform/core/Event.h"
#include "platform/sdk/AdSdk.h"

// One service for the whole run: kept across scene loads from the first scene, "Consent".
class Ads : public PersistentSingleton<Ads> {
public:

    // Editor-set: the overlay shown during the short wait before an interstitial, and the one
    // shown while a rewarded ad loads (its cancel button calls CloseLoad).
    engine::Ref<engine::GameObject> starInterstitialPanel;
    engine::Ref<engine::GameObject> loadRewardPanel;
    engine::AdSize standartSize = engine::AdSize::Banner();
    engine::AdSize reserveSize = engine::AdSize::LargeBanner();
    engine::AdPosition position = engine::AdPosition::BottomCenter;
    float showInterstitialTime = 0.5f;
    // Real seconds after which an ad that never reported closing is treated as closed.
    float closeTimeout = 120.0f;

    engine::BannerView* standartBannerView = nullptr;
    engine::BannerView* reserveBannerView = nullptr;
    bool startAds = false;   // a request is in progress
    bool showAds = false;    // an ad is on screen and the game is frozen
    bool addReward = false;  // the running rewarded ad was watched to the end
    engine::AdSdk* adsManager = nullptr;
    std::function<void()> endShowEvent;

    void ShowAdsInterstitial(std::function<void()> callback);
    void ShowAdsReward(std::function<void()> callback);
    void CloseLoad();
    void ShowBanner();
    void HidenBanner();
    void InitBanner();

    // Tells the mediation layer what the player answered on the consent screen. Until the
    // screen is answered with accept it hears that nothing was agreed.
    static void ApplyConsent(bool accepted);
    // The saved answer: "GDRP" is 1 once the player accepted.
    static bool ConsentAccepted();
    static engine::AdLoadingMode LoadingModeFor(int systemMemoryMb);

    // What the service does, also written to the trace: "requested", "shown", "closed", "failed",
    // "skipped", "refused", "cancelled".
    static inline engine::Event<engine::AdKind, const std::string&> Activity;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Run by the request itself, after the short wait (interstitial) or the load (rewarded).
    void ShowInterstitial();
    void ShowReward();

protected:
    void OnInstanceAwake() override;

private:
    // One ad on screen (or lingering after a resume from the background) until its close.
    struct Showing {
        int id = 0;
        engine::AdKind kind = engine::AdKind::Interstitial;
        std::function<void()> callback;
        bool completed = false;
        float openedAt = 0.0f;  // unscaled time
        bool freezes = false;   // still holds the game at time scale 0
    };
    static void Note(engine::AdKind kind, const std::string& what);
    void Freeze();
    void Unfreeze();
    void OnClosed(engine::AdKind kind, int id);
    void OnCompleted(int id);
    void OnShowFailed(engine::AdKind kind, int id);
    void OnLoaded(engine::AdKind kind);
    void Finish(std::size_t index, bool failed);
    void SubscribeSdk();
    void UnsubscribeSdk();
    void OnSceneChanged();
    Showing* Find(int id);
    bool Ready(engine::AdKind kind) const;

    std::vector<Showing> showing;
    bool waitingForReward = false;
    bool interstitialPending = false;
    float interstitialDue = 0.0f;  // unscaled time
    float timeScaleBefore = 1.0f;
    bool frozen = false;
    bool subscribed = false;  // to the mediation layer's events, by owner
};
