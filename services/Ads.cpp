/*
 * Carries an ad request from the caller's callback to the SDK and back. A request parks its
 * callback in endShowEvent; showing the ad moves it into a Showing record under the id Show
 * returned and sets the time scale to 0. The SDK's events find that record by id, and Finish
 * removes it, releases the game and decides whether the callback runs. startAds admits one request
 * at a time, yet several records can exist, since a resume from the background releases the game
 * before the close event. Events are subscribed in OnInstanceAwake, but nothing counts as ready
 * until Start's tracking answer has set adsManager.
 */
#include "services/Ads.h"

#include "platform/app/SystemInfo.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/sdk/TrackingAuthorization.h"
#include "platform/time/Time.h"

using engine::AdKind;
using engine::Time;

namespace {

engine::AdSdk& Sdk() {
    return engine::World::Current().Get<engine::AdSdk>();
}

// A panel reference that resolves to nothing is passed over, so ads also run without their
// overlays.
void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (engine::GameObject* go = panel.Get()) {
        go->SetActive(shown);
    }
}

}  // namespace

// The bounds are exclusive: 4001 MB gives FastestRequests, exactly 4000 gives Optimal, and exactly
// 2000 gives HighPerformance.
engine::AdLoadingMode Ads::LoadingModeFor(int systemMemoryMb) {
    if (systemMemoryMb > 4000) {
        return engine::AdLoadingMode::FastestRequests;
    }
    if (systemMemoryMb > 2000) {
        return engine::AdLoadingMode::Optimal;
    }
    return engine::AdLoadingMode::HighPerformance;
}

// Anything but an accept is passed on as Unknown, so a player who has not been asked and one who
// declined look the same to the SDK.
void Ads::ApplyConsent(bool accepted) {
    engine::AdSdk& sdk = Sdk();
    sdk.SetUserConsent(accepted ? engine::AdConsent::Granted : engine::AdConsent::Unknown);
    sdk.SetCcpaStatus(accepted ? engine::CcpaStatus::OptInSale : engine::CcpaStatus::Unknown);
}

void Ads::Note(AdKind kind, const std::string& what) {
    engine::Trace::Event("ad", {{"kind", engine::ToString(kind)}, {"what", what}});
    Activity.Invoke(kind, what);
}

bool Ads::ConsentAccepted() {
    return engine::PlayerPrefs::GetInt("GDRP", 0) == 1;
}

void Ads::OnInstanceAwake() {
    SubscribeSdk();
}

void Ads::Start() {
    // Only the registered instance configures the SDK; a second copy stops here.
    if (instance.Get() != this) {
        return;
    }
    engine::AdSdk& sdk = Sdk();
    // Consent, event thread and loading mode are set before the request below, because its answer
    // is what runs Initialize.
    ApplyConsent(ConsentAccepted());
    sdk.SetEventsOnMainThread(true);
    sdk.SetLoadingMode(LoadingModeFor(engine::SystemInfo::systemMemorySize()));
    // The answer may arrive after this component is gone, so the lambda holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<Ads> self(this);
    engine::World::Current().Get<engine::TrackingAuthorization>().Request([self](engine::TrackingStatus) {
        // Whatever the answer, the mediation manager is built.
        Ads* ads = self.Get();
        if (!ads) {
            return;
        }
        engine::AdSdk& manager = Sdk();
        manager.Initialize();
        // Must precede InitBanner, which does nothing while adsManager is null.
        ads->adsManager = &manager;
        ads->InitBanner();
    });
}

// The handlers capture a bare this, so each is registered with this as owner and UnsubscribeSdk
// has to remove them before the object dies.
void Ads::SubscribeSdk() {
    engine::AdSdk& sdk = Sdk();
    sdk.Closed.Add([this](AdKind k, int id) { OnClosed(k, id); }, this);
    sdk.RewardCompleted.Add([this](int id) { OnCompleted(id); }, this);
    sdk.ShowFailed.Add([this](AdKind k, int id) { OnShowFailed(k, id); }, this);
    sdk.Loaded.Add([this](AdKind k) { OnLoaded(k); }, this);
    engine::SceneManager::SceneLoaded().Add(
        [this](engine::Scene*, engine::LoadSceneMode mode) {
            if (mode == engine::LoadSceneMode::Single) OnSceneChanged();
        },
        this);
    subscribed = true;
}

void Ads::OnSceneChanged() {
    if (!frozen) {
        return;
    }
    // The ad is still on screen over the new scene and keeps it frozen; what comes back when it
    // closes is the game's speed, never the slow motion of the scene it was asked for in.
    if (timeScaleBefore < 1.0f) {
        timeScaleBefore = 1.0f;
    }
    // Set again in case the new scene chose its own speed. Unfreeze restores the saved scale only
    // when it finds exactly 0.
    Time::timeScale = 0.0f;
}

