/*
 * Forwards three game events to the Ads service, looked up anew each time and skipped when there
 * is none.
 */
#include "services/AdsBanner.h"

#include "city/core/GlobalEvent.h"
#include "services/Ads.h"

void AdsBanner::OnEnable() {
    GlobalEvent::startGame.Add([this] { ShowBanner(); }, this);
    GlobalEvent::startMiniGame.Add([this] { HidenBanner(); }, this);
    GlobalEvent::endMiniGame.Add([this] { ShowBanner(); }, this);
}

// The handlers hold a raw this pointer, so each event joined in OnEnable must be left here.
void AdsBanner::OnDisable() {
    GlobalEvent::startGame.RemoveOwner(this);
    GlobalEvent::startMiniGame.RemoveOwner(this);
    GlobalEvent::endMiniGame.RemoveOwner(this);
}

void AdsBanner::ShowBanner() {
    if (Ads* ads = Ads::instance.Get()) {
        ads->ShowBanner();
    }
}

void AdsBanner::HidenBanner() {
    if (Ads* ads = Ads::instance.Get()) {
        ads->HidenBanner();
    }
}
