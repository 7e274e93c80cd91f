/*
 * Sells one passage: a body tagged "dambul" entering the volume opens the panel, and either click
 * handler can end in BuyTicket, which closes the panel and switches the barrier's object off. The
 * triggers and both handlers check the shared paid flag first; BuyTicket itself does not, so a new
 * caller has to.
 */
#include "city/story/MetroTicket.h"

#include "city/core/Wallet.h"
#include "city/story/StoryBodies.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "services/Ads.h"

void MetroTicket::Open(bool active) {
    if (engine::GameObject* p = panel.Get()) p->SetActive(active);
}

void MetroTicket::OnTriggerEnter(engine::Collider* other) {
    if (!paid && story::TaggedBody(other, {"dambul"})) Open(true);
}

void MetroTicket::OnTriggerExit(engine::Collider* other) {
    // Walking away closes the panel; it opens again at the next visit.
    if (!paid && story::TaggedBody(other, {"dambul"})) Open(false);
}

void MetroTicket::BuyClick() {
    // At a price of 200, a balance of 199 stops here and exactly 200 buys.
    if (paid || Wallet::GetCoint() < price) return;
    Wallet::SpendCoint(price);
    engine::Trace::Event("ticketBought", {{"price", price}, {"by", "wallet"}});
    BuyTicket();
}

void MetroTicket::AdsClick() {
    Ads* ads = Ads::instance.Get();
    if (paid || !ads) {
        if (!ads) engine::Log::Warning("[Metro]: no ad service: the ticket can only be bought");
        return;
    }
    if (ads->startAds) return;
    // The reward arrives after this call has returned, so the callback holds a Ref, then checks
    // that the ticket still exists and that the wallet has not paid meanwhile.
    engine::Ref<MetroTicket> self(this);
    ads->ShowAdsReward([self] {
        if (MetroTicket* ticket = self.Get(); ticket && !ticket->paid) {
            engine::Trace::Event("ticketBought", {{"price", 0}, {"by", "ad"}});
            ticket->BuyTicket();
        }
    });
}

void MetroTicket::BuyTicket() {
    paid = true;
    Open(false);
    gameObject()->SetActive(false);
}