void Ads::UnsubscribeSdk() {
    if (!subscribed) {
        return;
    }
    if (auto* sdk = engine::World::Current().Find<engine::AdSdk>()) {
        sdk->Closed.RemoveOwner(this);
        sdk->RewardCompleted.RemoveOwner(this);
        sdk->ShowFailed.RemoveOwner(this);
        sdk->Loaded.RemoveOwner(this);
    }
    engine::SceneManager::SceneLoaded().RemoveOwner(this);
    subscribed = false;
}

void Ads::OnDestroy() {
    UnsubscribeSdk();
    // Only the registered instance clears the reference; destroying a duplicate must not
    // unregister the live service.
    if (instance.Get() == this) {
        instance.Reset();
    }
    // Whatever happens to the service, the game is never left frozen.
    Unfreeze();
}

bool Ads::Ready(AdKind kind) const {
    return adsManager && adsManager->IsReady(kind);
}

// The callback runs on every path: at once when another ad is busy or none is ready, otherwise
// when the ad closes or fails. Callers can therefore put the rest of their flow in it.
void Ads::ShowAdsInterstitial(std::function<void()> callback) {
    Note(AdKind::Interstitial, "requested");
    if (startAds) {
        // Another ad is in progress: the caller goes on at once rather than losing its continuation.
        engine::Log::Info("[Ads]: an ad is already in progress; the interstitial is skipped");
        Note(AdKind::Interstitial, "skipped");
        if (callback) {
            callback();
        }
        return;
    }
    if (Ready(AdKind::Interstitial)) {
        endShowEvent = std::move(callback);
        startAds = true;
        interstitialPending = true;
        // Unscaled time, so the wait also passes in a paused game. Asked for at 10.0 with the
        // default 0.5, the ad is shown by the first Update at or after 10.5. startAds is already
        // set, so a second request during the wait is skipped.
        interstitialDue = Time::unscaledTime + showInterstitialTime;
        SetShown(starInterstitialPanel, true);
        return;
    }
    if (callback) {
        callback();
    }
}

// Unlike an interstitial, a refused request drops its callback, since calling it would hand out
// the reward. With no ad ready, the request stays open behind the load panel until OnLoaded shows
// it or CloseLoad cancels it.
void Ads::ShowAdsReward(std::function<void()> callback) {
    Note(AdKind::Rewarded, "requested");
    if (startAds) {
        // A reward is granted only for an ad watched to the end, so this one is refused outright.
        engine::Log::Info("[Ads]: an ad is already in progress; the rewarded ad is refused");
        Note(AdKind::Rewarded, "refused");
        return;
    }
    startAds = true;
    endShowEvent = std::move(callback);
    if (Ready(AdKind::Rewarded)) {
        ShowReward();
        return;
    }
    SetShown(loadRewardPanel, true);
    waitingForReward = true;
}

void Ads::CloseLoad() {
    if (!waitingForReward) {
        return;  // the load panel is not up: nothing to cancel
    }
    waitingForReward = false;
    startAds = false;
    endShowEvent = nullptr;
    SetShown(loadRewardPanel, false);
    Note(AdKind::Rewarded, "cancelled");
}

// Loads that nobody is waiting for are ignored. The waiting flag is cleared before showing, so a
// further load event cannot show a second ad for the same request.
void Ads::OnLoaded(AdKind kind) {
    if (kind != AdKind::Rewarded || !waitingForReward) {
        return;
    }
    waitingForReward = false;
    SetShown(loadRewardPanel, false);
    ShowReward();
}

// The guard protects the saved scale: a second freeze would store 0 as the earlier speed, and
// Unfreeze would then leave the game standing.
void Ads::Freeze() {
    if (frozen) {
        return;
    }
    timeScaleBefore = Time::timeScale;
    Time::timeScale = 0.0f;
    frozen = true;
}

void Ads::Unfreeze() {
    if (!frozen) {
        return;
    }
    frozen = false;
    // Somebody who set a new time scale meanwhile keeps it.
    if (Time::timeScale == 0.0f) {
        Time::timeScale = timeScaleBefore;
    }
}

// Called from Update once the wait is over. The pending flag goes down first, or the next Update
// would show another ad.
void Ads::ShowInterstitial() {
    interstitialPending = false;
    SetShown(starInterstitialPanel, false);
    showAds = true;
    Freeze();
    Showing s;
    s.kind = AdKind::Interstitial;
    s.callback = std::move(endShowEvent);
    endShowEvent = nullptr;
    s.openedAt = Time::unscaledTime;
    s.freezes = true;
    s.id = adsManager ? adsManager->Show(AdKind::Interstitial) : 0;
    // The record is added even for id 0, so that a failed show takes the same way out through
    // Finish: the game is released and the caller's callback still runs.
    if (s.id == 0) {  // no manager to show it: as a failed show
        showing.push_back(std::move(s));
        Finish(showing.size() - 1, true);
        return;
    }
    showing.push_back(std::move(s));
    Note(AdKind::Interstitial, "shown");
}

