#include "services/AdsReward.h"

#include "city/core/Wallet.h"
#include "platform/core/Log.h"
#include "services/Ads.h"

void AdsReward::ShowAds() {
    Ads* ads = Ads::instance.Get();
    if (!ads) {
        engine::Log::Warning("[Ads]: no ad service; the reward button does nothing");
        return;
    }
    // The amount is taken now: the button may be gone by the time the ad closes.
    ads->ShowAdsReward([amount = reward] { Wallet::AddCoint(amount); });
}
