/*
 * Simulates a full-screen ad and banner service on the frame loop, with no network behind it.
 * Initialize starts load timers, OnUpdate counts them down, and a finished load makes a slot ready
 * for Show, which moves the ad into the single page. PressClose removes that page and starts the
 * slot's next load. None of these steps calls a listener directly: each queues an outcome, and
 * Deliver raises the events at the end of OnUpdate, so listeners hear nothing unless the world
 * keeps updating this system.
 */
#include "platform/sdk/AdSdk.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/input/DebugCommands.h"
#include "platform/scene/World.h"
#include "platform/sdk/SettingPairs.h"
#include "platform/time/Time.h"

namespace engine {

std::string_view ToString(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::Banner:
            return "banner";
    }
    // Reached only by a value that matches no case; leaving out a default lets compilers warn when
    // a new kind is not handled.
    return "?";
}

bool AdSdkSettings::Apply(std::string_view text, std::string& error) {
    return SettingPairs::ForEach(text, error, [this](std::string_view key, std::string_view value,
                                                     std::string& why) {
        struct FloatKey {
            std::string_view name;
            float AdSdkSettings::*field;
            float min, max;
        };
        // Each row ties a key to a member pointer and its inclusive range, so a new float setting
        // needs only a row here.
        static constexpr FloatKey floats[] = {
            {"fill", &AdSdkSettings::fill, 0.0f, 1.0f},
            {"loadDelay", &AdSdkSettings::loadDelay, 0.0f, 3600.0f},
            {"retryDelay", &AdSdkSettings::retryDelay, 0.0f, 3600.0f},
            {"interstitialLength", &AdSdkSettings::interstitialLength, 0.0f, 600.0f},
            {"rewardedLength", &AdSdkSettings::rewardedLength, 0.0f, 600.0f},
            {"closeButtonDelay", &AdSdkSettings::closeButtonDelay, 0.0f, 600.0f},
        };
        for (const auto& f : floats) {
            if (key != f.name) continue;
            float v = 0;
            // Out-of-range values are refused, not clamped: fill=1.5 fails and leaves the old
            // fill, because parsing goes into the local v first.
            if (!SettingPairs::ParseFloat(value, v) || v < f.min || v > f.max) {
                why = std::string(key) + " wants a number from " + std::to_string(f.min) + " to " +
                        std::to_string(f.max) + ", not '" + std::string(value) + "'";
                return false;
            }
            this->*f.field = v;
            return true;
        }
        if (key == "failShow" || key == "neverReportClose") {
            bool& field = key == "failShow" ? failShow : neverReportClose;
            if (!SettingPairs::ParseBool(value, field)) {
                why = std::string(key) + " wants true or false, not '" + std::string(value) + "'";
                return false;
            }
            return true;
        }
        why = "unknown ad setting '" + std::string(key) + "'";
        return false;
    });
}

AdSdk::AdSdk() : view(std::make_unique<AdSdkView>(*this)) {
    if (const char* env = std::getenv("SORVIK_ADS"); env && *env) {
        std::string error;
        if (!settings.Apply(env, error)) {
            Log::Warning("[Ads]: SORVIK_ADS ignored from the bad part on: " + error);
        }
    }
    // The same settings from the debug console: "ads fill=0 failShow=1".
    DebugCommands::Register(
        "ads",
        "ads key=value ...: the stand-in ad layer's fill, loadDelay, retryDelay, failShow, "
        "neverReportClose, interstitialLength, rewardedLength, closeButtonDelay",
        [](const std::vector<std::string>& args, std::string& error) {
            // Looks the SDK up on each call instead of capturing this, so the command acts on
            // whichever world is current when it runs.
            AdSdk& sdk = World::Current().Get<AdSdk>();
            for (const std::string& a : args) {
                if (!sdk.settings.Apply(a, error)) {
                    return false;
                }
            }
            return true;
        });
}

AdSdk::~AdSdk() = default;

void AdSdk::Initialize() {
    // A second call must not restart running timers or put an already loaded slot back into
    // loading.
    if (initialized) return;
    initialized = true;
    for (Slot* s : {&interstitial, &rewarded}) {
        s->loading = true;
        s->timer = settings.loadDelay;
    }
    // Banners made before initialization have been idle until now; later ones start loading in
    // CreateBannerView.
    for (auto& b : banners) {
        b->loading = true;
        b->loadTimer = settings.loadDelay;
    }
}

bool AdSdk::IsReady(AdKind kind) const {
    if (!initialized || kind == AdKind::Banner) return false;
    return (kind == AdKind::Rewarded ? rewarded : interstitial).loaded;
}