void Ads::ShowReward() {
    showAds = true;
    addReward = false;
    Freeze();
    Showing s;
    s.kind = AdKind::Rewarded;
    s.callback = std::move(endShowEvent);
    endShowEvent = nullptr;
    s.openedAt = Time::unscaledTime;
    s.freezes = true;
    s.id = adsManager ? adsManager->Show(AdKind::Rewarded) : 0;
    // Same way out as for an interstitial, but Finish does not call a failed rewarded ad's
    // callback, so no reward is given.
    if (s.id == 0) {
        showing.push_back(std::move(s));
        Finish(showing.size() - 1, true);
        return;
    }
    showing.push_back(std::move(s));
    Note(AdKind::Rewarded, "shown");
}

// The pointer leads into the showing vector and is good only until a record is added or removed;
// use it at once.
Ads::Showing* Ads::Find(int id) {
    for (auto& s : showing) {
        if (s.id == id) {
            return &s;
        }
    }
    return nullptr;
}

void Ads::OnCompleted(int id) {
    Showing* s = Find(id);
    if (!s) {
        return;  // an earlier ad's event
    }
    s->completed = true;
    // Completion is only noted here; the reward waits for the close. An ad that lost its hold on
    // the game after a resume must not set addReward, which may by then describe a newer ad.
    if (s->freezes) {
        addReward = true;
    }
}

// An id without a record is ignored, for example when the timeout in Update has already finished
// that ad.
void Ads::OnClosed(AdKind, int id) {
    for (std::size_t i = 0; i < showing.size(); ++i) {
        if (showing[i].id == id) {
            return Finish(i, false);
        }
    }
}

void Ads::OnShowFailed(AdKind kind, int id) {
    for (std::size_t i = 0; i < showing.size(); ++i) {
        if (showing[i].id == id) {
            engine::Log::Warning("[Ads]: the " + std::string(engine::ToString(kind)) +
                                 " ad could not be shown");
            return Finish(i, true);
        }
    }
}

void Ads::Finish(std::size_t index, bool failed) {
    // Moved out and erased before anything else, because the callback may start another ad and add
    // to the vector, which would invalidate a reference into it.
    Showing s = std::move(showing[index]);
    showing.erase(showing.begin() + static_cast<std::ptrdiff_t>(index));
    // A record released by a resume leaves these flags alone: they may now belong to a newer
    // request.
    if (s.freezes) {
        startAds = false;
        showAds = false;
        Unfreeze();
    }
    Note(s.kind, failed ? "failed" : "closed");
    // State is settled first: the callback may well ask for the next ad.
    const bool call = s.kind == AdKind::Interstitial || (s.completed && !failed);
    // An interstitial continues whether it closed or failed. A rewarded ad needs both a completion
    // and an end without failure, so closing it early gives nothing.
    if (call && s.callback) {
        s.callback();
    }
}

void Ads::Update() {
    if (interstitialPending && Time::unscaledTime >= interstitialDue) {
        ShowInterstitial();
    }
    for (std::size_t i = 0; i < showing.size(); ++i) {
        // Measured in unscaled time, as the ad itself holds game time at 0. With the default of
        // 120, an ad opened at 30 is given up at 150.
        if (Time::unscaledTime - showing[i].openedAt < closeTimeout) {
            continue;
        }
        engine::Log::Warning("[Ads]: the " + std::string(engine::ToString(showing[i].kind)) +
                             " ad never reported closing; the game goes on without it");
        // Counts as a close, not a failure, so a rewarded ad that reported completion still pays
        // out.
        Finish(i, false);
        return;  // the list may have changed under the callback; the rest waits a frame
    }
}

void Ads::OnApplicationPause(bool paused) {
    if (paused || !showAds) {
        return;
    }
    // Back from the background: the game runs again; the callback waits for the close event.
    startAds = false;
    showAds = false;
    Unfreeze();
    for (auto& s : showing) {
        // The records stay in the list so that a late close event still finds its callback, but
        // they no longer touch the flags or the time scale.
        s.freezes = false;
    }
}

void Ads::InitBanner() {
    if (!adsManager || standartBannerView) {
        return;
    }
    standartBannerView = adsManager->CreateBannerView(standartSize, position);
    reserveBannerView = adsManager->CreateBannerView(reserveSize, position);
}

// Switches on exactly one of the two views: the standard one if it is ready, otherwise the
// reserve, whose own readiness is not asked.
void Ads::ShowBanner() {
    if (!standartBannerView || !reserveBannerView) {
        return;  // not built yet: nothing to show
    }
    const bool standard = standartBannerView->IsReady();
    standartBannerView->SetActive(standard);
    reserveBannerView->SetActive(!standard);
}

void Ads::HidenBanner() {
    if (!standartBannerView || !reserveBannerView) {
        return;
    }
    standartBannerView->SetActive(false);
    reserveBannerView->SetActive(false);
}
