#include "services/AdsTimer.h"

#include "services/Ads.h"

void AdsTimer::Start() {
    Invoke("AdsTime", static_cast<float>(timer));
}

void AdsTimer::AdsTime() {
    engine::Ref<AdsTimer> self(this);
    auto again = [self] {
        if (AdsTimer* t = self.Get()) {
            t->Invoke("AdsTime", static_cast<float>(t->timer));
        }
    };
    if (Ads* ads = Ads::instance.Get()) {
        ads->ShowAdsInterstitial(again);
    } else {
        again();  // no ad service in this run: keep the clock going
    }
}