int AdSdk::Show(AdKind kind) {
    const int id = nextId++;
    // A refused show returns before the slot is touched, so an ad that was loaded stays ready for
    // another try.
    if (kind == AdKind::Banner || !IsReady(kind) || page || settings.failShow) {
        Queue(Pending::ShowFailed, kind, id);
        return id;
    }
    Slot& slot = SlotOf(kind);
    slot.loaded = false;  // an ad is shown once
    page = std::make_unique<Page>();
    page->kind = kind;
    page->id = id;
    // The length is copied here, so changing the setting affects the next page, while
    // closeButtonDelay is read live.
    page->length = kind == AdKind::Rewarded ? settings.rewardedLength : settings.interstitialLength;
    page->title = kind == AdKind::Rewarded ? "Watch to the end for your reward" : "Advertisement";
    Queue(Pending::Shown, kind, id);
    return id;
}

BannerView* AdSdk::CreateBannerView(AdSize size, AdPosition position) {
    banners.push_back(std::make_unique<BannerView>(size, position));
    // The vector owns the banner through a unique_ptr, so this pointer stays valid when the vector
    // grows.
    BannerView* b = banners.back().get();
    if (initialized) {
        b->loading = true;
        b->loadTimer = settings.loadDelay;
    }
    return b;
}

bool AdSdk::CloseButtonVisible() const {
    return page && page->elapsed >= settings.closeButtonDelay;
}

bool AdSdk::PressClose() {
    if (!CloseButtonVisible()) return false;
    // Copied because reset destroys the page, and its kind and id are still needed below.
    const Page closed = *page;
    page.reset();
    if (!settings.neverReportClose) Queue(Pending::Closed, closed.kind, closed.id);
    // Reloading starts even when the closed event is withheld; otherwise the slot would stay
    // empty, as Show cleared it.
    Slot& slot = SlotOf(closed.kind);
    slot.loading = true;
    slot.timer = settings.loadDelay;
    return true;
}

// Shared by slots and banners, which pass their own state by reference. With a 1.5 second delay
// and 0.5 second frames, the timer reaches 0 and the load resolves on the third step.
int AdSdk::StepLoad(bool& loaded, bool& loading, float& timer, float dt) {
    if (!loading) return 0;
    timer -= dt;
    if (timer > 0.0f) return 0;
    // A fill of 1 or 0 decides without drawing a random number; at 0.25, a draw below 0.25 loads
    // the ad.
    const bool filled =
        settings.fill >= 1.0f ||
        (settings.fill > 0.0f && std::uniform_real_distribution<float>(0.0f, 1.0f)(rng) < settings.fill);
    if (filled) {
        loading = false;
        loaded = true;
        return 1;
    }
    timer = settings.retryDelay;  // no fill: try again later
    return -1;
}

void AdSdk::StepPage(float dt) {
    if (!page) return;
    page->elapsed += dt;
    // The completed flag keeps the reward to one per page. With the default settings a page can be
    // closed from 3 seconds but completes at 15, so closing at 10 gives Closed without
    // RewardCompleted.
    if (page->kind == AdKind::Rewarded && !page->completed && page->elapsed >= page->length) {
        page->completed = true;
        page->title = "Reward earned";
        Queue(Pending::Completed, AdKind::Rewarded, page->id);
    }
}

void AdSdk::OnUpdate() {
    // Real time: ads load and count down while the game is frozen.
    const float dt = Time::unscaledDeltaTime;
    if (initialized) {
        for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
            Slot& s = SlotOf(kind);
            const int r = StepLoad(s.loaded, s.loading, s.timer, dt);
            // Load events carry no show id, so 0 fills the field and Deliver ignores it.
            if (r > 0) Queue(Pending::Loaded, kind, 0);
            if (r < 0) Queue(Pending::LoadFailed, kind, 0);
        }
        for (auto& b : banners) {
            const int r = StepLoad(b->loaded, b->loading, b->loadTimer, dt);
            if (r > 0) Queue(Pending::Loaded, AdKind::Banner, 0);
            if (r < 0) Queue(Pending::LoadFailed, AdKind::Banner, 0);
        }
    }
    StepPage(dt);
    view->Sync();
    // Runs last so that loads and completions from this update are announced in the same update.
    Deliver();
}

void AdSdk::Deliver() {
    // Handlers may show or close ads, which queues more: those wait for the next update.
    std::vector<Delivery> now;
    // Swapping empties the member queue before any handler runs, so a handler that queues more
    // cannot invalidate the loop below.
    now.swap(queue);
    for (const Delivery& d : now) {
        switch (d.what) {
            case Pending::Loaded:
                Loaded.Invoke(d.kind);
                break;
            case Pending::LoadFailed:
                LoadFailed.Invoke(d.kind);
                break;
            case Pending::Shown:
                Shown.Invoke(d.kind, d.id);
                break;
            case Pending::Closed:
                Closed.Invoke(d.kind, d.id);
                break;
            case Pending::Completed:
                RewardCompleted.Invoke(d.id);
                break;
            case Pending::ShowFailed:
                ShowFailed.Invoke(d.kind, d.id);
                break;
        }
    }
}

}  // namespace engine
